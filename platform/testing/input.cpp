// The test driver's input half: real Qt events on the widgets of windows and controls,
// then the messages they queued, as a message loop would handle them.
#include "platform/core/backend.h"
#include "platform/core/dialog.h"
#include "platform/core/window.h"
#include "platform/gdi/text.h"
#include "platform/qt/controls.h"
#include "platform/qt/frame_window.h"
#include "platform/qt/keys.h"
#include "platform/qt/list_view.h"
#include "platform/qt/menu_bar.h"
#include "platform/testing/testing.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTreeWidget>
#include <QUrl>
#include <QWheelEvent>

namespace platform::testing {

namespace {

// The outer widget of a window or control, or nullptr when it has no Qt peer. Positions given in
// client coordinates go to peer->client() instead.
QWidget* FrameOf(HWND hwnd) {
    QtPeer* peer = QtPeerOf(hwnd);
    return peer ? peer->frame() : nullptr;
}

// The cast gives nullptr for a window whose peer is of another kind and for one with no peer yet,
// so callers need a single null check.
FrameWindowPeer* FramePeerOf(HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    return window ? dynamic_cast<FrameWindowPeer*>(window->peer.get()) : nullptr;
}

// Brings the widget's top-level window to the front before input goes to it. The events are run at
// once so that the activation is handled before the caller's first click; queued messages are left
// for the caller's ProcessMessages. A hidden or already active window is left alone.
void Activate(QWidget* widget) {
    QWidget* window = widget->window();
    if (window->isVisible() && !window->isActiveWindow()) {
        window->activateWindow();
        TheBackend().processEvents();
    }
}

// Delivers one mouse event straight to target, with local in target's own coordinates. button is
// the one that changes and buttons the set held after the event: a left press has Left and Left,
// its release Left and none.
void SendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    if (type == QEvent::MouseButtonPress) {
        // As the window system does before it delivers a press: the first widget from
        // the one clicked up to its window that takes focus by clicks gets it.
        for (QWidget* widget = target; widget; widget = widget->parentWidget()) {
            // ClickFocus is one bit of the policy, so the mask also finds StrongFocus and
            // WheelFocus, which contain it.
            if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus)) {
                widget->setFocus(Qt::MouseFocusReason);
                break;
            }
            // Tested after the focus check, so the window itself may still take the focus, but the
            // search never climbs from a dialog into the window that owns it.
            if (widget->isWindow()) {
                break;
            }
        }
    }
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// sendEvent returns after the widget has handled the event, so the press is done with before the
// release goes out.
void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Anything other than MK_RBUTTON and MK_MBUTTON counts as the left button.
Qt::MouseButton QtButton(WPARAM button) {
    return button == MK_RBUTTON   ? Qt::RightButton
           : button == MK_MBUTTON ? Qt::MiddleButton
                                  : Qt::LeftButton;
}

// Translates bit by bit: MK_LBUTTON | MK_MBUTTON becomes LeftButton | MiddleButton. Other bits of
// the mask, such as MK_SHIFT, are dropped.
Qt::MouseButtons QtButtons(WPARAM buttons) {
    Qt::MouseButtons result;
    if (buttons & MK_LBUTTON) {
        result |= Qt::LeftButton;
    }
    if (buttons & MK_RBUTTON) {
        result |= Qt::RightButton;
    }
    if (buttons & MK_MBUTTON) {
        result |= Qt::MiddleButton;
    }
    return result;
}

// The common path of MousePress, MouseRelease and MouseMove. It sends to the client widget, since
// the point is in client coordinates, and then handles what the event queued. A window without a
// peer is ignored.
void MouseEvent(HWND hwnd, QEvent::Type type, POINT client, Qt::MouseButton button,
                WPARAM buttonsAfter) {
    QtPeer* peer = QtPeerOf(hwnd);
    if (!peer) {
        return;
    }
    SendMouse(peer->client(), type, ToQPoint(client), button, QtButtons(buttonsAfter));
    ProcessMessages();
}

