// Cursors and icons as Qt shows them.
#pragma once

#include "platform/wintypes.h"

#include <QCursor>
#include <QIcon>

namespace platform {

// The arrow for 0 or an unknown handle... except that SetCursor(0) hides the cursor, which
// the caller asks for with blankForNone.
QCursor CursorFor(HCURSOR cursor, bool blankForNone = true);
QIcon IconFor(HICON icon);

} // namespace platform
