/*
 * Filters the application's events in a fixed order: input for a blocked widget is swallowed, then
 * the pressed widget is updated, then Shift and Control are recorded, and last a queued key
 * becomes a posted WM_KEYDOWN. The free functions share pressedWidget and endingPress with that
 * filter. EndMousePressIn sends its made-up release through the same filter, with endingPress set
 * so that the press tracking skips it. The router installs itself on qApp, so the QApplication
 * must exist before it and outlive it.
 */
#include "platform/qt/input_router.h"

#include "platform/core/focus.h"
#include "platform/core/services.h"
#include "platform/qt/accelerator_keys.h"
#include "platform/qt/peer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>

namespace platform {

namespace {

// A QPointer turns null when the widget is destroyed, so a window that closes while pressed leaves
// no stale pointer for MouseHolder.
QPointer<QWidget> pressedWidget;
bool endingPress = false;

// Keeps the widget pressed on; a press that its child ignored and Qt hands on to the
// parent leaves the child as the one pressed.
void TrackPress(QWidget* widget, const QMouseEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // buttons() holds what is still down after this release: with left and right pressed,
        // letting go of the right one leaves LeftButton, and the press goes on.
        if (event->buttons() == Qt::NoButton) {
            pressedWidget = nullptr;
        }
    } else if (!pressedWidget || !widget->isAncestorOf(pressedWidget)) {
        pressedWidget = widget;
    }
}

// The virtual key of a key that goes through the message queue, or 0.
WPARAM QueuedKey(const QKeyEvent* event) {
    // Shift and Control are not tested here, so Shift+Tab arrives as Backtab and still gives
    // VK_TAB; eventFilter has by then put the Shift state in keysNow.
    if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) {
        return 0;
    }
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    default:
        return 0;
    }
}

bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
}

} // namespace

HWND MouseHolder() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        if (HWND owner = WindowOfWidget(popup->parentWidget())) {
            return owner;
        }
    }
    return pressedWidget ? WindowOfWidget(pressedWidget) : 0;
}

void EndMousePressIn(QWidget* frame) {
    QPointer<QWidget> pressed = pressedWidget;
    if (!pressed || (pressed != frame && !frame->isAncestorOf(pressed))) {
        return;
    }
    // Cleared before the release is sent, so that code run by it which asks MouseHolder no longer
    // finds this press; the local copy still names the target.
    pressedWidget = nullptr;
    // A widget's own coordinates start at (0, 0), so (-1, -1) lies just outside it and a held
    // button comes up without a click.
    const QPointF off(-1, -1);
    QMouseEvent release(QEvent::MouseButtonRelease, off, pressed->mapToGlobal(off), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QSignalBlocker block(pressed);
    endingPress = true;
    QApplication::sendEvent(pressed, &release);
    endingPress = false;
}

bool EndingMousePress() {
    return endingPress;
}

InputRouter::InputRouter() {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &InputRouter::focusChanged);
}

InputRouter::~InputRouter() {
    qApp->removeEventFilter(this);
}

bool InputRouter::eventFilter(QObject* watched, QEvent* event) {
    // This test comes first, so a press on a blocked widget is not tracked and its keys do not
    // reach keysNow.
    if (watched->isWidgetType() && IsUserInput(event->type()) &&
        InputBlocked(static_cast<QWidget*>(watched))) {
        return true; // a disabled window takes no input
    }
    if (watched->isWidgetType() &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonDblClick ||
         event->type() == QEvent::MouseButtonRelease) &&
        !endingPress) {
        TrackPress(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    Services& services = TheServices();
    services.keysNow = {(key->modifiers() & Qt::ShiftModifier) != 0,
                        (key->modifiers() & Qt::ControlModifier) != 0};
    auto* widget = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
    WPARAM virtualKey = QueuedKey(key);
    if (!virtualKey && widget && IsAcceleratorPress(key, widget)) {
        virtualKey = AcceleratorKeyOf(key->key());
    }
    // The menu bar navigates with these keys itself.
    HWND hwnd = widget && !qobject_cast<QMenuBar*>(widget) ? WindowOfWidget(widget) : 0;
    // Returning false lets Qt deliver the key as usual: a plain letter that is no accelerator has
    // virtualKey 0 and goes on to the widget.
    if (!virtualKey || !hwnd) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        PostMessage(hwnd, WM_KEYDOWN, virtualKey, 1);
    }
    // The release of a queued key is swallowed too, though no message is posted for it, since the
    // widget did not see the press.
    return true;
}

void InputRouter::focusChanged(QWidget*, QWidget* now) {
    if (!HaveServices()) {
        return;
    }
    // A null widget means that no widget of the application has the focus now, which core is told
    // as window 0.
    HWND to = now ? WindowOfWidget(now) : 0;
    FocusMoved(TheServices().focus, to);
}

} // namespace platform
