// The dialog manager: modal and modeless dialogs from templates, WM_INITDIALOG and
// EndDialog, keyboard navigation, dialog units and control colours.
#include "ui_fixture.h"

#include "platform/qt/window_bridge.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QWidget>

#include <tuple>

using namespace uitest;
namespace drive = platform::testing;

namespace {

// What the dialog procedure of these tests saw and what it is to do.
struct DialogRecord {
    LPARAM initParam = 0;
    // The wParam of WM_INITDIALOG: the handle of the control that gets the focus if the procedure
    // answers TRUE.
    WPARAM initFocusControl = 0;
    BOOL initAnswer = TRUE;
    int16_t endInInit = 0; // EndDialog with this from WM_INITDIALOG when not 0
    HWND focusInInit = 0;  // SetFocus to this control id's window, when not 0
    // Holds wParam and lParam of the WM_COMMAND messages with code BN_CLICKED; other notifications
    // of the controls do not get in here.
    std::vector<std::pair<WPARAM, LPARAM>> commands;
    // When false, commands are recorded but leave the dialog open, so the script can press several
    // keys and end the dialog itself.
    bool endOnCommand = true;
    // The brush answered to WM_CTLCOLOR. With 0 the procedure answers FALSE and sets no colours.
    HBRUSH ctlBrush = 0;
};

// The procedure uses this without checking it, so it must point at a record from before the first
// dialog is created until the last one is destroyed.
DialogRecord* record = nullptr;

// The one procedure behind the dialogs of these tests. It does what the current DialogRecord tells
// it and writes down what it was sent, so a test sets the record first, runs the dialog and then
// reads the record.
BOOL TestDialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        record->initParam = lParam;
        record->initFocusControl = wParam;
        if (record->focusInInit) {
            SetFocus(GetDlgItem(hDlg, static_cast<int16_t>(record->focusInInit)));
        }
        // The call comes from within WM_INITDIALOG, after any SetFocus and before the answer is
        // returned, so the dialog has to remember its end until this message is done.
        if (record->endInInit) {
            EndDialog(hDlg, record->endInInit);
        }
        return record->initAnswer;
    case WM_COMMAND:
        if (HIWORD(static_cast<DWORD>(lParam)) != BN_CLICKED) {
            return FALSE; // focus and text notifications of the controls
        }
        record->commands.emplace_back(wParam, lParam);
        if (record->endOnCommand &&
            (wParam == IDOK || wParam == IDCANCEL || wParam == 120 || wParam == 150)) {
            // Adding 1000 tells a result that came through this line from a bare control id or the
            // -1 of a failure: IDOK, which is 1, ends the dialog with 1001.
            EndDialog(hDlg, static_cast<int16_t>(wParam + 1000));
        }
        return TRUE;
    case WM_CTLCOLOR:
        if (record->ctlBrush) {
            HDC hdc = static_cast<HDC>(wParam);
            // The two colours differ from one another and from the brushes the tests use, so a
            // test can tell whether a colour on the screen came from the text colour, the
            // background colour or the brush.
            SetTextColor(hdc, RGB(0, 0, 128));
            SetBkColor(hdc, RGB(200, 100, 50));
            return static_cast<BOOL>(record->ctlBrush);
        }
        return FALSE;
    default:
        return FALSE;
    }
}

// Fixture with an owner window for the dialogs and the record that TestDialogProc works from.
// Unlike the controls fixture it opens no dialog, because how a dialog starts is itself under
// test.
class DialogTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        record = &record_;
        owner_ = CreateTestWindow();
        created_.push_back(owner_);
    }
    void TearDown() override {
        // The base class is torn down while record is still set, since a dialog procedure called
        // during that time would read it.
        UiTest::TearDown();
        record = nullptr;
    }
    int16_t run(const char* name, drive::DialogScript script, LPARAM param = 0) {
        // The script is queued first because DialogBoxParam does not return until the dialog has
        // ended. The script runs meanwhile and should end the dialog, or the driver does so and
        // the result is -1.
        drive::QueueDialogScript(name, std::move(script));
        return DialogBoxParam(TestInstance(), name, owner_, TestDialogProc, param);
    }
    DialogRecord record_;
    HWND owner_ = 0;
};

