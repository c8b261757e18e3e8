// The keys an accelerator table can name, from Qt's key events: the input router queues
// those a loaded table holds as WM_KEYDOWN, for TranslateAccelerator.
#pragma once

#include "platform/winuser.h"

class QKeyEvent;
class QWidget;

namespace platform {

// The virtual key of a letter, digit, F1 to F12, Delete, Plus or Minus; 0 for any other.
WPARAM AcceleratorKeyOf(int qtKey);
// Whether the press is for a loaded accelerator table rather than for widget: a key that
// a table holds, unless widget edits text and keeps that key for itself.
bool IsAcceleratorPress(const QKeyEvent* event, const QWidget* widget);

} // namespace platform
