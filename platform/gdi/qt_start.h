// Starting Qt: without a platform plugin that loads (QT_QPA_PLATFORM names one that is not
// there, or its display cannot be reached) Qt ends the process with qFatal, an abort
// that looks like a crash; a program that cannot start says so and exits 1 instead.
#pragma once

#include <functional>

namespace platform {

// Runs start, the construction of the Q(Gui)Application. A fatal message from Qt meanwhile
// goes to stderr as "PROGRAM: cannot start: MESSAGE" and the process exits with code 1;
// other messages go where they went before. After start, Qt's messages are as they were.
void StartQt(const char* program, const std::function<void()>& start);

} // namespace platform
