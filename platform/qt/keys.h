// The Qt key that stands for a virtual key, for the keys the test driver presses.
#pragma once

#include "platform/winuser.h"

class QWidget;

namespace platform {

// Qt's key for virtualKey (Tab with Shift is Backtab), or 0 for a key the driver does not press.
int QtKeyOf(WPARAM virtualKey, bool shift);
// And back, for the navigation keys a window's client area hands on as WM_KEYDOWN
// (arrows, Page Up/Down, Home, End); 0 for others.
WPARAM NavigationKeyOf(int qtKey);
// Presses and releases virtualKey (if the driver presses it) in the dialog's focus widget,
// or in the dialog, once its modal loop runs: for a box or dialog that a test answers.
void PressKeyOnceUp(QWidget* dialog, WPARAM virtualKey);

} // namespace platform
