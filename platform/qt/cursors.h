// Cursors and icons as Qt shows them.
#pragma once

#include "platform/wintypes.h"

#include <QCursor>
#include <QIcon>

namespace platform {

// The arrow for an unknown handle; no cursor at all for 0 (SetCursor(0) hides it).
QCursor CursorFor(HCURSOR cursor);
// Shows the cursor over the widget and remembers which handle it is.
void ShowCursor(QWidget* widget, HCURSOR cursor);
QIcon IconFor(HICON icon);

} // namespace platform
