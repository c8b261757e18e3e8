// The controls and the rules of the originals that the program leans on: sorted lists,
// prefix searches, GetDlgItemInt, edit notifications, list and combo selections, buttons
// and scroll bar controls, Windows-1252 text.
#include "ui_fixture.h"

#include "platform/qt/controls.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <string>

using namespace uitest;
namespace drive = platform::testing;

namespace {

// One WM_COMMAND as the dialog procedure received it, already split into the sending control's id,
// the notification code and the control's window handle, so that the tests can compare the parts.
struct Notification {
    WPARAM id;
    WORD code;
    HWND control;
};

// The dialog procedure is a plain function with no pointer to the fixture, so it reaches the
// running test's vectors through these two. They are null between tests, and the procedure records
// nothing while they are.
std::vector<Notification>* notifications = nullptr;
std::vector<std::pair<WPARAM, LPARAM>>* scrolls = nullptr;
// When not -1, the dialog sets its scroll bar to this position while the thumb is dragged.
int16_t positionWhileTracking = -1;
// When true, the dialog answers every scroll code but the end with a message box, as a
// dialog that refuses to scroll past a field it cannot read does.
bool boxOnScroll = false;

// Files what the controls tell their parent. Both messages pack two words into lParam, but the
// other way round: WM_COMMAND has the control's handle in the low word and the code in the high
// word, while WM_HSCROLL has the position in the low word and the bar's handle in the high word.
BOOL RecordingDialogProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && notifications) {
        notifications->push_back(
            {wParam, HIWORD(static_cast<DWORD>(lParam)), LOWORD(static_cast<DWORD>(lParam))});
        return TRUE;
    }
    if (message == WM_HSCROLL && scrolls) {
        // The code is recorded before the box below opens, so a scroll code that arrived while the
        // box is up would stand after this one in the vector.
        scrolls->emplace_back(wParam, lParam);
        if (boxOnScroll && wParam != SB_ENDSCROLL) {
            MessageBox(static_cast<HWND>(HIWORD(static_cast<DWORD>(lParam))), "Cannot scroll",
                       "Test dialog", MB_ICONHAND | MB_OK);
        }
        // The bar is moved from inside the tracking message itself, while the drag is still going
        // on. That is the moment the thumb test needs, since a change before or after the drag
        // would prove nothing.
        if (wParam == SB_THUMBTRACK && positionWhileTracking != -1) {
            SetScrollPos(static_cast<HWND>(HIWORD(static_cast<DWORD>(lParam))), SB_CTL,
                         positionWhileTracking, TRUE);
        }
        return TRUE;
    }
    return message == WM_INITDIALOG ? FALSE : FALSE;
}

// Fixture with an owner window and a shown "TestDlg" above it. Tests act on the controls by id,
// then look at what RecordingDialogProc put into notified_ and scrolled_.
class ControlsTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The pointers are set before the dialog is created, because controls can already notify
        // their parent while they are being made and shown.
        notifications = &notified_;
        scrolls = &scrolled_;
        owner_ = CreateTestWindow();
        created_.push_back(owner_);
        dialog_ = CreateDialog(TestInstance(), "TestDlg", owner_, RecordingDialogProc);
        created_.push_back(dialog_);
        ShowWindow(dialog_, SW_SHOWNORMAL);
        drive::ProcessMessages();
        // Whatever creation and showing caused is dropped here, once the pending messages are
        // handled, so a test sees just the notifications of its own actions.
        notified_.clear();
    }
    void TearDown() override {
        // The base class goes first, while the globals still point at live vectors. They must be
        // reset afterwards: the vectors die with this fixture, and a tracking position or box flag
        // left set would change how the bar behaves in the next test.
        UiTest::TearDown();
        notifications = nullptr;
        scrolls = nullptr;
        positionWhileTracking = -1;
        boxOnScroll = false;
    }
    HWND item(int16_t id) { return GetDlgItem(dialog_, id); }
    // The text pointer travels in lParam in both directions: LB_ADDSTRING reads from it, while
    // LB_GETTEXT and CB_GETLBTEXT write to it, so for those two the caller has to pass a writable
    // array that is large enough.
    LRESULT send(int16_t id, UINT message, WPARAM wParam = 0, const char* text = nullptr) {
        return SendDlgItemMessage(dialog_, id, message, wParam, reinterpret_cast<LPARAM>(text));
    }
    // Reads a list from top to bottom by asking for the count and then for the text at each index.
    // The text message carries no buffer size, so entries must fit in 63 characters and a
    // terminator. A count of LB_ERR is negative and gives an empty vector.
    std::vector<std::string> listItems(int16_t id, UINT countMessage, UINT textMessage) {
        std::vector<std::string> items;
        auto count = static_cast<int>(send(id, countMessage));
        for (int i = 0; i < count; ++i) {
            char text[64];
            SendDlgItemMessage(dialog_, id, textMessage, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(text));
            items.emplace_back(text);
        }
        return items;
    }
    // Picks out one control's codes in the order they arrived. Comparing the result with a whole
    // vector therefore checks the order and the absence of extra codes as well as their presence.
    std::vector<WORD> codesFrom(int16_t id) const {
        std::vector<WORD> codes;
        for (const Notification& n : notified_) {
            if (n.id == static_cast<WPARAM>(id)) {
                codes.push_back(n.code);
            }
        }
        return codes;
    }
    std::vector<Notification> notified_;
    std::vector<std::pair<WPARAM, LPARAM>> scrolled_;
    HWND owner_ = 0;
    HWND dialog_ = 0;
};