TEST_F(DialogTest, UnknownTemplateFails) {
    // The two calls report a missing template differently: the modal one returns -1, as 0 could be
    // a dialog's result, and the modeless one returns a null handle.
    EXPECT_EQ(DialogBoxParam(TestInstance(), "NoSuchDlg", owner_, TestDialogProc, 0), -1);
    EXPECT_EQ(CreateDialog(TestInstance(), "NoSuchDlg", owner_, TestDialogProc), 0);
}

TEST_F(DialogTest, ModalDialogGetsItsParameterDisablesTheOwnerAndEndsWithItsResult) {
    HWND seen = 0;
    HWND okButton = 0;
    bool ownerEnabledDuring = true;
    int16_t result = run(
        "testdlg",
        [&](HWND hDlg) {
            // The handles and the owner's state are noted while the dialog is up, because they
            // cannot be asked for once run has returned. The template is named "testdlg" here, so
            // this also shows that case does not matter in a name.
            seen = hDlg;
            okButton = GetDlgItem(hDlg, IDOK);
            ownerEnabledDuring = IsWindowEnabled(owner_) != FALSE;
            EXPECT_TRUE(IsWindowVisible(hDlg));
            EXPECT_EQ(GetParent(hDlg), owner_);
            char caption[32];
            GetWindowText(hDlg, caption, sizeof caption);
            EXPECT_STREQ(caption, "Test dialog");
            drive::ClickButton(GetDlgItem(hDlg, IDOK));
        },
        1234);
    EXPECT_EQ(result, IDOK + 1000);
    EXPECT_EQ(record_.initParam, 1234);
    EXPECT_NE(seen, 0);
    EXPECT_FALSE(ownerEnabledDuring);
    EXPECT_TRUE(IsWindowEnabled(owner_));
    EXPECT_FALSE(IsWindow(seen));
    EXPECT_TRUE(drive::DialogsLeftOpen().empty());
    ASSERT_EQ(record_.commands.size(), 1u);
    EXPECT_EQ(record_.commands[0].first, IDOK);
    // The handle saved by the script is compared as a number; the button itself is gone by now.
    EXPECT_EQ(LOWORD(static_cast<DWORD>(record_.commands[0].second)), okButton);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(record_.commands[0].second)), BN_CLICKED);
}

TEST_F(DialogTest, ModalDialogDestroyedWithoutEndDialogGivesItsOwnerBack) {
    bool ownerEnabledDuring = true;
    int16_t result = run("TestDlg", [&](HWND hDlg) {
        ownerEnabledDuring = IsWindowEnabled(owner_) != FALSE;
        // The dialog's loop must notice that its window has gone. Otherwise it would wait for an
        // EndDialog that cannot come, with the owner still disabled.
        DestroyWindow(hDlg);
    });
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(ownerEnabledDuring);
    EXPECT_TRUE(IsWindowEnabled(owner_));
    EXPECT_TRUE(drive::DialogsLeftOpen().empty());
}

TEST_F(DialogTest, EndDialogDuringInitialisationEndsBeforeTheDialogShows) {
    record_.endInInit = 7;
    bool scriptRan = false;
    drive::QueueDialogScript("TestDlg", [&](HWND) { scriptRan = true; });
    EXPECT_EQ(DialogBoxParam(TestInstance(), "TestDlg", owner_, TestDialogProc, 0), 7);
    EXPECT_FALSE(scriptRan);
    // The dialog did not get as far as running its script, so that script is still in the queue.
    // Clearing the records at the end takes it out, along with whatever else was recorded.
    EXPECT_EQ(drive::PendingDialogScripts(), 1u);
    EXPECT_TRUE(IsWindowEnabled(owner_));
    drive::ClearRecords();
}

TEST_F(DialogTest, TrueFromInitialisationFocusesTheFirstTabStop) {
    HWND focused = 0;
    HWND first = 0;
    run("TestDlg", [&](HWND hDlg) {
        focused = GetFocus();
        first = GetDlgItem(hDlg, 101);
        drive::ClickButton(GetDlgItem(hDlg, IDCANCEL));
    });
    // The first tab stop is named to the procedure in wParam, and the same control has the focus
    // once the dialog runs, because the procedure answered TRUE.
    EXPECT_EQ(record_.initFocusControl, first);
    EXPECT_EQ(focused, first);
}

