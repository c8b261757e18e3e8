// The program's own resources through the layer: every dialog template opens with its
// controls, every text fits its control in the dialog font, the menu loads with Help at
// the right end and works from the keyboard, the "Circle" cursor loads.
#include "ui_fixture.h"

#include "platform/qt/window_bridge.h"
#include "resources/ids.h"
#include "resources/resources.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QtTest/QTest>

using namespace uitest;
namespace drive = platform::testing;

namespace {

// FALSE means "not handled" for every message, WM_INITDIALOG included, so the dialogs stay as
// their templates make them, with no program code filling in or moving controls.
BOOL QuietProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// Made on the first call and shared by all the tests in the process. It is given the address of
// the resource table, so the table must live as long as the instance.
HINSTANCE ProgramInstance() {
    static HINSTANCE instance = platform::CreateInstance(&ZenoramaResources());
    return instance;
}

// The text as it appears on screen: an '&' is dropped and the character after it kept, so "&Find"
// gives "Find" and "&&" gives "&". An '&' at the very end stays. Measuring the raw text would
// count marks that take up no room.
QString Shown(const char* text) {
    QString shown;
    for (const char* c = text; *c; ++c) {
        if (*c == '&' && c[1]) {
            ++c;
        }
        shown += QChar::fromLatin1(*c);
    }
    return shown;
}

class ProgramResourcesTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        owner_ = CreateTestWindow();
        created_.push_back(owner_);
    }
    HWND owner_ = 0;
};

TEST_F(ProgramResourcesTest, EveryDialogOpensWithTheControlsOfItsTemplate) {
    const platform::ResourceTable& table = ZenoramaResources();
    // Also keeps the loop from passing on an empty table without checking anything.
    ASSERT_EQ(table.dialogCount, 14u);
    for (size_t d = 0; d < table.dialogCount; ++d) {
        const platform::DialogTemplate& dialog = table.dialogs[d];
        SCOPED_TRACE(dialog.name);
        HWND hDlg = CreateDialog(ProgramInstance(), dialog.name, owner_, QuietProc);
        ASSERT_NE(hDlg, 0);
        // Noted at once, because a failing ASSERT below leaves the test before DestroyWindow is
        // reached.
        created_.push_back(hDlg);
        char caption[64];
        GetWindowText(hDlg, caption, sizeof caption);
        EXPECT_STREQ(caption, dialog.caption);
        for (size_t i = 0; i < dialog.itemCount; ++i) {
            const platform::DialogItemTemplate& item = dialog.items[i];
            // Items with id -1 cannot be told apart by GetDlgItem, so they are not looked up.
            if (item.id == -1) {
                continue;
            }
            HWND control = GetDlgItem(hDlg, item.id);
            ASSERT_NE(control, 0) << "control " << item.id;
            // The template gives position and size in dialog units; MapDialogRect turns the
            // corners into pixels by the dialog's font, so the expected values follow the font.
            RECT expected{item.x, item.y, static_cast<int16_t>(item.x + item.cx),
                          static_cast<int16_t>(item.y + item.cy)};
            MapDialogRect(hDlg, &expected);
            RECT placed;
            GetWindowRect(control, &placed);
            // GetWindowRect answers in screen coordinates, while the template counts from the
            // dialog's client area, so the screen position of that area's corner is subtracted.
            // Only the position is compared, not the size.
            POINT origin{0, 0};
            ClientToScreen(hDlg, &origin);
            EXPECT_EQ(placed.left - origin.x, expected.left) << "control " << item.id;
            EXPECT_EQ(placed.top - origin.y, expected.top) << "control " << item.id;
        }
        DestroyWindow(hDlg);
    }
}

// The templates were drawn for a small proportional font; in the layer's dialog font
// every label, button and frame title must still show its whole text.
TEST_F(ProgramResourcesTest, EveryTextFitsItsControlInTheDialogFont) {
    const platform::ResourceTable& table = ZenoramaResources();
    for (size_t d = 0; d < table.dialogCount; ++d) {
        const platform::DialogTemplate& dialog = table.dialogs[d];
        HWND hDlg = CreateDialog(ProgramInstance(), dialog.name, owner_, QuietProc);
        created_.push_back(hDlg);
        for (size_t i = 0; i < dialog.itemCount; ++i) {
            const platform::DialogItemTemplate& item = dialog.items[i];
            std::string className = item.className;
            // The pointer is tested before the text it points to. Edit fields and scroll bars are
            // passed over, as their template text is not a label that has to fit.
            if (!item.text || !*item.text || className == "EDIT" || className == "SCROLLBAR") {
                continue;
            }
            // The zoom dialog writes the page size over this placeholder before it shows.
            if (std::string(dialog.name) == "ZOOMDLGBOX" && item.id == 201) {
                continue;
            }
            SCOPED_TRACE(std::string(dialog.name) + ": \"" + item.text + "\"");
            RECT box{item.x, item.y, static_cast<int16_t>(item.x + item.cx),
                     static_cast<int16_t>(item.y + item.cy)};
            MapDialogRect(hDlg, &box);
            int width = box.right - box.left;
            int height = box.bottom - box.top;
            QFontMetrics metrics(platform::WindowClientWidget(hDlg)->font());
            QString text = Shown(item.text);
            // The low four bits of a BUTTON's style hold its kind; the higher bits are separate
            // flags and have to be masked off before the comparison.
            DWORD kind = item.style & 0x0F;
            bool button = className == "BUTTON" && kind != BS_GROUPBOX;
            // Push buttons keep a margin inside their frame; a frame title its indent.
            int room = button ? width - 6 : (kind == BS_GROUPBOX ? width - 16 : width);
            // Wraps the text at the width there is; the height of 1000 is only generous room, so
            // the result tells how tall the wrapped text becomes.
            QRect needed = metrics.boundingRect(QRect(0, 0, room, 1000),
                                                Qt::TextWordWrap | Qt::AlignLeft, text);
            // A control lower than two lines of the font cannot show wrapped text: with 16-pixel
            // lines, one 30 pixels high must hold its text in a single line, while one 32 pixels
            // high may wrap. Buttons are held to one line whatever their height.
            bool oneLine = height < 2 * metrics.height();
            if (oneLine || button) {
                EXPECT_LE(metrics.horizontalAdvance(text), room);
            } else {
                EXPECT_LE(needed.height(), height);
            }
        }
        DestroyWindow(hDlg);
    }
}