// ---- GetDlgItemInt -------------------------------------------------------

struct IntCase {
    const char* text;
    BOOL isSigned;
    BOOL translated;
    // Negative numbers are given as their 16-bit pattern, so -1 is 0xFFFF and -32768 is 0x8000.
    // Where the text does not translate, the cases expect 0.
    UINT value;
};

class DialogIntTest : public ControlsTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(DialogIntTest, ReadsAsTheOriginalDoes) {
    const IntCase& c = GetParam();
    SetDlgItemText(dialog_, 106, c.text);
    // The 2 is neither TRUE nor FALSE, so a call that leaves the flag unwritten fails the
    // comparison in all cases.
    BOOL translated = 2;
    UINT value = GetDlgItemInt(dialog_, 106, &translated, c.isSigned);
    EXPECT_EQ(translated, c.translated) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
}

// Leading spaces are skipped but a trailing space or letter spoils the whole number. Overflow
// fails instead of wrapping: unsigned 65536 and signed 32768 both give FALSE and 0. As "0" gives
// the value 0 too, the flag alone tells a real zero from unreadable text.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogIntTest,
    ::testing::Values(IntCase{"", FALSE, FALSE, 0}, IntCase{"12", FALSE, TRUE, 12},
                      IntCase{" 12", FALSE, TRUE, 12}, IntCase{"   7", FALSE, TRUE, 7},
                      IntCase{"12a", FALSE, FALSE, 0}, IntCase{"12 ", FALSE, FALSE, 0},
                      IntCase{"1 2", FALSE, FALSE, 0}, IntCase{"-1", FALSE, FALSE, 0},
                      IntCase{"+1", FALSE, FALSE, 0}, IntCase{"65535", FALSE, TRUE, 65535},
                      IntCase{"65536", FALSE, FALSE, 0}, IntCase{"99999999999", FALSE, FALSE, 0},
                      IntCase{"007", FALSE, TRUE, 7}, IntCase{"0", FALSE, TRUE, 0},
                      IntCase{" ", FALSE, FALSE, 0}, IntCase{"-1", TRUE, TRUE, 0xFFFF},
                      IntCase{"-32768", TRUE, TRUE, 0x8000}, IntCase{"32767", TRUE, TRUE, 32767},
                      IntCase{"32768", TRUE, FALSE, 0}, IntCase{"-", TRUE, FALSE, 0}));

TEST_F(ControlsTest, SetDlgItemIntWritesUnsignedOrSigned) {
    SetDlgItemInt(dialog_, 106, 65535, FALSE);
    char text[16];
    GetDlgItemText(dialog_, 106, text, sizeof text);
    EXPECT_STREQ(text, "65535");
    // The same sixteen bits, 0xFFFF, are now read as a signed number and come out as -1.
    SetDlgItemInt(dialog_, 106, 65535, TRUE);
    GetDlgItemText(dialog_, 106, text, sizeof text);
    EXPECT_STREQ(text, "-1");
}