void TypeInto(QLineEdit* edit, const std::string& text) {
    for (char c : text) {
        // Each byte is converted by itself. Qt numbers the Latin letter keys by their capitals, so
        // 'a' goes out as key 0x41 (Key_A) with the text "a"; the text carries the case, and no
        // Shift is sent for a capital.
        QString character = ToQString(std::string(1, c));
        SendKey(edit, static_cast<int>(character.at(0).toUpper().unicode()), Qt::NoModifier,
                character);
    }
}

// nullptr when the window has no frame peer, no menu bar or no command with this id; the menu
// functions below rely on this one check.
QAction* MenuAction(HWND hwnd, UINT id) {
    FrameWindowPeer* peer = FramePeerOf(hwnd);
    MenuBarView* view = peer ? peer->menuBarView() : nullptr;
    return view ? view->commandAction(id) : nullptr;
}

// The view of a list box or of a list view's rows.
QAbstractItemView* ItemViewOf(HWND list) {
    if (QListWidget* box = ListWidgetOf(list)) {
        return box;
    }
    return ListViewWidgetOf(list);
}

// Clicks the row's centre once, or twice as a double click; nothing for no such row.
void ClickListItemTimes(HWND list, int index, bool twice) {
    QAbstractItemView* view = ItemViewOf(list);
    QModelIndex item = view ? view->model()->index(index, 0) : QModelIndex();
    if (!item.isValid()) {
        return;
    }
    // The order matters: activation may run events that change the layout, and visualRect gives
    // viewport coordinates, so the row has to be scrolled into view before its centre is taken.
    Activate(view);
    view->scrollTo(item);
    QPoint centre = view->visualRect(item).center();
    QWidget* viewport = view->viewport();
    // Item views receive their mouse input through the viewport, not through the view widget
    // itself.
    SendMouse(viewport, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
    // A double click arrives as press, release, double-click, release, so the view sees an
    // ordinary click first. The queued messages wait until the whole sequence has been sent.
    if (twice) {
        SendMouse(viewport, QEvent::MouseButtonDblClick, centre, Qt::LeftButton, Qt::LeftButton);
        SendMouse(viewport, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
    }
    ProcessMessages();
}

} // namespace

void ProcessMessages() {
    // Qt's events come first because they are what queues messages; in the other order those
    // messages would stay behind until the next call.
    TheBackend().processEvents();
    DispatchQueuedMessages();
}

void ClickToFocus(HWND control) {
    QtPeer* peer = QtPeerOf(control);
    if (!peer) {
        return;
    }
    Activate(peer->client());
    // The focus is set directly and no press is sent, so a button is not clicked by this. The
    // mouse reason matters for a line edit: focus by Tab would select its text, and TypeText would
    // then overwrite it instead of typing at the caret.
    peer->client()->setFocus(Qt::MouseFocusReason);
    ProcessMessages();
}

void TypeText(HWND edit, const std::string& text) {
    QLineEdit* widget = EditWidgetOf(edit);
    if (!widget) {
        return;
    }
    // Handles the messages of the focus change before the first character is typed.
    ClickToFocus(edit);
    TypeInto(widget, text);
    ProcessMessages();
}

void ReplaceText(HWND edit, const std::string& text) {
    QLineEdit* widget = EditWidgetOf(edit);
    if (!widget) {
        return;
    }
    ClickToFocus(edit);
    widget->selectAll();
    // With text to type, the first character replaces the selection and the others follow it. An
    // empty text has no such character, so Backspace deletes the selection.
    if (text.empty()) {
        SendKey(widget, Qt::Key_Backspace, Qt::NoModifier, QString());
    } else {
        TypeInto(widget, text);
    }
    ProcessMessages();
}

// Without hwnd the key goes to Qt's focus widget, or failing that to the window that GetFocus
// names. A key that QtKeyOf can't translate sends nothing.
void PressKey(WPARAM virtualKey, bool shift, HWND hwnd) {
    QWidget* target = QApplication::focusWidget();
    if (hwnd) {
        QWidget* frame = FrameOf(hwnd);
        if (!frame) {
            return;
        }
        // A focus widget inside hwnd keeps the key. isAncestorOf is false for the frame itself,
        // hence the separate comparison, and also for widgets in another top-level window, such as
        // an owned dialog. In those cases the key goes to the frame's focus proxy, or to the frame
        // if it has none.
        if (!target || (target != frame && !frame->isAncestorOf(target))) {
            target = frame->focusProxy() ? frame->focusProxy() : frame;
        }
    } else if (!target) {
        target = FrameOf(GetFocus());
    }
    int key = QtKeyOf(virtualKey, shift);
    if (!target || !key) {
        return;
    }
    // These four keys carry the control character or space that a keyboard would deliver with
    // them. Other keys go out with no text, so a letter sent this way types nothing into an edit;
    // TypeText does that.
    QString text;
    if (virtualKey == VK_RETURN) {
        text = QStringLiteral("\r");
    } else if (virtualKey == VK_ESCAPE) {
        text = QString(QChar(0x1B));
    } else if (virtualKey == VK_TAB) {
        text = QStringLiteral("\t");
    } else if (virtualKey == VK_SPACE) {
        text = QStringLiteral(" ");
    }
    SendKey(target, key, shift ? Qt::ShiftModifier : Qt::NoModifier, text);
    ProcessMessages();
}

namespace {

// The left button pressed on the middle of the control and held; its widget, or nullptr.
QWidget* PressOnMiddle(HWND hwnd) {
    QWidget* widget = FrameOf(hwnd);
    if (widget) {
        Activate(widget);
        SendMouse(widget, QEvent::MouseButtonPress, widget->rect().center(), Qt::LeftButton,
                  Qt::LeftButton);
    }
    return widget;
}

} // namespace

void PressShortcut(WPARAM virtualKey, bool control, bool shift) {
    QWidget* target = QApplication::focusWidget();
    if (!target) {
        target = FrameOf(GetFocus());
    }
    // F2 to F12 are worked out by distance, as both numberings run on without gaps: VK_F5 is 4
    // past VK_F1, which gives Key_F1 + 4 = Key_F5. F1 and the remaining keys go through QtKeyOf,
    // which is asked for the unshifted key, as Shift travels in the modifiers.
    const int key = virtualKey == VK_OEM_PLUS    ? Qt::Key_Plus
                    : virtualKey == VK_OEM_MINUS ? Qt::Key_Minus
                    : virtualKey > VK_F1 && virtualKey <= VK_F12
                        ? Qt::Key_F1 + static_cast<int>(virtualKey - VK_F1)
                        : QtKeyOf(virtualKey, false);
    if (!target || !key) {
        return;
    }
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ControlModifier, control);
    modifiers.setFlag(Qt::ShiftModifier, shift);
    SendKey(target, key, modifiers, QString());
}

