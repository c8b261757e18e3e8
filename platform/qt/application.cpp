// The Application: the QApplication and the services' state, and the event loop that the
// message loops run on.
#include "platform/application.h"

#include "platform/core/controls.h"
#include "platform/core/services.h"
#include "platform/gdi/fontconfig_start.h"
#include "platform/gdi/qt_start.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/input_router.h"
#include "platform/qt/program_style.h"
#include "platform/qt/qt_backend.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

#include <cstdlib>
#include <cstring>

namespace platform {

// Brings the services up in a fixed order and takes them down so that each step still finds what
// it needs. The Session is made on the backend before QApplication, and the style, the system
// classes and the input router follow. The destructor first finishes the clipboard's forms, then
// drops the router, closes the windows and ends the Session; QApplication goes last, with this
// struct. The message loops wait, poll and wake through the backend functions.
struct Application::State {
    // QApplication keeps a reference to the argument count, so it lives here.
    int argc = 1;
    char name[10] = "zenorama";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    // Declared after app, so it is destroyed first, while QApplication still exists.
    QtBackend backend;
    std::unique_ptr<Session> session;
    std::unique_ptr<InputRouter> router;
};

Application::Application() : state_(std::make_unique<State>()) {
    start(state_->argc, state_->argv);
}

Application::Application(int& argc, char** argv) : state_(std::make_unique<State>()) {
    start(argc, argv);
}

void Application::start(int& argc, char** argv) {
    state_->session = std::make_unique<Session>(state_->backend);
    // Messages name the program as a shell user calls it, without its folder.
    const char* slash = argv[0] ? std::strrchr(argv[0], '/') : nullptr;
    const char* program = slash ? slash + 1 : argv[0] ? argv[0] : state_->name;
    // The application needs no font to start, so fontconfig loads beside it and the menu
    // bar's first text finds the configuration loaded. Started from a desktop launcher,
    // though, Qt takes the launcher's startup id out of the environment while it starts,
    // which fontconfig must not be reading then: Qt loads the configuration itself.
    if (!std::getenv("DESKTOP_STARTUP_ID")) {
        StartLoadingFontConfig();
    }
    StartQt(program, [&] { state_->app = std::make_unique<QApplication>(argc, argv); });
    AwaitFontConfig();
    InstallProgramStyle();
    RegisterSystemClasses();
    state_->router = std::make_unique<InputRouter>();
}

Application::~Application() {
    PrepareClipboardForExit();
    state_->router.reset();
    state_->session->closeWindows();
    // No event loop runs any more, so widgets waiting for a deferred delete are deleted here,
    // before the Session goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state_->session.reset();
}

namespace backend {

void WaitForEvents() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // processEvents leaves deferred deletes alone when no Qt event loop is running, so they are
    // sent by hand.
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
