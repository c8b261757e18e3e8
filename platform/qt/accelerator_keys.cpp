/*
 * Decides whether a Qt key press goes to an accelerator table or stays with the widget. The Qt
 * code becomes a virtual key, the loaded tables are asked for it with its Shift and Control state,
 * and a widget that edits text can still keep it.
 */
#include "platform/qt/accelerator_keys.h"

#include "platform/core/accelerators.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform {

namespace {

bool EditsText(const QWidget* widget) {
    // qobject_cast passes null through, so a null widget counts as one that edits no text.
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

} // namespace

WPARAM AcceleratorKeyOf(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        return static_cast<WPARAM>(qtKey); // Qt's codes are the characters, as VK_ codes are
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        // Both ranges are consecutive: Key_F5 lies 4 past Key_F1 and gives VK_F1 + 4.
        return VK_F1 + static_cast<WPARAM>(qtKey - Qt::Key_F1);
    }
    switch (qtKey) {
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Plus:
    case Qt::Key_Equal: // Plus without Shift on most layouts
        return VK_OEM_PLUS;
    case Qt::Key_Minus:
        return VK_OEM_MINUS;
    default:
        return 0;
    }
}

bool IsAcceleratorPress(const QKeyEvent* event, const QWidget* widget) {
    // The lookup below takes only Shift and Control, so Alt+A would otherwise pass for plain A.
    if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const WPARAM key = AcceleratorKeyOf(event->key());
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    const bool control = (event->modifiers() & Qt::ControlModifier) != 0;
    if (!key || !IsAcceleratorKey(key, shift, control)) {
        return false;
    }
    return !(EditsText(widget) && EditKeepsKey(key, shift, control));
}

} // namespace platform