TEST_F(DialogTest, FalseFromInitialisationLeavesTheFocusWhereTheProcedurePutIt) {
    record_.initAnswer = FALSE;
    // The procedure puts the focus on the list and answers FALSE. Had the answer been TRUE, the
    // focus would go to the first tab stop, 101, instead.
    record_.focusInInit = 102;
    HWND focused = 0;
    HWND list = 0;
    run("TestDlg", [&](HWND hDlg) {
        focused = GetFocus();
        list = GetDlgItem(hDlg, 102);
        drive::ClickButton(GetDlgItem(hDlg, IDCANCEL));
    });
    EXPECT_EQ(focused, list);
}

TEST_F(DialogTest, TabMovesOverTabStopsInTemplateOrderAndWraps) {
    std::vector<int16_t> order;
    run("TestDlg", [&](HWND hDlg) {
        for (int i = 0; i < 8; ++i) {
            // The focus is noted before each Tab, so the loop gives eight entries: the seven tab
            // stops and 101 once more. The eighth Tab leads to 102, and Shift+Tab then goes back
            // to 101.
            order.push_back(GetDlgCtrlID(GetFocus()));
            drive::PressKey(VK_TAB);
        }
        order.push_back(GetDlgCtrlID(GetFocus()));
        drive::PressKey(VK_TAB, true);
        order.push_back(GetDlgCtrlID(GetFocus()));
        EndDialog(hDlg, 0);
    });
    // Statics, the group box and the scroll bar have no tab stop.
    EXPECT_EQ(order, (std::vector<int16_t>{101, 102, 104, 105, 106, 1, 2, 101, 102, 101}));
}

// A push button reached by Tab shows that it has the focus: its frame is drawn otherwise.
TEST_F(DialogTest, PushButtonReachedByTabShowsTheFocus) {
    std::vector<COLORREF> unfocused;
    std::vector<COLORREF> focused;
    run("TestDlg", [&](HWND hDlg) {
        HWND cancel = GetDlgItem(hDlg, IDCANCEL);
        RECT client;
        GetClientRect(cancel, &client);
        auto frame = [&] {
            std::vector<COLORREF> pixels;
            // Four pixels inwards from the left edge, at half the height, cross the button's frame
            // and stay clear of its caption.
            for (int16_t x = 0; x < 4; ++x) {
                pixels.push_back(drive::ClientPixel(cancel, {x, int16_t(client.bottom / 2)}));
            }
            return pixels;
        };
        unfocused = frame();
        // The dialog has seven tab stops, so seven Tabs are enough to come round to any of them.
        // The bound keeps a broken Tab from looping for ever, and the check after it reports that
        // case.
        for (int i = 0; i < 7 && GetFocus() != cancel; ++i) {
            drive::PressKey(VK_TAB);
        }
        ASSERT_EQ(GetFocus(), cancel);
        focused = frame();
        EndDialog(hDlg, 0);
    });
    EXPECT_NE(focused, unfocused);
}

TEST_F(DialogTest, GetFocusFollowsClicks) {
    std::vector<int16_t> order;
    run("TestDlg", [&](HWND hDlg) {
        drive::ClickButton(GetDlgItem(hDlg, 106));
        order.push_back(GetDlgCtrlID(GetFocus()));
        // The list starts empty and needs an entry before there is anything to click on.
        SendDlgItemMessage(hDlg, 102, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Tir"));
        drive::ClickListItem(GetDlgItem(hDlg, 102), 0);
        order.push_back(GetDlgCtrlID(GetFocus()));
        drive::ClickToFocus(GetDlgItem(hDlg, 104));
        order.push_back(GetDlgCtrlID(GetFocus()));
        EndDialog(hDlg, 0);
    });
    EXPECT_EQ(order, (std::vector<int16_t>{106, 102, 104}));
}

struct KeyCase {
    const char* name;
    const char* dialog;
    int16_t focusId;
    WPARAM key;
    WPARAM command; // the WM_COMMAND id that results
};

class DialogKeyTest : public DialogTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeyTest, EnterAndEscapeSendTheirCommands) {
    const KeyCase& c = GetParam();
    // The command must not end the dialog, so that one key leading to two commands would show up
    // as a second entry.
    record_.endOnCommand = false;
    HWND button = 0;
    run(c.dialog, [&](HWND hDlg) {
        // Putting the focus on a push button here must not press it: the checks below allow one
        // command in all, and that is the key's.
        drive::ClickToFocus(GetDlgItem(hDlg, c.focusId));
        drive::PressKey(c.key);
        button = GetDlgItem(hDlg, static_cast<int16_t>(c.command));
        EndDialog(hDlg, 0);
    });
    ASSERT_EQ(record_.commands.size(), 1u);
    EXPECT_EQ(record_.commands[0].first, c.command);
    EXPECT_EQ(LOWORD(static_cast<DWORD>(record_.commands[0].second)), button);
}

