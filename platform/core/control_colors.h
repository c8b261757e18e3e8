// Control colours: a dialog's procedure answers WM_CTLCOLOR with a brush and sets the
// text and background colours on the context it is given; the control then shows them.
// The question is asked when a dialog has been initialised and whenever the program
// invalidates a control or the dialog.
#pragma once

#include "platform/wintypes.h"

namespace platform {

void RefreshDialogColors(HWND hDlg);  // the dialog and every control in it
void RefreshControlColors(HWND hwnd); // one control, or a dialog itself

} // namespace platform
