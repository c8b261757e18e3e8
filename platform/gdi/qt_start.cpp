/*
 * Runs the start of Qt under a temporary message handler that turns a fatal message into one line
 * on stderr and exit code 1. StartQt installs the handler, calls start and puts the previous
 * handler back.
 */
#include "platform/gdi/qt_start.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// Qt's handler is a plain function pointer that carries no state, so StartMessage finds these in
// globals.
const char* startingProgram = nullptr;
QtMessageHandler handlerBefore = nullptr;

void StartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        handlerBefore(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s: cannot start: %s\n", startingProgram,
                 message.trimmed().toLocal8Bit().constData());
    // Half-made, the application has nothing to tidy up: no destructor may run.
    std::_Exit(1);
}

} // namespace

void StartQt(const char* program, const std::function<void()>& start) {
    startingProgram = program;
    handlerBefore = qInstallMessageHandler(StartMessage);
    start();
    qInstallMessageHandler(handlerBefore);
}

} // namespace platform