void ClickButton(HWND button) {
    QWidget* widget = PressOnMiddle(button);
    if (!widget) {
        return;
    }
    // Press and release both go out before any queued message is dispatched, so the handlers run
    // after the click is complete.
    SendMouse(widget, QEvent::MouseButtonRelease, widget->rect().center(), Qt::LeftButton,
              Qt::NoButton);
    ProcessMessages();
}

void ClickListItem(HWND list, int index) {
    ClickListItemTimes(list, index, false);
}

void DoubleClickListItem(HWND list, int index) {
    ClickListItemTimes(list, index, true);
}

void ClickColumnHeader(HWND listView, int column) {
    QTreeWidget* tree = ListViewWidgetOf(listView);
    if (!tree || column < 0 || column >= tree->columnCount()) {
        return;
    }
    Activate(tree);
    QHeaderView* header = tree->header();
    // sectionViewportPosition allows for horizontal scrolling. A column that starts at 100 and is
    // 80 wide is clicked at x = 140.
    QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                  header->height() / 2);
    QWidget* viewport = header->viewport();
    SendMouse(viewport, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
    ProcessMessages();
}

void ChooseComboItem(HWND comboBox, int index) {
    QComboBox* combo = ComboWidgetOf(comboBox);
    if (!combo || index < 0 || index >= combo->count()) {
        return;
    }
    Activate(combo);
    combo->setFocus(Qt::MouseFocusReason);
    // The list has to be open and its events run before item positions are asked for, as the popup
    // is laid out when it is shown.
    combo->showPopup();
    TheBackend().processEvents();
    QAbstractItemView* view = combo->view();
    // The combo may show a column other than the first, or a branch of its model, so the index is
    // built from modelColumn and rootIndex.
    QModelIndex item = view->model()->index(index, combo->modelColumn(), view->rootIndex());
    view->scrollTo(item);
    QPoint centre = view->visualRect(item).center();
    SendMouse(view->viewport(), QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    SendMouse(view->viewport(), QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
    ProcessMessages();
}

void MousePress(HWND hwnd, POINT client, WPARAM button, WPARAM buttonsAfter) {
    MouseEvent(hwnd, QEvent::MouseButtonPress, client, QtButton(button), buttonsAfter);
}

void MouseRelease(HWND hwnd, POINT client, WPARAM button, WPARAM buttonsAfter) {
    MouseEvent(hwnd, QEvent::MouseButtonRelease, client, QtButton(button), buttonsAfter);
}

void MouseMove(HWND hwnd, POINT client, WPARAM buttons) {
    // A move changes no button, so NoButton is given and the held ones travel in buttons.
    MouseEvent(hwnd, QEvent::MouseMove, client, Qt::NoButton, buttons);
}

void TurnWheel(HWND hwnd, POINT client, int16_t eighthsDown, int16_t eighthsLeft, bool shift,
               bool control) {
    QtPeer* peer = QtPeerOf(hwnd);
    if (!peer) {
        return;
    }
    QWidget* widget = peer->client();
    const QPointF at = ToQPoint(client);
    // Qt counts a turn away from the user as positive, so the downward amount is negated:
    // eighthsDown = 120, one notch towards the user, becomes an angle delta of -120. The empty
    // pixel delta leaves the angle as the one measure of the turn.
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(),
                      QPoint(eighthsLeft, -static_cast<int>(eighthsDown)), Qt::NoButton,
                      (shift ? Qt::ShiftModifier : Qt::NoModifier) |
                          (control ? Qt::ControlModifier : Qt::NoModifier),
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
    ProcessMessages();
}

namespace {

// For SB_CTL hwnd is itself the scroll bar, and the cast gives nullptr if its widget is something
// else. For SB_HORZ and SB_VERT the constant, 0 or 1, is the index into the frame's pair of bars.
// Callers check for nullptr.
QScrollBar* ScrollBarOf(HWND hwnd, int16_t bar) {
    if (bar == SB_CTL) {
        return qobject_cast<QScrollBar*>(FrameOf(hwnd));
    }
    if (FrameWindowPeer* peer = FramePeerOf(hwnd); peer && (bar == SB_HORZ || bar == SB_VERT)) {
        return peer->frameWidget()->scrollBars[bar];
    }
    return nullptr;
}

// The centre of the arrow or page area that gives code, or nullopt.
std::optional<QPoint> ScrollPart(QScrollBar* scrollBar, WPARAM code) {
    QStyle::SubControl part;
    switch (code) {
    case SB_LINEUP:
        part = QStyle::SC_ScrollBarSubLine;
        break;
    case SB_LINEDOWN:
        part = QStyle::SC_ScrollBarAddLine;
        break;
    case SB_PAGEUP:
        part = QStyle::SC_ScrollBarSubPage;
        break;
    case SB_PAGEDOWN:
        part = QStyle::SC_ScrollBarAddPage;
        break;
    default:
        return std::nullopt;
    }
    // QScrollBar's own initStyleOption is protected, so the option is filled in by hand. The style
    // works out the areas from these values: with a wrong range or slider position the thumb, and
    // the page areas on either side of it, would be computed in the wrong place.
    QStyleOptionSlider option;
    option.initFrom(scrollBar);
    option.subControls = QStyle::SC_All;
    option.orientation = scrollBar->orientation();
    if (option.orientation == Qt::Horizontal) {
        option.state |= QStyle::State_Horizontal;
    }
    option.minimum = scrollBar->minimum();
    option.maximum = scrollBar->maximum();
    option.sliderPosition = scrollBar->sliderPosition();
    option.sliderValue = scrollBar->value();
    option.singleStep = scrollBar->singleStep();
    option.pageStep = scrollBar->pageStep();
    option.upsideDown = scrollBar->invertedAppearance();
    QRect area = scrollBar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, scrollBar);
    // A part can have no area, as with the page area above a thumb that already stands at the
    // minimum, or arrows in a style that draws none. There is then nothing to click.
    if (area.isEmpty()) {
        return std::nullopt;
    }
    return area.center();
}

} // namespace

void Scroll(HWND hwnd, int16_t bar, WPARAM code, int16_t position) {
    QScrollBar* scrollBar = ScrollBarOf(hwnd, bar);
    if (!scrollBar) {
        return;
    }
    if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK) {
        // Drag the thumb there and let it go.
        scrollBar->setSliderDown(true);
        // Qt reports the move as a drag because the slider is down. It first limits the position
        // to the bar's range, so 150 on a bar from 0 to 100 arrives as 100. A thumb already at the
        // position gives no move, just the press and the release.
        scrollBar->setSliderPosition(position);
        scrollBar->setSliderDown(false);
        ProcessMessages();
        return;
    }
    // A click on the arrow or on the page area beside the thumb.
    std::optional<QPoint> at = ScrollPart(scrollBar, code);
    if (!at) {
        return;
    }
    SendMouse(scrollBar, QEvent::MouseButtonPress, *at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(scrollBar, QEvent::MouseButtonRelease, *at, Qt::LeftButton, Qt::NoButton);
    ProcessMessages();
}

// No release is sent, so the bar stays pressed when this returns; RunEventsFor then lets its
// repeat timer fire. Thumb codes have no part in ScrollPart and do nothing here.
void HoldScroll(HWND hwnd, int16_t bar, WPARAM code) {
    QScrollBar* scrollBar = ScrollBarOf(hwnd, bar);
    std::optional<QPoint> at = scrollBar ? ScrollPart(scrollBar, code) : std::nullopt;
    if (!at) {
        return;
    }
    SendMouse(scrollBar, QEvent::MouseButtonPress, *at, Qt::LeftButton, Qt::LeftButton);
    ProcessMessages();
}

void HoldMouseOn(HWND hwnd) {
    PressOnMiddle(hwnd);
    ProcessMessages();
}

void RunEventsFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        // The 10 ms limit the time spent on Qt events in one round, so that queued messages get
        // their turn even while events keep coming. A time of 0 or less runs no round at all.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ProcessMessages();
    }
}

