// Building the widgets of a new window.
#include "platform/core/dialog.h"
#include "platform/core/services.h"
#include "platform/gdi/text.h"
#include "platform/qt/controls.h"
#include "platform/qt/cursors.h"
#include "platform/qt/dialog_font.h"
#include "platform/qt/frame_window.h"
#include "platform/qt/list_view.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/scroll_bar.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

namespace platform::backend {

namespace {

// Used only for windows that are not children, so a parent here means an owner, and an owned
// window is treated like a dialog.
Qt::WindowFlags TopLevelFlags(const Window& window) {
    DWORD style = window.style;
    bool dialogLike = window.dialog || (style & WS_POPUP) || window.parent;
    Qt::WindowFlags flags = dialogLike ? Qt::Dialog : Qt::Window;
    // WS_CAPTION is made of two bits, one of them WS_BORDER. Testing for non-zero would give a
    // title bar to a window that only has a border.
    if ((style & WS_CAPTION) != WS_CAPTION) {
        return flags | Qt::FramelessWindowHint;
    }
    // CustomizeWindowHint turns off Qt's default decorations, so each button below appears only if
    // its style bit asks for it.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style & WS_SYSMENU) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (style & WS_MINIMIZEBOX) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (style & WS_MAXIMIZEBOX) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

// Where CW_USEDEFAULT puts a new top-level window: three quarters of the screen, each
// new one a little further down and right.
QRect DefaultGeometry(const Placement& placement) {
    QScreen* screen = QGuiApplication::primaryScreen();
    QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QRect geometry(placement.x, placement.y, placement.width, placement.height);
    // A default x decides the whole position, and y is then ignored. Cascade 3 gives a step of 72
    // and an offset of 88 pixels each way; cascade 8 starts again at 16.
    if (placement.x == CW_USEDEFAULT) {
        int step = 24 * (placement.cascade % 8);
        geometry.moveTopLeft(available.topLeft() + QPoint(step + 16, step + 16));
    }
    // Likewise a default width replaces the height too: an available area of 1920 by 1080 gives
    // 1440 by 810.
    if (placement.width == CW_USEDEFAULT) {
        geometry.setSize(available.size() * 3 / 4);
    }
    return geometry;
}

// Builds the frame from the inside out: client area, scroll bars, title, icon and cursor, then the
// geometry, the owner link, the menu and finally the layout. Later steps use what earlier ones
// made, so the order matters.
std::unique_ptr<WindowPeer> CreateFramePeer(Window& window, const std::string& text,
                                            const Placement& placement) {
    bool child = window.isChild();
    QtPeer* relative = QtPeerOf(window.parent);
    // An owned window is not a Qt child of its owner: disabling the owner (as a modal
    // dialog does) would disable it too. It only stays in front of the owner.
    QWidget* parent = child && relative ? relative->client() : nullptr;
    Qt::WindowFlags flags = child ? Qt::Widget : TopLevelFlags(window);
    auto* frame = new FrameWidget(window.hwnd, parent, flags, child && (window.style & WS_BORDER));
    frame->hide();
    frame->client = new ClientArea(window.hwnd, frame, window.dialog != nullptr);
    if (window.dialog) {
        frame->setFont(DialogFont(window.dialog->fontName, window.dialog->fontPointSize));
        frame->setAutoFillBackground(true);
    }
    for (int16_t bar : {SB_HORZ, SB_VERT}) {
        if (window.style & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) {
            auto* scrollBar = new QScrollBar(bar == SB_HORZ ? Qt::Horizontal : Qt::Vertical, frame);
            new ScrollBarLink(scrollBar, window.hwnd, bar);
            ScrollBarLink::Show(scrollBar, window.scroll[bar]);
            frame->scrollBars[bar] = scrollBar;
        }
    }
    frame->setWindowTitle(ToQString(text));
    if (window.windowClass->icon) {
        frame->setWindowIcon(IconFor(window.windowClass->icon));
    }
    // The class's own cursor wins; otherwise the window starts with the cursor currently set, if
    // there is one.
    if (window.windowClass->cursor) {
        ShowCursor(frame->client, window.windowClass->cursor);
    } else if (HCURSOR cursor = TheServices().cursor) {
        ShowCursor(frame->client, cursor);
    }
    if (child) {
        // A child has no default placement, so CW_USEDEFAULT counts as 0; negative sizes are
        // raised to 0 below.
        auto coordinate = [](int16_t value) { return value == CW_USEDEFAULT ? 0 : value; };
        frame->setGeometry(coordinate(placement.x), coordinate(placement.y),
                           std::max(0, static_cast<int>(coordinate(placement.width))),
                           std::max(0, static_cast<int>(coordinate(placement.height))));
    } else {
        // With its platform window made, the decorations are known: a window's position
        // is that of its frame, and (dialogs apart, whose templates give the client area)
        // its size is the whole window's.
        frame->winId();
        QRect geometry = DefaultGeometry(placement);
        // QWidget::resize sets the size without decorations, so they are subtracted first. If they
        // take 4 by 30 pixels, a window of 1440 by 810 gets an inner size of 1436 by 780. A
        // dialog's size is used unchanged.
        QSize decoration =
            window.dialog ? QSize(0, 0) : frame->frameGeometry().size() - frame->size();
        frame->move(geometry.topLeft());
        frame->resize(std::max(1, geometry.width() - decoration.width()),
                      std::max(1, geometry.height() - decoration.height()));
    }
    if (!child && relative) {
        // windowHandle() is null until the platform window exists, so the owner's is forced into
        // being here; the frame's own was made above. The owner may itself be a child, hence the
        // step up to its top-level window.
        relative->frame()->window()->winId();
        frame->windowHandle()->setTransientParent(relative->frame()->window()->windowHandle());
    }
    auto peer = std::make_unique<FrameWindowPeer>(window.hwnd, frame);
    if (window.menu) {
        peer->menuChanged();
    }
    // Done last, once the client area, the scroll bars and any menu are in place.
    frame->layoutParts();
    return peer;
}

} // namespace

// Chooses the builder by window class. Kinds without a case here go to the control builder, so the
// result can be nullptr for one it does not know.
std::unique_ptr<WindowPeer> CreatePeer(Window& window, const std::string& text,
                                       const Placement& placement) {
    switch (window.windowClass->kind) {
    case WindowKind::Plain:
    case WindowKind::Dialog:
        return CreateFramePeer(window, text, placement);
    case WindowKind::ListView:
        return CreateListViewPeer(window, placement);
    default:
        return CreateControlPeer(window, text, placement);
    }
}

} // namespace platform::backend
