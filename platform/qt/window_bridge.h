// Where the window half and the drawing half of the Qt backend meet.
#pragma once

#include "platform/wintypes.h"

class QWidget;

namespace platform {

// Implemented by the window half.
// The widget a window's client area is drawn on (below its menu bar, inside its scroll
// bars); nullptr for a handle that is not a window.
QWidget* WindowClientWidget(HWND hwnd);
// True when the window's class has CS_OWNDC: one device context kept for its lifetime.
bool WindowHasOwnDC(HWND hwnd);
// True while the window's WM_PAINT is being delivered from a Qt paint event, the only
// time a painter may be opened on its widget.
bool WindowIsPainting(HWND hwnd);

// Implemented by the drawing half: the window is being destroyed, so its own device
// context (if any) and anything else kept for it goes.
void ForgetWindowDCs(HWND hwnd);

} // namespace platform