// Enter goes to the focused push button if there is one, then to the template's default button,
// and to IDOK where the dialog names none. Hence 101 in "DefaultDlg" leads to 120, but 150 leads
// to itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogKeyTest,
    ::testing::Values(KeyCase{"EnterInEditIsOk", "TestDlg", 101, VK_RETURN, IDOK},
                      KeyCase{"EnterOnCancelButtonIsCancel", "TestDlg", 2, VK_RETURN, IDCANCEL},
                      KeyCase{"EnterOnFindButtonIsOk", "TestDlg", 1, VK_RETURN, IDOK},
                      KeyCase{"EnterInListIsOk", "TestDlg", 102, VK_RETURN, IDOK},
                      KeyCase{"EscapeIsCancel", "TestDlg", 101, VK_ESCAPE, IDCANCEL},
                      KeyCase{"EnterGoesToTheDefaultButton", "DefaultDlg", 101, VK_RETURN, 120},
                      KeyCase{"EnterOnAnotherButtonIsThatButton", "DefaultDlg", 150, VK_RETURN,
                              150}),
    [](const auto& p) { return std::string(p.param.name); });

// A control that takes Enter or Escape itself gets it: an edit with ES_WANTRETURN keeps
// Enter (Escape still cancels), a dropped-down list closes on either without a command.
TEST_F(DialogTest, ControlsThatWantEnterOrEscapeKeepThem) {
    record_.endOnCommand = false;
    // Both flags begin as true, so the checks at the end fail if the loop did not get to write
    // them.
    bool droppedAfterEscape = true;
    bool droppedAfterEnter = true;
    run("DefaultDlg", [&](HWND hDlg) {
        drive::ClickToFocus(GetDlgItem(hDlg, 130));
        drive::PressKey(VK_RETURN);
        EXPECT_TRUE(record_.commands.empty()) << "Enter stays in the edit";
        drive::PressKey(VK_ESCAPE);
        HWND combo = GetDlgItem(hDlg, 140);
        for (const char* item : {"Orrin", "Vask"}) {
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        }
        drive::ClickToFocus(combo);
        // Each key is paired with the flag it fills. The list is opened again for the second key,
        // since the first one has closed it.
        for (auto [key, dropped] : {std::pair{VK_ESCAPE, &droppedAfterEscape},
                                    std::pair{VK_RETURN, &droppedAfterEnter}}) {
            SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
            drive::ProcessMessages();
            EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
            // The key is sent to the combo box by name, as an open list is a window of its own.
            drive::PressKey(key, false, combo);
            *dropped = SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
        }
        EndDialog(hDlg, 0);
    });
    // The one command is from Escape in the edit. Enter there and both keys in the open list
    // stayed with their controls.
    ASSERT_EQ(record_.commands.size(), 1u);
    EXPECT_EQ(record_.commands[0].first, WPARAM{IDCANCEL}) << "Escape in the edit";
    EXPECT_FALSE(droppedAfterEscape);
    EXPECT_FALSE(droppedAfterEnter);
}

// A modeless dialog takes Enter and Escape alike, from the loop that offers it its keys.
TEST_F(DialogTest, ModelessDialogSendsTheDefaultButtonAndCancel) {
    record_.endOnCommand = false;
    HWND hDlg = CreateDialog(TestInstance(), "DefaultDlg", owner_, TestDialogProc);
    created_.push_back(hDlg);
    // The template does not make the dialog visible, and it has to be shown before its controls
    // can be clicked and take keys.
    ShowWindow(hDlg, SW_SHOWNORMAL);
    drive::ClickToFocus(GetDlgItem(hDlg, 101));
    drive::PressKey(VK_RETURN);
    drive::PressKey(VK_ESCAPE);
    ASSERT_EQ(record_.commands.size(), 2u);
    // The commands must come in the order of the keys: the default button 120 for Enter, then
    // IDCANCEL for Escape, though no button had the focus.
    EXPECT_EQ(record_.commands[0].first, 120);
    EXPECT_EQ(record_.commands[1].first, WPARAM{IDCANCEL});
}

