/*
 * Translates between virtual keys and Qt keys, with the switch in QtKeyOf as the one table.
 * NavigationKeyOf searches that table backwards, so the two directions cannot disagree, and
 * PressKeyOnceUp uses it to build the key events it sends.
 */
#include "platform/qt/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <Qt>

namespace platform {

int QtKeyOf(WPARAM virtualKey, bool shift) {
    switch (virtualKey) {
    case VK_TAB:
        return shift ? Qt::Key_Backtab : Qt::Key_Tab;
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_SPACE:
        return Qt::Key_Space;
    case VK_BACK:
        return Qt::Key_Backspace;
    case VK_DELETE:
        return Qt::Key_Delete;
    case VK_PRIOR:
        return Qt::Key_PageUp;
    case VK_NEXT:
        return Qt::Key_PageDown;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_END:
        return Qt::Key_End;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_UP:
        return Qt::Key_Up;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_DOWN:
        return Qt::Key_Down;
    case VK_F1:
        return Qt::Key_F1;
    default:
        // Qt numbers its digit and capital letter keys by their ASCII codes, as virtual keys are,
        // so 'A' (65) passes through unchanged.
        return (virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z')
                   ? static_cast<int>(virtualKey)
                   : 0;
    }
}

WPARAM NavigationKeyOf(int qtKey) {
    for (WPARAM key : {VK_PRIOR, VK_NEXT, VK_END, VK_HOME, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN}) {
        if (QtKeyOf(key, false) == qtKey) {
            return key;
        }
    }
    return 0;
}

void PressKeyOnceUp(QWidget* dialog, WPARAM virtualKey) {
    int key = QtKeyOf(virtualKey, false);
    if (key == 0) {
        return;
    }
    // A zero timer fires only when an event loop runs, so this is called before the modal loop
    // starts. With dialog as context, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, dialog, [dialog, key] {
        // Looked up when the timer fires, so focus set while the dialog opens counts.
        QWidget* focused = dialog->focusWidget();
        QWidget* target = focused ? focused : dialog;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    });
}

} // namespace platform
