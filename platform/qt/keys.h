// The Qt key that stands for a virtual key, for the keys the test driver presses.
#pragma once

#include "platform/winuser.h"

namespace platform {

// Qt's key for virtualKey (Tab with Shift is Backtab), or 0 for a key the driver does not press.
int QtKeyOf(WPARAM virtualKey, bool shift);

} // namespace platform