TEST_F(DialogTest, ClosingFromTheTitleBarIsCancel) {
    int16_t result = run("TestDlg", [&](HWND hDlg) { drive::CloseFromTitleBar(hDlg); });
    // The close box arrives as a command with IDCANCEL, so the procedure treats it like the Cancel
    // button and the result is 1002.
    EXPECT_EQ(result, IDCANCEL + 1000);
}

TEST_F(DialogTest, DriverEndsDialogsThatNoOneCloses) {
    record_.endOnCommand = false;
    // Nothing is queued for this dialog, and the script of the next one returns without closing
    // it. In both cases the driver has to end the dialog, and it keeps the names in that order.
    EXPECT_EQ(DialogBoxParam(TestInstance(), "EmptyDlg", owner_, TestDialogProc, 0), -1);
    EXPECT_EQ(run("TestDlg", [](HWND) {}), -1);
    EXPECT_EQ(drive::DialogsLeftOpen(), (std::vector<std::string>{"EmptyDlg", "TestDlg"}));
}

TEST_F(DialogTest, NestedMessageBoxInsideAScriptIsAnswered) {
    // The answer must be waiting before the box opens, because MessageBox does not return until it
    // has one.
    drive::QueueMessageBoxAnswer(IDNO);
    int16_t answer = 0;
    run("TestDlg", [&](HWND hDlg) {
        answer = MessageBox(hDlg, "Remove?", "Zenorama", MB_YESNO);
        EndDialog(hDlg, 0);
    });
    EXPECT_EQ(answer, IDNO);
    EXPECT_NE(drive::MessageBoxes().back().owner, 0);
}

TEST_F(DialogTest, ControlsArePlacedInDialogUnitsOfTheDialogFont) {
    HWND hDlg = CreateDialog(TestInstance(), "TestDlg", owner_, TestDialogProc);
    ASSERT_NE(hDlg, 0);
    created_.push_back(hDlg);
    // The two base units come packed in one LONG, the width in the low word and the height in the
    // high word.
    LONG base = GetDialogBaseUnits();
    int baseX = LOWORD(static_cast<DWORD>(base));
    int baseY = HIWORD(static_cast<DWORD>(base));
    // The base units are the dialog font's average letter width and its height.
    QWidget* edit = platform::WindowClientWidget(GetDlgItem(hDlg, 101));
    QFontMetrics metrics(edit->font());
    EXPECT_EQ(baseY, metrics.height());
    int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The average over 52 letters is rounded to the nearest pixel by adding half of 52 first: a
    // width of 390 gives 416 / 52 = 8, where plain division would give 7.
    EXPECT_EQ(baseX, (letters + 26) / 52);

    RECT expected{10, 20, 10 + 90, 20 + 60}; // the list box, in dialog units
    MapDialogRect(hDlg, &expected);
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height, both rounded to the nearest pixel. With a base width of 7, 10 units are 70 / 4 =
    // 17.5 pixels, and (70 + 2) / 4 gives 18.
    EXPECT_EQ(expected.left, (10 * baseX + 2) / 4);
    EXPECT_EQ(expected.top, (20 * baseY + 4) / 8);
    RECT list;
    GetWindowRect(GetDlgItem(hDlg, 102), &list);
    // GetWindowRect answers in screen coordinates, so the dialog's client origin is subtracted
    // before the list's place is compared with the template's.
    POINT origin{0, 0};
    ClientToScreen(hDlg, &origin);
    EXPECT_EQ(list.left - origin.x, expected.left);
    EXPECT_EQ(list.top - origin.y, expected.top);
    EXPECT_EQ(list.right - list.left, expected.right - expected.left);
    // Its height is the template's, shrunk to whole rows (no LBS_NOINTEGRALHEIGHT), as
    // its rows' area shows once the dialog is up.
    ShowWindow(hDlg, SW_SHOWNORMAL);
    platform::testing::ProcessMessages();
    const platform::testing::ListBoxLook look =
        platform::testing::LookAtListBox(GetDlgItem(hDlg, 102));
    // What the list has in height besides its rows: the border at top and bottom. It does not
    // shrink with the rows, so it is taken off before the rows are counted and added again
    // afterwards.
    const int frame = list.bottom - list.top - look.areaHeight;
    ASSERT_GT(look.rowHeight, 0);
    // The integer division drops the part of a row that does not fit. A template height of 100
    // with a frame of 2 and rows of 16 leaves 98, which holds 6 rows, so the list is 96 + 2 = 98
    // pixels high.
    EXPECT_EQ(list.bottom - list.top,
              frame + (expected.bottom - expected.top - frame) / look.rowHeight * look.rowHeight);
    // The template's size is the client area's.
    RECT client;
    GetClientRect(hDlg, &client);
    RECT size{0, 0, 170, 114};
    MapDialogRect(hDlg, &size);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);
    // A popup's position is taken from the owner's client area.
    RECT window;
    GetWindowRect(hDlg, &window);
    POINT ownerOrigin{0, 0};
    ClientToScreen(owner_, &ownerOrigin);
    RECT place{20, 20, 0, 0};
    MapDialogRect(hDlg, &place);
    // The dialog's outer corner, not its client area, is what stands at the template's position,
    // measured from the top left of the owner's client area.
    EXPECT_EQ(window.left, ownerOrigin.x + place.left);
    EXPECT_EQ(window.top, ownerOrigin.y + place.top);
}

