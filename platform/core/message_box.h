// The buttons of a message box type, as the box shows them from left to right.
#pragma once

#include "platform/winuser.h"

#include <vector>

namespace platform {

struct MessageBoxCall;

// Shows the box for real, presses pressKey in it when that is not 0, and returns the
// button chosen; the keyboard then goes back to the box's owner.
int16_t ShowMessageBox(const MessageBoxCall& box, WPARAM pressKey);

std::vector<int16_t> MessageBoxButtons(UINT type);
// The button that Enter presses: the first unless MB_DEFBUTTON2/3 name another.
int16_t MessageBoxDefaultButton(UINT type);
// What Escape gives: IDCANCEL where there is a Cancel button, IDNO for Yes/No, IDOK for a
// lone OK; 0 where Escape does nothing (Abort/Retry/Ignore).
int16_t MessageBoxEscapeResult(UINT type);
// The caption shown when the caller gives none.
inline constexpr const char* kDefaultMessageBoxCaption = "Error";

} // namespace platform
