// Where the window half and the drawing half of the Qt backend meet.
#pragma once

#include "platform/wintypes.h"

class QWidget;

namespace platform {

// The widget a window's client area is drawn on (below its menu bar, inside its scroll
// bars); nullptr for a handle that is not a window.
QWidget* WindowClientWidget(HWND hwnd);
// True while the window's WM_PAINT is being delivered from a Qt paint event, the only
// time a painter may be opened on its widget.
bool WindowIsPainting(HWND hwnd);

} // namespace platform
