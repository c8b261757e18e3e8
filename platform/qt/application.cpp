// The Application: the QApplication and the services' state, and the event loop that the
// message loops run on.
#include "platform/application.h"

#include "platform/core/backend.h"
#include "platform/core/controls.h"
#include "platform/core/services.h"
#include "platform/qt/input_router.h"
#include "platform/qt/program_style.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {

struct Application::State {
    // QApplication keeps a reference to the argument count, so it lives here.
    int argc = 1;
    char name[10] = "zenorama";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    Services services;
    std::unique_ptr<InputRouter> router;
};

namespace {
bool running = false;
}

Application::Application() : state_(std::make_unique<State>()) {
    start(state_->argc, state_->argv);
}

Application::Application(int& argc, char** argv) : state_(std::make_unique<State>()) {
    start(argc, argv);
}

void Application::start(int& argc, char** argv) {
    if (running) {
        std::fputs("Only one platform::Application may run at a time\n", stderr);
        std::abort();
    }
    state_->app = std::make_unique<QApplication>(argc, argv);
    InstallProgramStyle();
    AttachServices(&state_->services);
    RegisterSystemClasses();
    state_->router = std::make_unique<InputRouter>();
    running = true;
}

Application::~Application() {
    state_->router.reset();
    // Windows still open at the end go without messages: the program has stopped.
    for (HWND hwnd : state_->services.windows) {
        Handles().remove(hwnd);
    }
    state_->services.windows.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AttachServices(nullptr);
    running = false;
}

bool Application::Running() {
    return running;
}

namespace backend {

void WaitForEvents() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProcessEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WakeUp() {
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        dispatcher->wakeUp();
    }
}

} // namespace backend
} // namespace platform