bool ChooseMenuItem(HWND hwnd, UINT id) {
    QAction* action = MenuAction(hwnd, id);
    if (!action) {
        return false;
    }
    // Fires the action directly, without opening the menu it belongs to.
    action->trigger();
    ProcessMessages();
    return true;
}

bool DropPaths(HWND hwnd, const std::vector<std::string>& paths) {
    QWidget* frame = FrameOf(hwnd);
    if (!frame) {
        return false;
    }
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths) {
        // The bytes are decoded as a file name in the system's encoding, so a path with characters
        // outside ASCII survives the way into the URL.
        urls.append(QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path))));
    }
    data.setUrls(urls);
    const QPoint middle = frame->rect().center();
    // The enter event has to come first: Qt delivers a drop to the widget that accepted the enter.
    // The events hold just a pointer to data, which lives until both have been handled.
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &drop);
    ProcessMessages();
    return drop.isAccepted();
}

void CloseFromTitleBar(HWND hwnd) {
    if (QWidget* frame = FrameOf(hwnd)) {
        // close() asks the window through a close event, which it may refuse, so it can still be
        // open afterwards.
        frame->close();
        ProcessMessages();
    }
}

void RepaintAsTheSystemDoes(HWND hwnd) {
    if (QtPeer* peer = QtPeerOf(hwnd)) {
        // repaint() paints before it returns, where update() would leave it to a later event.
        peer->client()->repaint();
        ProcessMessages();
    }
}