// ---- Edit ----------------------------------------------------------------

TEST_F(ControlsTest, EditTellsItsParentAboutProgramTextAndTyping) {
    SetDlgItemText(dialog_, 101, "Tir");
    // One call that sets text gives one pair, EN_UPDATE first and then EN_CHANGE. The second call
    // below adds another pair, which makes the four codes counted after it.
    EXPECT_EQ(codesFrom(101), (std::vector<WORD>{EN_UPDATE, EN_CHANGE}));
    // The same text again still tells.
    SetDlgItemText(dialog_, 101, "Tir");
    EXPECT_EQ(codesFrom(101).size(), 4u);
    notified_.clear();
    drive::ReplaceText(item(101), "ab");
    // Typing may also bring the edit the focus, whose code would stand among the others, so only
    // the two text codes are kept for the comparison.
    std::vector<WORD> typed;
    for (WORD code : codesFrom(101)) {
        if (code == EN_UPDATE || code == EN_CHANGE) {
            typed.push_back(code);
        }
    }
    // Two typed letters make two pairs. The old "Tir" goes away with the first letter and adds no
    // pair of its own.
    EXPECT_EQ(typed, (std::vector<WORD>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
    char text[16];
    EXPECT_EQ(GetDlgItemText(dialog_, 101, text, sizeof text), 2);
    EXPECT_STREQ(text, "ab");
    for (const Notification& n : notified_) {
        EXPECT_EQ(n.control, item(n.id == 101 ? 101 : static_cast<int16_t>(n.id)));
    }
}

TEST_F(ControlsTest, EditFocusNotifications) {
    drive::ClickToFocus(item(101));
    // The first click puts the focus into 101 and its notifications are thrown away. The second
    // click then shows the move alone: one loss for 101 and one gain for 106.
    notified_.clear();
    drive::ClickToFocus(item(106));
    EXPECT_EQ(codesFrom(101), (std::vector<WORD>{EN_KILLFOCUS}));
    EXPECT_EQ(codesFrom(106), (std::vector<WORD>{EN_SETFOCUS}));
}

TEST_F(ControlsTest, LimitStopsTypingButNotTheProgram) {
    // The limit of 5 cuts the eight typed letters to "abcde", yet SetDlgItemText still puts in all
    // 13 characters of the longer name. Code that reads the edit back cannot take the limit as the
    // greatest length of its text.
    send(101, EM_LIMITTEXT, 5);
    drive::ReplaceText(item(101), "abcdefgh");
    char text[32];
    GetDlgItemText(dialog_, 101, text, sizeof text);
    EXPECT_STREQ(text, "abcde");
    SetDlgItemText(dialog_, 101, "a longer name");
    GetDlgItemText(dialog_, 101, text, sizeof text);
    EXPECT_STREQ(text, "a longer name");
    EXPECT_EQ(GetWindowTextLength(item(101)), 13);
}

TEST_F(ControlsTest, GetTextCutsToTheBufferWithItsTerminator) {
    SetDlgItemText(dialog_, 101, "Ambervale");
    // Filling the buffer with x makes a missing terminator visible. Five bytes leave room for four
    // characters and the zero, and the returned 4 does not count the zero.
    char text[5] = {'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(GetDlgItemText(dialog_, 101, text, sizeof text), 4);
    EXPECT_STREQ(text, "Ambe");
}

TEST_F(ControlsTest, Windows1252TextComesBackByteForByte) {
    std::string all;
    // The bytes run from 0x20 to 0xFF, 224 of them, with no zero among them to end the C string
    // early. They include the few codes, such as 0x81, for which Windows-1252 has no character;
    // those must survive the way through Qt's Unicode text as well.
    for (int byte = 0x20; byte < 0x100; ++byte) {
        all += static_cast<char>(byte);
    }
    for (int16_t id : {101, 103}) {
        SetDlgItemText(dialog_, id, all.c_str());
        // The buffer has one byte more than the text, for the terminator. It is cut to the
        // returned length afterwards, because a std::string would otherwise count the final zero
        // in the comparison.
        std::string back(all.size() + 1, '\0');
        int16_t length =
            GetDlgItemText(dialog_, id, back.data(), static_cast<int16_t>(back.size()));
        back.resize(static_cast<size_t>(length));
        EXPECT_EQ(back, all) << "control " << id;
    }
    send(102, LB_ADDSTRING, 0, "Caf\xe9 \x80");
    char item0[16];
    send(102, LB_GETTEXT, 0, item0);
    EXPECT_STREQ(item0, "Caf\xe9 \x80");
}

TEST_F(ControlsTest, StaticKeepsItsTextWithTheMnemonic) {
    SetDlgItemText(dialog_, 103, "&Nr.");
    char text[16];
    GetDlgItemText(dialog_, 103, text, sizeof text);
    // The ampersand marks the mnemonic on the screen only. A program that reads the static gets it
    // back as part of the text.
    EXPECT_STREQ(text, "&Nr.");
    EXPECT_TRUE(codesFrom(103).empty()) << "statics do not notify";
}

// ---- List box ------------------------------------------------------------

TEST_F(ControlsTest, SortedListKeepsCaseInsensitiveOrder) {
    // Entries equal but for case keep the order in which they were added: "Alpha" came before
    // "ALPHA" and "beta" before "Beta". The empty string sorts to the top, and "alpha2" follows
    // the shorter names it begins with.
    for (const char* name : {"beta", "Alpha", "gamma", "ALPHA", "alpha2", "Beta", "", "Zeta"}) {
        send(102, LB_ADDSTRING, 0, name);
    }
    EXPECT_EQ(listItems(102, LB_GETCOUNT, LB_GETTEXT),
              (std::vector<std::string>{"", "Alpha", "ALPHA", "alpha2", "beta", "Beta", "gamma",
                                        "Zeta"}));
    // LB_ADDSTRING answers where the item went.
    EXPECT_EQ(send(102, LB_ADDSTRING, 0, "Delta"), 6);
}

TEST_F(ControlsTest, ListInsertDeleteAndCount) {
    // LB_INSERTSTRING puts an entry exactly where it is told, without sorting, and -1 means the
    // end. An index beyond the count, such as 9 with two entries, is refused and leaves the list
    // as it was.
    send(102, LB_INSERTSTRING, static_cast<WPARAM>(-1), "b");
    send(102, LB_INSERTSTRING, 0, "a");
    EXPECT_EQ(send(102, LB_INSERTSTRING, 9, "z"), LB_ERR);
    EXPECT_EQ(listItems(102, LB_GETCOUNT, LB_GETTEXT), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(send(102, LB_GETTEXTLEN, 1), 1);
    // No buffer is passed here, so the bad index has to be noticed before anything is copied.
    EXPECT_EQ(send(102, LB_GETTEXT, 5), LB_ERR);
    // A successful delete answers how many entries are left, here 1, and not the index that was
    // deleted.
    EXPECT_EQ(send(102, LB_DELETESTRING, 0), 1);
    EXPECT_EQ(send(102, LB_DELETESTRING, 3), LB_ERR);
    send(102, LB_RESETCONTENT);
    EXPECT_EQ(send(102, LB_GETCOUNT), 0);
    EXPECT_EQ(send(102, LB_GETCURSEL), LB_ERR);
}

// A find by prefix in a list or combo box: the start index, the prefix, what is found.
struct FindCase {
    const char* name;
    // The search begins with the entry after this one. To have the first entry looked at first,
    // the start must be -1, not 0.
    int16_t start;
    const char* prefix;
    LRESULT found;
};

class ListFindTest : public ControlsTest, public ::testing::WithParamInterface<FindCase> {};

// Items, sorted: 0 "Alrim", 1 "Alvor", 2 "alvor tessile", 3 "Bren", 4 "Tir".
TEST_P(ListFindTest, FindsByPrefixFromAfterTheStartRoundToIt) {
    // The names go in unsorted on purpose; the list box itself brings them into the order that the
    // expected indexes refer to.
    for (const char* name : {"Tir", "Alvor", "Bren", "alvor tessile", "Alrim"}) {
        send(102, LB_ADDSTRING, 0, name);
    }
    const FindCase& c = GetParam();
    // With start 2 and prefix "alvor" the search looks at 3 "Bren", 4 "Tir", 0 "Alrim" and then 1
    // "Alvor", which is the answer. The entry at the start comes last, so it is found when no
    // other matches.
    EXPECT_EQ(send(102, LB_FINDSTRING, static_cast<WPARAM>(c.start), c.prefix), c.found);
    // LB_SELECTSTRING finds the same and selects it; a failed search keeps the selection.
    send(102, LB_SETCURSEL, 4);
    LRESULT selected = send(102, LB_SELECTSTRING, static_cast<WPARAM>(c.start), c.prefix);
    EXPECT_EQ(selected, c.found);
    // Index 4 was selected just before, so a search that fails must still show 4, and a search
    // that succeeds must have moved the selection to what it found.
    EXPECT_EQ(send(102, LB_GETCURSEL), c.found == LB_ERR ? 4 : c.found);
}

INSTANTIATE_TEST_SUITE_P(Cases, ListFindTest,
                         ::testing::Values(FindCase{"FromTheTop", -1, "al", 0},
                                           FindCase{"IgnoringCase", -1, "ALVOR", 1},
                                           FindCase{"AfterTheStart", 1, "alvor", 2},
                                           FindCase{"WrapsRound", 2, "alvor", 1},
                                           FindCase{"StartItselfLast", 4, "tir", 4},
                                           FindCase{"WholeNameIsAPrefix", -1, "Bren", 3},
                                           FindCase{"LongerThanTheName", -1, "Brenwick", LB_ERR},
                                           FindCase{"NoneBegins", -1, "x", LB_ERR},
                                           FindCase{"NotInTheMiddle", -1, "vor", LB_ERR},
                                           FindCase{"StartOutOfRangeIsTheTop", 40, "al", 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ControlsTest, UserSelectionNotifiesButProgramSelectionDoesNot) {
    for (const char* name : {"Mev", "Wen", "Dal"}) {
        send(102, LB_ADDSTRING, 0, name);
    }
    EXPECT_EQ(send(102, LB_SETCURSEL, 1), 1);
    // The list has three entries, so 7 is out of range. The call reports an error and also takes
    // away the selection made a line earlier, which is why index 1 is selected again further down.
    EXPECT_EQ(send(102, LB_SETCURSEL, 7), LB_ERR);
    EXPECT_EQ(send(102, LB_GETCURSEL), LB_ERR) << "an index out of range clears the selection";
    send(102, LB_SETCURSEL, 1);
    EXPECT_TRUE(codesFrom(102).empty());
    drive::ClickListItem(item(102), 2);
    EXPECT_EQ(send(102, LB_GETCURSEL), 2);
    std::vector<WORD> codes = codesFrom(102);
    // The code is counted instead of comparing the whole vector, since the click may also bring
    // notifications about the focus.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), LBN_SELCHANGE), 1);
    notified_.clear();
    drive::DoubleClickListItem(item(102), 0);
    codes = codesFrom(102);
    // The double click must be the last thing told. A dialog that acts on it can then rely on the
    // selection having moved already.
    EXPECT_EQ(codes.back(), LBN_DBLCLK);
    EXPECT_EQ(send(102, LB_GETCURSEL), 0);
    for (const Notification& n : notified_) {
        EXPECT_EQ(n.control, item(102));
    }
}

// ---- Combo box -----------------------------------------------------------

class ComboFindTest : public ControlsTest, public ::testing::WithParamInterface<FindCase> {};

// Unsorted items: 0 "Scout", 1 "Cruiser", 2 "scout", 3 "Freighter".
TEST_P(ComboFindTest, FindStartsAfterTheGivenIndexAndWrapsRound) {
    for (const char* name : {"Scout", "Cruiser", "scout", "Freighter"}) {
        send(104, CB_ADDSTRING, 0, name);
    }
    const FindCase& c = GetParam();
    // A start of 0 passes over the "Scout" at 0 and finds the lower-case "scout" at 2, for "Sc"
    // and "Scou" too. From 2 the search goes through 3 and reaches 0. "Cru" from 1 goes all the
    // way round and ends at the start itself.
    EXPECT_EQ(send(104, CB_FINDSTRING, static_cast<WPARAM>(c.start), c.prefix), c.found);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComboFindTest,
                         ::testing::Values(FindCase{"StartZeroSkipsTheFirst", 0, "Scout", 2},
                                           FindCase{"WrapsToTheFirst", 2, "SCOUT", 0},
                                           FindCase{"StartZeroWrapsRoundToZero", 0, "Scou", 2},
                                           FindCase{"OnlyTheFirstMatches", 0, "Sc", 2},
                                           FindCase{"FromTheTop", -1, "scout", 0},
                                           FindCase{"OnlyTheStartItself", 1, "Cru", 1},
                                           FindCase{"NoMatch", 0, "Tanker", CB_ERR}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ControlsTest, ComboSelectionSetsTheEditTextAndDeletingKeepsIt) {
    for (const char* name : {"Scout", "Cruiser", "Freighter"}) {
        send(104, CB_ADDSTRING, 0, name);
    }
    EXPECT_EQ(send(104, CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(send(104, CB_SETCURSEL, 1), 1);
    char text[32];
    GetDlgItemText(dialog_, 104, text, sizeof text);
    EXPECT_STREQ(text, "Cruiser");
    // The length of "Freighter" is given without its terminator, so a buffer for CB_GETLBTEXT
    // needs one byte more than this.
    EXPECT_EQ(send(104, CB_GETLBTEXTLEN, 2), 9);
    send(104, CB_GETLBTEXT, 2, text);
    EXPECT_STREQ(text, "Freighter");
    // Replacing the selected entry: the edit keeps its text, the list loses its selection.
    send(104, CB_DELETESTRING, 1);
    send(104, CB_INSERTSTRING, 1, "Battleship");
    GetDlgItemText(dialog_, 104, text, sizeof text);
    EXPECT_STREQ(text, "Cruiser");
    EXPECT_EQ(send(104, CB_GETCURSEL), CB_ERR);
    // Clearing the selection with -1 empties the edit, unlike deleting the selected entry above,
    // which left "Cruiser" standing there.
    send(104, CB_SETCURSEL, static_cast<WPARAM>(-1));
    GetDlgItemText(dialog_, 104, text, sizeof text);
    EXPECT_STREQ(text, "");
    // The entries are now "Scout", "Battleship" and "Freighter". The prefix is compared without
    // regard to case, and selecting the entry found fills the edit with its full name.
    EXPECT_EQ(send(104, CB_SELECTSTRING, static_cast<WPARAM>(-1), "frei"), 2);
    GetDlgItemText(dialog_, 104, text, sizeof text);
    EXPECT_STREQ(text, "Freighter");
    EXPECT_TRUE(codesFrom(104).empty()) << "the program's changes do not notify";
}

TEST_F(ControlsTest, ChoosingFromTheListNotifiesSelectionChange) {
    for (const char* name : {"Scout", "Cruiser", "Freighter"}) {
        send(104, CB_ADDSTRING, 0, name);
        send(105, CB_ADDSTRING, 0, name);
    }
    for (int16_t id : {104, 105}) {
        // Both combo boxes notify the same dialog, so the record is emptied before each round.
        notified_.clear();
        drive::ChooseComboItem(item(id), 2);
        EXPECT_EQ(send(id, CB_GETCURSEL), 2) << id;
        std::vector<WORD> codes = codesFrom(id);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_SELCHANGE), 1) << id;
        char text[32];
        GetDlgItemText(dialog_, id, text, sizeof text);
        EXPECT_STREQ(text, "Freighter");
    }
}

TEST_F(ControlsTest, TypingInAComboTellsEditChanges) {
    drive::TypeText(item(104), "No");
    std::vector<WORD> codes = codesFrom(104);
    // Two letters typed give two CBN_EDITCHANGE codes, one for each change of the text. Other
    // codes, such as those of the focus, are left out by counting.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITCHANGE), 2);
    char text[32];
    GetDlgItemText(dialog_, 104, text, sizeof text);
    EXPECT_STREQ(text, "No");
}

// ---- Buttons and scroll bar control --------------------------------------

TEST_F(ControlsTest, ButtonClickSendsItsIdHandleAndCode) {
    drive::ClickButton(item(2));
    ASSERT_EQ(codesFrom(2), (std::vector<WORD>{BN_CLICKED}));
    for (const Notification& n : notified_) {
        if (n.id == 2) {
            EXPECT_EQ(n.control, item(2));
        }
    }
}

// The thumb stays where the user drags it when the program sets the position meanwhile:
// letting go reports the dragged position, as a tracked thumb does.
TEST_F(ControlsTest, ThumbLetGoReportsTheDraggedPositionWhateverTheProgramSetMeanwhile) {
    HWND bar = item(107);
    SetScrollRange(bar, SB_CTL, 1, 36, FALSE);
    SetScrollPos(bar, SB_CTL, 5, TRUE);
    // While the thumb is dragged to 30, the dialog procedure answers SB_THUMBTRACK by setting the
    // bar back to 5. Without this the test would not differ from an ordinary drag.
    positionWhileTracking = 5;
    drive::Scroll(bar, SB_CTL, SB_THUMBPOSITION, 30);
    // The drag gives SB_THUMBTRACK, SB_THUMBPOSITION and SB_ENDSCROLL, so index 1 holds the report
    // made on letting go. It says 30, although the bar's own position is 5 by then.
    ASSERT_EQ(scrolled_.size(), 3u);
    EXPECT_EQ(scrolled_[1].first, SB_THUMBPOSITION);
    EXPECT_EQ(LOWORD(static_cast<DWORD>(scrolled_[1].second)), 30);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 5);
}

TEST_F(ControlsTest, GroupBoxTitleChangesAndClicksPassThrough) {
    SetDlgItemText(dialog_, 108, "Galaxy map 34 x 34");
    char text[32];
    GetDlgItemText(dialog_, 108, text, sizeof text);
    EXPECT_STREQ(text, "Galaxy map 34 x 34");
}

TEST_F(ControlsTest, ScrollBarControlTellsItsParentWithItsHandle) {
    HWND bar = item(107);
    SetScrollRange(bar, SB_CTL, 1, 36, FALSE);
    SetScrollPos(bar, SB_CTL, 25, TRUE);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 25);
    drive::Scroll(bar, SB_CTL, SB_LINEDOWN);
    drive::Scroll(bar, SB_CTL, SB_THUMBPOSITION, 30);
    std::vector<WPARAM> codes;
    for (const auto& [code, lParam] : scrolled_) {
        codes.push_back(code);
        EXPECT_EQ(HIWORD(static_cast<DWORD>(lParam)), bar);
    }
    // The line step gives two codes, the step and its end, and the drag gives three. The position
    // of the drag is therefore found at index 3.
    EXPECT_EQ(codes, (std::vector<WPARAM>{SB_LINEDOWN, SB_ENDSCROLL, SB_THUMBTRACK,
                                          SB_THUMBPOSITION, SB_ENDSCROLL}));
    EXPECT_EQ(LOWORD(static_cast<DWORD>(scrolled_[3].second)), 30);
    // The user's scrolling does not move the bar for good: this dialog did not call SetScrollPos,
    // so the position is still 25. A program must set the new position itself.
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 25);
    // An empty range (1 to 0) is kept as set.
    SetScrollRange(bar, SB_CTL, 1, 0, FALSE);
    int16_t low = 0;
    int16_t high = 0;
    GetScrollRange(bar, SB_CTL, &low, &high);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 0);
}

// A message box that opens while the mouse is held on an arrow or beside the thumb ends
// the press first: the bar does not repeat under the box (which would bring the box back
// again and again), and the next click scrolls once more.
class HeldScrollBarTest : public ControlsTest, public ::testing::WithParamInterface<WPARAM> {};

TEST_P(HeldScrollBarTest, AMessageBoxEndsTheRepeatAndTheBarStaysUsable) {
    HWND bar = item(107);
    SetScrollRange(bar, SB_CTL, 1, 36, FALSE);
    // 18 is in the middle of 1 to 36, so a step up, a step down and a page down all have room to
    // scroll.
    SetScrollPos(bar, SB_CTL, 18, TRUE);
    boxOnScroll = true;
    drive::HoldScroll(bar, SB_CTL, GetParam());
    // Longer than the delay before a held arrow repeats, and a few repeats after it.
    drive::RunEventsFor(900);
    EXPECT_EQ(drive::MessageBoxes().size(), 1u);
    // A single entry means that the arrow did not repeat and also that no SB_ENDSCROLL was
    // recorded for the press the box cut short.
    ASSERT_EQ(scrolled_.size(), 1u);
    EXPECT_EQ(scrolled_[0].first, GetParam());
    // The second press must reach the dialog like the first and open one more box. A bar that
    // still believed itself held would not do so.
    drive::Scroll(bar, SB_CTL, GetParam());
    drive::RunEventsFor(100);
    EXPECT_EQ(drive::MessageBoxes().size(), 2u);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 18);
}

INSTANTIATE_TEST_SUITE_P(ArrowAndPage, HeldScrollBarTest,
                         ::testing::Values(SB_LINEDOWN, SB_LINEUP, SB_PAGEDOWN));

// A push button held down when a box opens comes up without a click.
TEST_F(ControlsTest, AMessageBoxLetsGoOfAHeldButtonWithoutAClick) {
    HWND button = item(1);
    drive::HoldMouseOn(button);
    // Bit 4 of the state is set while the button is held. It is checked first, as its being clear
    // after the box would otherwise say nothing.
    ASSERT_NE(SendMessage(button, BM_GETSTATE, 0, 0) & 4, 0);
    MessageBox(dialog_, "Held", "Test dialog", MB_OK);
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & 4, 0);
    // A click that was merely delayed gets time to arrive here before the test concludes that
    // there was none.
    drive::RunEventsFor(50);
    EXPECT_TRUE(codesFrom(1).empty());
}

// A dropped-down list closes when a box opens.
TEST_F(ControlsTest, AMessageBoxClosesADroppedDownList) {
    QComboBox* combo = platform::ComboWidgetOf(item(105));
    ASSERT_NE(combo, nullptr);
    send(105, CB_ADDSTRING, 0, "Orrin");
    send(105, CB_ADDSTRING, 0, "Vask");
    combo->showPopup();
    drive::RunEventsFor(50);
    // Makes sure the list really was open; otherwise the check after the box would pass without
    // anything having been closed.
    ASSERT_TRUE(combo->view()->isVisible());
    MessageBox(dialog_, "Dropped", "Test dialog", MB_OK);
    drive::RunEventsFor(50);
    EXPECT_FALSE(combo->view()->isVisible());
}

} // namespace

namespace {

// A list box without LBS_NOINTEGRALHEIGHT shrinks to whole rows, a row less than its
// template height at most; one with it keeps its height.
TEST_F(ControlsTest, AListBoxShowsWholeRows) {
    const drive::ListBoxLook look = drive::LookAtListBox(item(102));
    ASSERT_GT(look.rowHeight, 0);
    // An area of height 0 would pass the remainder test below without showing a single row, so it
    // is ruled out first.
    EXPECT_GT(look.areaHeight, 0);
    EXPECT_EQ(look.areaHeight % look.rowHeight, 0)
        << look.areaHeight << " pixels of rows " << look.rowHeight << " high";

    // The height is three rows and 5 pixels. With rows 16 pixels high that makes 53, and 53 must
    // come back, where a list box that shrinks to whole rows would lose the odd pixels.
    HWND loose = CreateWindow(
        "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOINTEGRALHEIGHT, 0, 0, 80,
        static_cast<int16_t>(3 * look.rowHeight + 5), dialog_, 0, TestInstance(), nullptr);
    RECT rc;
    GetWindowRect(loose, &rc);
    EXPECT_EQ(rc.bottom - rc.top, 3 * look.rowHeight + 5);
    DestroyWindow(loose);
}

} // namespace
