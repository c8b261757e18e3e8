// The controls' peers, made by the class of the window.
#include "platform/qt/controls.h"

#include "platform/qt/control_peers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace platform {

namespace {

// Returns nullptr for a window kind that is not a control, which CreateControlPeer passes on to
// its caller. Only the combo box uses listHeight.
std::unique_ptr<QtPeer> MakePeer(Window& window, QWidget* parent, int listHeight) {
    HWND hwnd = window.hwnd;
    DWORD style = window.style;
    switch (window.windowClass->kind) {
    case WindowKind::Static:
        return MakeStaticPeer(hwnd, parent, style);
    case WindowKind::Edit:
        return MakeEditPeer(hwnd, parent, style);
    case WindowKind::ListBox:
        return MakeListBoxPeer(hwnd, parent, style);
    case WindowKind::ComboBox:
        return MakeComboBoxPeer(hwnd, parent, style, listHeight);
    case WindowKind::ScrollBar:
        return MakeScrollBarPeer(hwnd, parent, style);
    case WindowKind::Button:
        return MakeButtonPeer(hwnd, parent, style);
    default:
        return nullptr;
    }
}

// The cast also yields nullptr when the handle belongs to a widget of another class, so callers
// can probe a window for its type.
template <class Widget> Widget* WidgetOf(HWND hwnd) {
    QtPeer* peer = QtPeerOf(hwnd);
    return peer ? qobject_cast<Widget*>(peer->frame()) : nullptr;
}

} // namespace

std::unique_ptr<WindowPeer> CreateControlPeer(Window& window, const std::string& text,
                                              const Placement& placement) {
    QtPeer* parentPeer = QtPeerOf(window.parent);
    // Controls go into the parent's client widget, so their positions count from the client area
    // rather than from the frame.
    QWidget* parent = parentPeer ? parentPeer->client() : nullptr;
    std::unique_ptr<QtPeer> peer = MakePeer(window, parent, placement.height);
    if (!peer) {
        return nullptr;
    }
    QWidget* widget = peer->frame();
    // Kept hidden while text, position and state are set; nothing here shows it again.
    widget->hide();
    peer->setText(text);
    peer->setGeometry(placement.x, placement.y, placement.width, placement.height, false);
    if (window.style & WS_DISABLED) {
        widget->setEnabled(false);
    }
    return peer;
}

// Tries a plain edit first, then a combo box. A list-only combo box has no line edit and gives
// nullptr.
QLineEdit* EditWidgetOf(HWND hwnd) {
    if (QLineEdit* edit = WidgetOf<QLineEdit>(hwnd)) {
        return edit;
    }
    QComboBox* combo = WidgetOf<QComboBox>(hwnd);
    return combo ? combo->lineEdit() : nullptr;
}

QListWidget* ListWidgetOf(HWND hwnd) {
    return WidgetOf<QListWidget>(hwnd);
}

QComboBox* ComboWidgetOf(HWND hwnd) {
    return WidgetOf<QComboBox>(hwnd);
}

} // namespace platform