TEST_F(DialogTest, ModelessDialogIsHiddenUnlessItsTemplateSaysVisible) {
    HWND hidden = CreateDialogParam(TestInstance(), "TestDlg", owner_, TestDialogProc, 99);
    ASSERT_NE(hidden, 0);
    created_.push_back(hidden);
    EXPECT_EQ(record_.initParam, 99);
    EXPECT_FALSE(IsWindowVisible(hidden));
    EXPECT_TRUE(IsWindowEnabled(owner_)) << "a modeless dialog leaves its owner alone";
}

TEST_F(DialogTest, ChildDialogLivesInTheParentsClientArea) {
    HWND bar = CreateDialog(TestInstance(), "BarDlg", owner_, TestDialogProc);
    ASSERT_NE(bar, 0);
    created_.push_back(bar);
    // Nobody called ShowWindow, so the visibility comes from the template.
    EXPECT_TRUE(IsWindowVisible(bar));
    EXPECT_TRUE(IsChild(owner_, bar));
    EXPECT_EQ(GetParent(bar), owner_);
    // As the info bar does: across the top at (-1, -1), 2048 pixels wide.
    RECT client;
    GetClientRect(bar, &client);
    // Two pixels are added to the height for the border above and below. The client height must
    // therefore stay as it was, while the width loses two of its 2048 pixels.
    MoveWindow(bar, -1, -1, 2048, static_cast<int16_t>(client.bottom + 2), FALSE);
    RECT window;
    GetWindowRect(bar, &window);
    POINT origin{0, 0};
    ClientToScreen(owner_, &origin);
    EXPECT_EQ(window.left - origin.x, -1);
    EXPECT_EQ(window.top - origin.y, -1);
    EXPECT_EQ(window.right - window.left, 2048);
    RECT inner;
    GetClientRect(bar, &inner);
    EXPECT_EQ(inner.right, 2046) << "a one-pixel border on each side";
    EXPECT_EQ(inner.bottom, client.bottom);
}

TEST_F(DialogTest, ChildDialogTabsWhenTheLoopOffersItsMessages) {
    HWND bar = CreateDialog(TestInstance(), "BarDlg", owner_, TestDialogProc);
    created_.push_back(bar);
    // A child dialog, too, gives the focus to its first tab stop when the procedure answers TRUE.
    // The Tabs below count from there.
    ASSERT_EQ(GetFocus(), GetDlgItem(bar, 101)) << "TRUE from WM_INITDIALOG";
    drive::PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), GetDlgItem(bar, 102));
    drive::PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), GetDlgItem(bar, 105));
    // Enter on the focused Place button presses it.
    drive::PressKey(VK_RETURN);
    ASSERT_FALSE(record_.commands.empty());
    EXPECT_EQ(record_.commands.back().first, 105);
}

