// Before a modal loop (a message box, a dialog, a common dialog) takes the input, the
// control that holds the mouse hears WM_CANCELMODE, as on Windows: a press, a drag or a
// repeating scroll arrow ends there, so that the loop's window gets the release and the
// repeat does not go on under it.
#pragma once

namespace platform {

void CancelModeBeforeModalLoop();

} // namespace platform
