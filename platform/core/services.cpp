#include "platform/core/services.h"

#include "platform/core/backend.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
// The one pointer to the running Session's state: the services' only process-wide
// variable.
Services* current = nullptr;
} // namespace

Services& TheServices() {
    if (!current) {
        std::fputs("Windows-style services used without a platform::Application\n", stderr);
        std::abort();
    }
    return *current;
}

bool HaveServices() {
    return current != nullptr;
}

Backend& TheBackend() {
    return *TheServices().backend;
}

HandleTable& Handles() {
    return TheServices().handles;
}

void Session::closeWindows() {
    // Windows still open at the end go without messages: the program has stopped.
    for (HWND hwnd : services_->windows) {
        services_->handles.remove(hwnd);
    }
    services_->windows.clear();
}

Session::Session(Backend& backend) {
    if (current) {
        std::fputs("Only one platform::Application may run at a time\n", stderr);
        std::abort();
    }
    services_ = std::make_unique<Services>(backend);
    current = services_.get();
}

Session::~Session() {
    closeWindows();
    // Everything behind a handle goes while the rest of the state is still there.
    services_->handles.clear();
    services_.reset();
    current = nullptr;
}

} // namespace platform