std::string MenuItemText(HWND hwnd, UINT id) {
    QAction* action = MenuAction(hwnd, id);
    // An empty string is returned for a missing item as well as for one without text.
    return action ? FromQString(action->text()) : std::string();
}

bool MenuItemChecked(HWND hwnd, UINT id) {
    QAction* action = MenuAction(hwnd, id);
    return action && action->isChecked();
}

std::vector<std::string> MenuBarTitles(HWND hwnd) {
    std::vector<std::string> titles;
    FrameWindowPeer* peer = FramePeerOf(hwnd);
    if (peer && peer->menuBarView()) {
        for (const QString& title : peer->menuBarView()->titlesLeftToRight()) {
            titles.push_back(FromQString(title));
        }
    }
    return titles;
}

namespace {

// What the screen shows of a widget, read back from the window system once the updates
// that are due (Qt paints on a short timer) have been painted.
QImage OnScreen(QWidget* widget) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QWidget* window = widget->window();
    QScreen* screen = window->screen();
    if (!screen || !window->isVisible()) {
        return QImage();
    }
    // The top-level window is grabbed at the widget's offset, because asking a child for its
    // winId() would turn it into a native window.
    QPoint offset = widget->mapTo(window, QPoint(0, 0));
    return screen
        ->grabWindow(window->winId(), offset.x(), offset.y(), widget->width(), widget->height())
        .toImage();
}

} // namespace