// Shift+Tab as the X server delivers it to a busy program: the whole key stroke, Shift let
// go included, has come in before the loop handles the queued Tab, which must still go
// backwards.
TEST_F(DialogTest, ShiftTabGoesBackEvenWhenShiftIsUpBeforeTheLoopRuns) {
    HWND bar = CreateDialog(TestInstance(), "BarDlg", owner_, TestDialogProc);
    created_.push_back(bar);
    drive::PressKey(VK_TAB);
    ASSERT_EQ(GetFocus(), GetDlgItem(bar, 102));
    // The raw Qt events go straight to the focused widget, because PressKey would let the loop
    // handle them before Shift is released.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    // The modifiers as X reports them, from before each event: Qt turns the Shift key's
    // own into those after it.
    const std::tuple<QEvent::Type, int, Qt::KeyboardModifiers> stroke[] = {
        {QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier},
        {QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier},
        {QEvent::KeyRelease, Qt::Key_Backtab, Qt::ShiftModifier},
        {QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier},
    };
    // By the end of this loop Shift is up again. A queued Tab that asked for the state of Shift
    // only when it is handled would go forwards, from 102 to 105 instead of back to 101.
    for (const auto& [type, key, modifiers] : stroke) {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(focused, &event);
    }
    EXPECT_EQ(GetFocus(), GetDlgItem(bar, 102)) << "nothing happens until the loop runs";
    drive::ProcessMessages();
    EXPECT_EQ(GetFocus(), GetDlgItem(bar, 101));
}

// The program's own loop, as WINMAIN runs it: every message is offered to the bar first.
TEST_F(DialogTest, ChildDialogKeysGoThroughTheProgramsLoop) {
    HWND bar = CreateDialog(TestInstance(), "BarDlg", owner_, TestDialogProc);
    created_.push_back(bar);
    QWidget* edit = platform::WindowClientWidget(GetDlgItem(bar, 101));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(edit, &press);
    EXPECT_EQ(GetFocus(), GetDlgItem(bar, 101)) << "nothing happens until the loop runs";
    MSG msg;
    int offered = 0;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        ++offered;
        // IsDialogMessage answers TRUE when it has used the message itself. Such a message must
        // not be translated and dispatched as well, or the Tab would also reach the edit.
        if (!IsDialogMessage(bar, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    // One message in all: the dialog used up the Tab, so TranslateMessage was not called and no
    // character message followed it.
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(GetFocus(), GetDlgItem(bar, 102));
    // A message for a window outside the dialog is not the dialog's.
    MSG other{owner_, WM_KEYDOWN, VK_TAB, 1, 0, {0, 0}};
    EXPECT_FALSE(IsDialogMessage(bar, &other));
}

TEST_F(DialogTest, InvalidatingAControlAsksForItsColoursAgain) {
    record_.ctlBrush = CreateSolidBrush(RGB(10, 200, 30));
    HWND bar = CreateDialog(TestInstance(), "BarDlg", owner_, TestDialogProc);
    created_.push_back(bar);
    HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
    HBRUSH green = record_.ctlBrush;
    // The procedure answers with grey from now on, but the edit still has the colours it was given
    // with green until it asks again.
    record_.ctlBrush = grey;
    HWND edit = GetDlgItem(bar, 102);
    InvalidateRect(edit, nullptr, TRUE);
    // No messages are processed in between, so InvalidateRect itself must have asked the procedure
    // and changed the palette.
    EXPECT_EQ(platform::WindowClientWidget(edit)->palette().color(QPalette::Window),
              QColor(192, 192, 192));
    // The dialog goes before the brushes, because its procedure would still hand them out as long
    // as it can be asked for colours.
    DestroyWindow(bar);
    DeleteObject(green);
    DeleteObject(grey);
}

TEST_F(DialogTest, ControlColoursComeFromTheDialogProcedure) {
    record_.ctlBrush = CreateSolidBrush(RGB(10, 200, 30));
    HWND bar = CreateDialog(TestInstance(), "BarDlg", owner_, TestDialogProc);
    created_.push_back(bar);
    drive::ProcessMessages();
    // The dialog's own background, between the controls.
    EXPECT_EQ(drive::ClientPixel(bar, {300, 2}), RGB(10, 200, 30));
    QWidget* edit = platform::WindowClientWidget(GetDlgItem(bar, 102));
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(200, 100, 50));
    DestroyWindow(bar);
    DeleteObject(record_.ctlBrush);
}

} // namespace
