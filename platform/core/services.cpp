#include "platform/core/services.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
Services* current = nullptr;
}

Services& TheServices() {
    if (!current) {
        std::fputs("Windows-style services used without a platform::Application\n", stderr);
        std::abort();
    }
    return *current;
}

void AttachServices(Services* services) {
    current = services;
}

bool HaveServices() {
    return current != nullptr;
}

} // namespace platform