ListBoxLook LookAtListBox(HWND listBox) {
    QListWidget* list = ListWidgetOf(listBox);
    if (!list) {
        return {0, 0};
    }
    // A sample row is added so that there is one to measure even in an empty list. No events run
    // before it is taken out again, so it is never painted. takeItem hands the item over to the
    // caller, hence the delete.
    list->addItem(QStringLiteral("Xg"));
    const int row = list->sizeHintForRow(list->count() - 1);
    delete list->takeItem(list->count() - 1);
    return {list->viewport()->height(), row};
}

bool SaveWindowImage(HWND hwnd, const std::string& pngPath) {
    QWidget* frame = FrameOf(hwnd);
    if (!frame) {
        return false;
    }
    QImage image = OnScreen(frame);
    return !image.isNull() && image.save(QString::fromStdString(pngPath), "PNG");
}

COLORREF ClientPixel(HWND hwnd, POINT client) {
    QtPeer* peer = QtPeerOf(hwnd);
    if (!peer) {
        return 0;
    }
    QImage image = OnScreen(peer->client());
    // False for a null image too, which OnScreen gives for a hidden window. The 0 returned then is
    // the same value as black.
    if (!image.valid(client.x, client.y)) {
        return 0;
    }
    QColor color = image.pixelColor(client.x, client.y);
    return RGB(static_cast<BYTE>(color.red()), static_cast<BYTE>(color.green()),
               static_cast<BYTE>(color.blue()));
}

HCURSOR ClientCursor(HWND hwnd) {
    QtPeer* peer = QtPeerOf(hwnd);
    if (!peer) {
        return 0;
    }
    QCursor cursor = peer->client()->cursor();
    switch (cursor.shape()) {
    case Qt::WaitCursor:
        return LoadCursor(0, IDC_WAIT);
    case Qt::CrossCursor:
        return LoadCursor(0, IDC_CROSS);
    case Qt::IBeamCursor:
        return LoadCursor(0, IDC_IBEAM);
    case Qt::ArrowCursor:
        return LoadCursor(0, IDC_ARROW);
    case Qt::BitmapCursor:
        // A bitmap cursor can't be turned back into its handle, so the handle is read from a
        // property of the client widget; without that property the result is 0.
        return static_cast<HCURSOR>(peer->client()->property("zenoramaCursor").toUInt());
    default:
        return 0;
    }
}

} // namespace platform::testing
