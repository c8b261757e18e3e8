// Built only by the test platform-core.qt-include-does-not-compile, which expects it to
// fail: with platform_core's settings no Qt header can be found.
#include <QString>

QString Unreachable() {
    return QString();
}
