#include "platform/qt/peer.h"

#include "platform/core/window.h"
#include "platform/gdi/text.h"
#include "platform/qt/input_router.h"
#include "platform/qt/qt_backend.h"

#include <QVariant>

namespace platform {

namespace {
constexpr const char* kHwndProperty = "zenoramaHwnd";
}

QtPeer::QtPeer(HWND hwnd, QWidget* frame) : hwnd_(hwnd), frame_(frame) {
    TagWidget(frame, hwnd);
}

QtPeer::~QtPeer() {
    // The widget may be in the middle of handling its own event (a close button), so it
    // goes when the event loop next runs; until then it is hidden and tells no one.
    if (frame_) {
        frame_->hide();
        frame_->disconnect();
        frame_->setProperty(kHwndProperty, QVariant());
        frame_->deleteLater();
    }
}

void QtPeer::setText(const std::string& text) {
    frame_->setWindowTitle(ToQString(text));
}

std::string QtPeer::text() const {
    return FromQString(frame_->windowTitle());
}

void QtPeer::show(int16_t command) {
    QWidget* widget = frame_;
    switch (command) {
    case SW_HIDE:
        widget->hide();
        return;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        widget->isWindow() ? widget->showMinimized() : widget->show();
        return;
    case SW_SHOWMAXIMIZED:
        widget->isWindow() ? widget->showMaximized() : widget->show();
        return;
    case SW_SHOWNOACTIVATE:
        widget->setAttribute(Qt::WA_ShowWithoutActivating, true);
        widget->show();
        widget->setAttribute(Qt::WA_ShowWithoutActivating, false);
        return;
    default:
        widget->isWindow() && widget->isMinimized() ? widget->showNormal() : widget->show();
        if (widget->isWindow()) {
            activate();
        }
        return;
    }
}

void QtPeer::cancelMode() {
    EndMousePressIn(frame_);
}

bool QtPeer::isVisible() const {
    return frame_->isVisible();
}

void QtPeer::setEnabled(bool enabled) {
    if (frame_->isWindow()) {
        inputBlocked_ = !enabled;
    } else {
        frame_->setEnabled(enabled); // a disabled control is greyed, as on Windows
    }
}

bool QtPeer::isEnabled() const {
    return frame_->isWindow() ? !inputBlocked_ : !frame_->testAttribute(Qt::WA_ForceDisabled);
}

bool InputBlocked(const QWidget* widget) {
    HWND hwnd = widget ? WindowOfWidget(widget->window()) : 0;
    QtPeer* peer = hwnd ? QtPeerOf(hwnd) : nullptr;
    return peer && peer->frame() == widget->window() && !peer->isEnabled();
}

void QtPeer::setGeometry(int x, int y, int width, int height, bool) {
    if (frame_->isWindow()) {
        // Position and size are those of the whole window, decorations included.
        QSize decoration = frame_->frameGeometry().size() - frame_->size();
        frame_->move(x, y);
        frame_->resize(std::max(1, width - decoration.width()),
                       std::max(1, height - decoration.height()));
    } else {
        frame_->setGeometry(x, y, std::max(0, width), std::max(0, height));
    }
}

RECT QtPeer::screenRect() const {
    if (frame_->isWindow()) {
        return ToRECT(frame_->frameGeometry());
    }
    return ToRECT(QRect(frame_->mapToGlobal(QPoint(0, 0)), frame_->size()));
}

POINT QtPeer::clientOrigin() const {
    QPoint origin = client()->mapToGlobal(QPoint(0, 0));
    return {static_cast<int16_t>(origin.x()), static_cast<int16_t>(origin.y())};
}

POINT QtPeer::clientSize() const {
    QSize size = client()->size();
    return {static_cast<int16_t>(size.width()), static_cast<int16_t>(size.height())};
}

void QtPeer::invalidate(const RECT* rect, bool) {
    rect ? client()->update(ToQRect(*rect)) : client()->update();
}

void QtPeer::updateNow() {
    if (client()->isVisible()) {
        client()->repaint();
    }
}

void QtPeer::takeFocus(bool byTab) {
    QWidget* widget = client();
    QWidget* window = widget->window();
    if (window->isVisible() && !window->isActiveWindow()) {
        window->activateWindow();
    }
    if (byTab) {
        // Qt marks a window as worked from the keyboard only when it moves the focus on a
        // Tab of its own; the dialog manager moves it here, so the mark is set here, or
        // push buttons that get the focus by Tab would show no focus.
        window->setAttribute(Qt::WA_KeyboardFocusChange);
    }
    widget->setFocus(byTab ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

void QtPeer::activate() {
    if (!backend::IsOffscreen()) {
        frame_->raise(); // the offscreen platform has no stacking to change
    }
    frame_->activateWindow();
}

void QtPeer::setColors(const ControlColors& colors) {
    QWidget* widget = client();
    QPalette palette = widget->palette();
    auto color = [](COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); };
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, color(colors.brush));
        palette.setColor(group, QPalette::Base, color(colors.background));
        palette.setColor(group, QPalette::WindowText, color(colors.text));
        palette.setColor(group, QPalette::Text, color(colors.text));
    }
    if (palette != widget->palette()) {
        widget->setPalette(palette);
    }
    widget->setAutoFillBackground(true);
}

QtPeer* QtPeerOf(HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    return window ? dynamic_cast<QtPeer*>(window->peer.get()) : nullptr;
}

void TagWidget(QWidget* widget, HWND hwnd) {
    widget->setProperty(kHwndProperty, QVariant::fromValue(static_cast<uint>(hwnd)));
}

HWND WindowOfWidget(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        QVariant tag = widget->property(kHwndProperty);
        if (tag.isValid()) {
            auto hwnd = static_cast<HWND>(tag.toUInt());
            return IsWindow(hwnd) ? hwnd : 0;
        }
        if (widget->isWindow()) {
            break; // a window of its own (a message box), not part of ours
        }
    }
    return 0;
}

QPoint ToQPoint(POINT point) {
    return QPoint(point.x, point.y);
}

QRect ToQRect(const RECT& rect) {
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

RECT ToRECT(const QRect& rect) {
    return {static_cast<int16_t>(rect.left()), static_cast<int16_t>(rect.top()),
            static_cast<int16_t>(rect.left() + rect.width()),
            static_cast<int16_t>(rect.top() + rect.height())};
}

} // namespace platform
