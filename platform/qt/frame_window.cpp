#include "platform/qt/frame_window.h"

#include "platform/core/gdi_objects.h"
#include "platform/core/services.h"
#include "platform/qt/cursors.h"
#include "platform/qt/input_router.h"
#include "platform/qt/keys.h"
#include "platform/qt/menu_bar.h"
#include "platform/qt/scroll_bar.h"
#include "platform/qt/window_bridge.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace platform {

// ---- ClientArea ----------------------------------------------------------

ClientArea::ClientArea(HWND hwnd, QWidget* parent, bool isDialog)
    : QWidget(parent), hwnd_(hwnd), isDialog_(isDialog) {
    TagWidget(this, hwnd);
    setMouseTracking(true);
    if (isDialog) {
        setAutoFillBackground(true);
    } else {
        // A click gives the window the keyboard, whose navigation keys it is handed.
        setFocusPolicy(Qt::ClickFocus);
        // What is not invalidated with erasing keeps what was drawn before; the class
        // background brush is painted only when asked for.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
}

void ClientArea::invalidate(const QRect* rect, bool erase) {
    erasePending_ = erasePending_ || erase;
    QRect area = rect ? rect->intersected(this->rect()) : this->rect();
    pending_ += area;
    update(area);
}

void ClientArea::updateNow() {
    if (!pending_.isEmpty() && isVisible()) {
        repaint(pending_.boundingRect());
    }
}

void ClientArea::paintEvent(QPaintEvent* event) {
    // Qt repaints of its own accord too (a widget shown again, a style change); like the
    // repaints the system causes on Windows they are erased, so that they show what a
    // full erase-and-paint shows and never draw over the picture that was there.
    bool unasked = !(event->region() - pending_).isEmpty();
    pending_ = QRegion();
    Window* window = FindWindowObject(hwnd_);
    if (!window || window->destroying) {
        return;
    }
    if (!isDialog_ && (erasePending_ || unasked)) {
        if (std::optional<COLORREF> color = SolidBrushColor(window->windowClass->background)) {
            QPainter painter(this);
            painter.fillRect(rect(),
                             QColor(GetRValue(*color), GetGValue(*color), GetBValue(*color)));
        }
    }
    erasePending_ = false;
    painting_ = true;
    SendMessage(hwnd_, WM_PAINT, 0, 0);
    painting_ = false;
}

void ClientArea::resizeEvent(QResizeEvent*) {
    erasePending_ = true;
    ClientAreaResized(hwnd_);
}

void ClientArea::sendMouse(QMouseEvent* event, UINT message) {
    Services& services = TheServices();
    // The message is handled at once, so its keys are those held now.
    services.keysNow = {(event->modifiers() & Qt::ShiftModifier) != 0,
                        (event->modifiers() & Qt::ControlModifier) != 0};
    services.keysOfMessage = services.keysNow;
    WPARAM keys = 0;
    keys |= (event->buttons() & Qt::LeftButton) ? MK_LBUTTON : 0;
    keys |= (event->buttons() & Qt::RightButton) ? MK_RBUTTON : 0;
    keys |= (event->buttons() & Qt::MiddleButton) ? MK_MBUTTON : 0;
    keys |= services.keysNow.shift ? MK_SHIFT : 0;
    keys |= services.keysNow.control ? MK_CONTROL : 0;
    QPoint point = event->position().toPoint();
    SendMessage(hwnd_, message, keys,
                MAKELPARAM(static_cast<WORD>(static_cast<int16_t>(point.x())),
                           static_cast<WORD>(static_cast<int16_t>(point.y()))));
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        sendMouse(event, WM_LBUTTONDOWN);
    } else if (event->button() == Qt::RightButton) {
        sendMouse(event, WM_RBUTTONDOWN);
    } else if (event->button() == Qt::MiddleButton) {
        sendMouse(event, WM_MBUTTONDOWN);
    }
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
    if (EndingMousePress()) {
        return; // WM_CANCELMODE ended the press: no button comes up
    }
    if (event->button() == Qt::LeftButton) {
        sendMouse(event, WM_LBUTTONUP);
    } else if (event->button() == Qt::RightButton) {
        sendMouse(event, WM_RBUTTONUP);
    } else if (event->button() == Qt::MiddleButton) {
        sendMouse(event, WM_MBUTTONUP);
    }
}

void ClientArea::mouseDoubleClickEvent(QMouseEvent* event) {
    Window* window = FindWindowObject(hwnd_);
    bool wantsDoubleClicks = window && (window->windowClass->style & CS_DBLCLKS);
    if (wantsDoubleClicks && event->button() == Qt::LeftButton) {
        sendMouse(event, WM_LBUTTONDBLCLK);
    } else {
        // Without CS_DBLCLKS the second click is just another press.
        mousePressEvent(event);
    }
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
    sendMouse(event, WM_MOUSEMOVE);
}

// A notch of the wheel (120 eighths of a degree) is three line steps of the window's
// scroll bar, as the bar's arrows give them: up or left for a turn away from the user (or
// a tilt to the left), down or right for one towards the user. With Shift, or from a
// tilt wheel, the steps are horizontal. With Control the whole notches go to the window
// as WM_MOUSEWHEEL instead.
void ClientArea::wheelEvent(QWheelEvent* event) {
    event->accept();
    QPoint delta = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        zoomRest_ += delta.y();
        const int notches = zoomRest_ / 120;
        zoomRest_ -= notches * 120;
        if (notches != 0) {
            const QPoint point = event->position().toPoint();
            SendMessage(hwnd_, WM_MOUSEWHEEL,
                        static_cast<WPARAM>(static_cast<int16_t>(notches * 120)),
                        MAKELPARAM(static_cast<WORD>(static_cast<int16_t>(point.x())),
                                   static_cast<WORD>(static_cast<int16_t>(point.y()))));
        }
        return;
    }
    if ((event->modifiers() & Qt::ShiftModifier) && delta.x() == 0) {
        delta = QPoint(delta.y(), 0);
    }
    wheelRest_ += delta;
    const int across = wheelRest_.x() / 120;
    const int down = wheelRest_.y() / 120;
    wheelRest_ -= QPoint(across * 120, down * 120);
    scrollByWheel(WM_HSCROLL, across);
    scrollByWheel(WM_VSCROLL, down);
}