TEST_F(ProgramResourcesTest, ChildInfoBarSpansTheTopOfItsParent) {
    HWND bar = CreateDialog(ProgramInstance(), "InfoDlgBox", owner_, QuietProc);
    ASSERT_NE(bar, 0);
    created_.push_back(bar);
    EXPECT_TRUE(IsChild(owner_, bar));
    EXPECT_TRUE(IsWindowVisible(bar));
    RECT window;
    GetWindowRect(bar, &window);
    POINT origin{0, 0};
    ClientToScreen(owner_, &origin);
    // These are corners in dialog units, and the negative ones put the bar's left and top edges
    // just outside the parent's client area. With a base unit 8 pixels wide, -2 becomes -4 and
    // 1300 becomes 2600.
    RECT place{-2, -1, 1300, 19};
    MapDialogRect(bar, &place);
    EXPECT_EQ(window.left - origin.x, place.left);
    EXPECT_EQ(window.top - origin.y, place.top);
    EXPECT_EQ(window.right - window.left, place.right + 2);
}

TEST_F(ProgramResourcesTest, MenuHasHelpAtTheRightAndWorksFromTheKeyboard) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hInstance = ProgramInstance();
    // The menu comes from the class, as CreateWindow below is given none.
    wc.lpszMenuName = "zenorama";
    wc.lpszClassName = "ProgramMenuTest";
    // Static, so that the class is registered once in the process; registering the same name again
    // would fail.
    static ATOM registered = RegisterClass(&wc);
    ASSERT_NE(registered, 0);
    HWND hwnd = CreateWindow("ProgramMenuTest", "Galaxy map of QUORVEX v3.0",
                             WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 400, 0, 0,
                             ProgramInstance(), nullptr);
    created_.push_back(hwnd);
    EXPECT_EQ(drive::MenuBarTitles(hwnd),
              (std::vector<std::string>{"&File", "&Options", "&Edit galaxy", "&Ships", "&Help"}));
    // No command has run yet, so these check marks are the ones the menu was loaded with.
    EXPECT_TRUE(drive::MenuItemChecked(hwnd, IDM_GRID));
    EXPECT_FALSE(drive::MenuItemChecked(hwnd, IDM_MARK_SHEETS));
    EXPECT_EQ(drive::MenuItemText(hwnd, IDM_BAR_SPIRAL), "Bar-spiral");

    // Alt+O opens Options, F chooses "&Find planet ...".
    std::vector<WPARAM> commands;
    QWidget* frame = platform::WindowClientWidget(hwnd)->window();
    // The window is made active and the events are processed first, so that the Alt key finds the
    // menu bar ready to answer.
    frame->activateWindow();
    drive::ProcessMessages();
    QTest::keyClick(frame, Qt::Key_O, Qt::AltModifier);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title(), QStringLiteral("&Options"));
    // Sent to the popup, because QTest delivers a key straight to the widget it is given and the
    // open menu is the one that knows the letter.
    QTest::keyClick(popup, Qt::Key_F);
    MSG msg;
    // The chosen command is waiting in the message queue. PeekMessage does not block, so the loop
    // ends once the queue is empty; the messages are taken out without being dispatched.
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_COMMAND) {
            commands.push_back(msg.wParam);
        }
    }
    // One command exactly, and the whole wParam must equal the id, so its upper part has to be
    // zero.
    EXPECT_EQ(commands, (std::vector<WPARAM>{IDM_FIND}));
}

TEST_F(ProgramResourcesTest, CircleCursorAndIconLoadByName) {
    HCURSOR circle = LoadCursor(ProgramInstance(), "CIRCLE");
    EXPECT_NE(circle, 0);
    EXPECT_NE(LoadIcon(ProgramInstance(), "Zenorama"), 0);
    HWND hwnd = CreateTestWindow();
    created_.push_back(hwnd);
    SetCursor(circle);
    EXPECT_EQ(drive::ClientCursor(hwnd), circle);
    QCursor shown = platform::WindowClientWidget(hwnd)->cursor();
    // Pixels count from 0 to 31, so (15, 15) is next to the middle of the 32 by 32 picture.
    EXPECT_EQ(shown.hotSpot(), QPoint(15, 15));
    EXPECT_EQ(shown.pixmap().size(), QSize(32, 32));
    // The arrow goes back first, because a cursor must not be destroyed while it is in use.
    SetCursor(LoadCursor(0, IDC_ARROW));
    DestroyCursor(circle);
}

} // namespace