void ClientArea::scrollByWheel(UINT message, int notches) {
    const WPARAM code = notches > 0 ? SB_LINEUP : SB_LINEDOWN;
    for (int step = 0; step < 3 * std::abs(notches) && IsWindow(hwnd_); ++step) {
        SendMessage(hwnd_, message, code, 0);
    }
    if (notches != 0 && IsWindow(hwnd_)) {
        SendMessage(hwnd_, message, SB_ENDSCROLL, 0);
    }
}

void ClientArea::keyPressEvent(QKeyEvent* event) {
    const WPARAM key = NavigationKeyOf(event->key());
    if (isDialog_ || key == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    PostMessage(hwnd_, WM_KEYDOWN, key, 1);
}

// ---- FrameWidget ---------------------------------------------------------

FrameWidget::FrameWidget(HWND hwnd, QWidget* parent, Qt::WindowFlags flags, bool border)
    : QWidget(parent, flags), hwnd_(hwnd), border_(border ? 1 : 0) {
    setAcceptDrops(true); // whether a drop is taken is the window's DragAcceptFiles
}

void FrameWidget::layoutParts() {
    QRect inner = rect().adjusted(border_, border_, -border_, -border_);
    int top = inner.top();
    if (menuBar && !menuBar->isHidden()) {
        int height = menuBar->heightForWidth(inner.width());
        if (height < 0) {
            height = menuBar->sizeHint().height();
        }
        menuBar->setGeometry(inner.left(), top, inner.width(), height);
        top += height;
    }
    QScrollBar* horizontal = scrollBars[SB_HORZ];
    QScrollBar* vertical = scrollBars[SB_VERT];
    int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    int right = inner.left() + inner.width();
    int bottom = inner.top() + inner.height();
    if (vertical && !vertical->isHidden()) {
        right -= extent;
    }
    if (horizontal && !horizontal->isHidden()) {
        bottom -= extent;
    }
    QRect clientRect(QPoint(inner.left(), top), QPoint(right - 1, bottom - 1));
    if (vertical) {
        vertical->setGeometry(right, top, extent, clientRect.height());
    }
    if (horizontal) {
        horizontal->setGeometry(inner.left(), bottom, clientRect.width(), extent);
    }
    client->setGeometry(clientRect);
}

void FrameWidget::closeEvent(QCloseEvent* event) {
    // The window decides: a dialog turns Close into IDCANCEL, a window is destroyed by
    // DefWindowProc. Either way Qt does not close the widget itself.
    event->ignore();
    if (IsWindow(hwnd_) && IsWindowEnabled(hwnd_)) {
        SendMessage(hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

void FrameWidget::resizeEvent(QResizeEvent*) {
    layoutParts();
}

void FrameWidget::paintEvent(QPaintEvent*) {
    if (border_) {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// ---- FrameWindowPeer -----------------------------------------------------

FrameWindowPeer::FrameWindowPeer(HWND hwnd, FrameWidget* frame) : QtPeer(hwnd, frame) {}

FrameWindowPeer::~FrameWindowPeer() = default;

FrameWidget* FrameWindowPeer::frameWidget() const {
    return static_cast<FrameWidget*>(frame());
}

QWidget* FrameWindowPeer::client() const {
    return frameWidget()->client;
}

bool FrameWindowPeer::isPainting() const {
    return frameWidget()->client->painting();
}

void FrameWindowPeer::invalidate(const RECT* rect, bool erase) {
    QRect area = rect ? ToQRect(*rect) : QRect();
    frameWidget()->client->invalidate(rect ? &area : nullptr, erase);
}

void FrameWindowPeer::updateNow() {
    frameWidget()->client->updateNow();
}

void FrameWindowPeer::scrollChanged(int16_t bar, const ScrollState& state, bool) {
    if (bar != SB_HORZ && bar != SB_VERT) {
        return;
    }
    QScrollBar* scrollBar = frameWidget()->scrollBars[bar];
    if (!scrollBar) {
        return;
    }
    ScrollBarLink::Show(scrollBar, state);
    // A window's bar with an empty range is taken away, and the client area grows.
    bool wanted = state.min != state.max;
    if (scrollBar->isHidden() == wanted) {
        scrollBar->setHidden(!wanted);
        frameWidget()->layoutParts();
    }
}

void FrameWindowPeer::menuChanged() {
    Window* window = FindWindowObject(hwnd_);
    if (!window) {
        return;
    }
    FrameWidget* frame = frameWidget();
    if (window->menu && !frame->menuBar) {
        frame->menuBar = new QMenuBar(frame);
        frame->menuBar->setNativeMenuBar(false);
        menuBarView_ = std::make_unique<MenuBarView>(frame->menuBar, hwnd_);
    }
    if (menuBarView_) {
        menuBarView_->sync(window->menu);
        frame->menuBar->setHidden(window->menu == 0);
    }
    frame->layoutParts();
}

void FrameWindowPeer::cursorChanged(HCURSOR cursor) {
    Window* window = FindWindowObject(hwnd_);
    if (window && window->windowClass->cursor == 0) {
        ShowCursor(client(), cursor);
    }
}

} // namespace platform
