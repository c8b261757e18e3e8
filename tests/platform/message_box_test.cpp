// Message boxes, beeps and cursors.
#include "ui_fixture.h"

using namespace uitest;
namespace drive = platform::testing;

namespace {

class MessageBoxTest : public UiTest {};

TEST_F(MessageBoxTest, QueuedAnswerIsReturnedAndTheBoxRecorded) {
    // The answer has to be queued before the call, because MessageBox takes it while it runs and
    // returns it as its own result.
    drive::QueueMessageBoxAnswer(IDCANCEL);
    EXPECT_EQ(MessageBox(0, "dChecksum must be 0!\nCorrect checksum?", "Zenorama",
                         MB_OKCANCEL | MB_ICONEXCLAMATION),
              IDCANCEL);
    // An assertion that stops the test, because the next line indexes element 0. The count of
    // exactly 1 also relies on UiTest::SetUp clearing the records that earlier tests left.
    ASSERT_EQ(drive::MessageBoxes().size(), 1u);
    const drive::MessageBoxRecord& box = drive::MessageBoxes()[0];
    EXPECT_EQ(box.text, "dChecksum must be 0!\nCorrect checksum?");
    EXPECT_EQ(box.caption, "Zenorama");
    EXPECT_EQ(box.flags, MB_OKCANCEL | MB_ICONEXCLAMATION);
    EXPECT_EQ(box.result, IDCANCEL);
    // The box has used up its answer; one left in the queue would still be waiting when the next
    // box opens.
    EXPECT_EQ(drive::PendingMessageBoxAnswers(), 0u);
}

TEST_F(MessageBoxTest, NoCaptionShowsTheDefaultCaption) {
    drive::QueueMessageBoxAnswer(IDOK);
    MessageBox(0, "Invalid Coordinates", nullptr, MB_OK | MB_ICONHAND);
    EXPECT_EQ(drive::MessageBoxes().back().caption, "Error");
}

// A flag combination and the button id expected from a box for which no answer or key was queued.
struct Unanswered {
    UINT type;
    int16_t result;
};

class UnansweredBoxTest : public UiTest, public ::testing::WithParamInterface<Unanswered> {};

TEST_P(UnansweredBoxTest, TakesItsDefaultButtonOffscreen) {
    EXPECT_EQ(MessageBox(0, "text", "caption", GetParam().type), GetParam().result);
    EXPECT_EQ(drive::MessageBoxes().back().result, GetParam().result);
}

// The expected id follows the default button: without a MB_DEFBUTTON flag it is the first, so
// MB_YESNO gives IDYES. MB_DEFBUTTON2 moves it to the second button, IDNO, and MB_DEFBUTTON3 in a
// Yes/No/Cancel box to the third, IDCANCEL. Icon and modality flags leave the result alone.
INSTANTIATE_TEST_SUITE_P(Cases, UnansweredBoxTest,
                         ::testing::Values(Unanswered{MB_OK, IDOK},
                                           Unanswered{MB_OKCANCEL | MB_ICONEXCLAMATION, IDOK},
                                           Unanswered{MB_YESNO, IDYES},
                                           Unanswered{MB_YESNO | MB_DEFBUTTON2, IDNO},
                                           Unanswered{MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
                                           Unanswered{MB_RETRYCANCEL | MB_SYSTEMMODAL, IDRETRY}));

// A flag combination, the key pressed in the box and the button id that key must produce.
struct KeyAnswer {
    UINT type;
    WPARAM key;
    int16_t result;
};

class ShownBoxTest : public UiTest, public ::testing::WithParamInterface<KeyAnswer> {};

// The real QMessageBox, answered from the keyboard.
TEST_P(ShownBoxTest, KeysPressTheButtonsOfTheShownBox) {
    HWND owner = CreateTestWindow();
    created_.push_back(owner);
    // Queued before the box opens, since MessageBox does not return until it has been answered.
    drive::QueueMessageBoxKey(GetParam().key);
    EXPECT_EQ(
        MessageBox(owner, "Line one\nLine two", "Galaxy map of QUORVEX v3.0", GetParam().type),
        GetParam().result);
}

// These six cases run through both ShownBoxTest tests. Escape gives IDCANCEL where there is a
// Cancel button, IDNO in a Yes/No box and IDOK where OK is the sole button. Return presses the
// default button, so MB_DEFBUTTON2 turns the Yes/No result from IDYES into IDNO.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownBoxTest,
    ::testing::Values(KeyAnswer{MB_OKCANCEL, VK_ESCAPE, IDCANCEL},
                      KeyAnswer{MB_YESNO, VK_ESCAPE, IDNO}, KeyAnswer{MB_OK, VK_ESCAPE, IDOK},
                      KeyAnswer{MB_OKCANCEL, VK_RETURN, IDOK},
                      KeyAnswer{MB_YESNO | MB_ICONEXCLAMATION, VK_RETURN, IDYES},
                      KeyAnswer{MB_YESNO | MB_DEFBUTTON2, VK_RETURN, IDNO}));

// The box gives the keyboard back to its owner when it closes, so that the menu keys
// and typing go on in the window the user was working in.
TEST_P(ShownBoxTest, OwnerHasTheFocusAgainAfterTheBox) {
    HWND owner = CreateTestWindow();
    created_.push_back(owner);
    HWND edit = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 80, 20, owner,
                             static_cast<HMENU>(101), TestInstance(), nullptr);
    ASSERT_NE(edit, 0);
    drive::ClickToFocus(edit);
    // Makes sure the edit control really had the focus beforehand; otherwise the last check would
    // not show that the box gave it back.
    ASSERT_EQ(GetFocus(), edit);
    drive::QueueMessageBoxKey(GetParam().key);
    MessageBox(owner, "text", "caption", GetParam().type);
    // Lets messages still pending after the box closed be handled before the focus is read.
    drive::ProcessMessages();
    EXPECT_EQ(GetFocus(), edit);
}

TEST_F(MessageBoxTest, BeepsAreCounted) {
    // The test compares with the count at its start, so beeps made earlier do not matter.
    int before = drive::BeepCount();
    MessageBeep(0);
    MessageBeep(MB_ICONEXCLAMATION);
    EXPECT_EQ(drive::BeepCount(), before + 2);
}

class CursorTest : public UiTest {};

TEST_F(CursorTest, StockCursorsAreSharedAndNamedOnesComeFromTheResources) {
    HCURSOR wait = LoadCursor(0, IDC_WAIT);
    ASSERT_NE(wait, 0);
    EXPECT_EQ(LoadCursor(0, IDC_WAIT), wait);
    EXPECT_NE(LoadCursor(0, IDC_CROSS), wait);
    EXPECT_NE(LoadCursor(0, IDC_ARROW), 0);
    // The fixture's resource is named "Circle", so this also checks that the lookup ignores case.
    // "Square" is not in the table and has to give 0.
    HCURSOR circle = LoadCursor(TestInstance(), "circle");
    EXPECT_NE(circle, 0);
    EXPECT_EQ(LoadCursor(TestInstance(), "Square"), 0);
    EXPECT_TRUE(DestroyCursor(circle));
    // The first call ended the handle's life, so a second one must fail. For a stock cursor
    // DestroyCursor reports success but, as the last line checks, the shared handle stays valid.
    EXPECT_FALSE(DestroyCursor(circle));
    EXPECT_TRUE(DestroyCursor(wait)) << "stock cursors stay";
    EXPECT_EQ(LoadCursor(0, IDC_WAIT), wait);
}

TEST_F(CursorTest, SetCursorReturnsThePreviousOneAndShowsOverTheClientArea) {
    HWND hwnd = CreateTestWindow();
    created_.push_back(hwnd);
    HCURSOR circle = LoadCursor(TestInstance(), "Circle");
    HCURSOR wait = LoadCursor(0, IDC_WAIT);
    HCURSOR cross = LoadCursor(0, IDC_CROSS);
    SetCursor(wait);
    EXPECT_EQ(drive::ClientCursor(hwnd), wait);
    EXPECT_EQ(SetCursor(circle), wait);
    EXPECT_EQ(drive::ClientCursor(hwnd), circle);
    EXPECT_EQ(SetCursor(cross), circle);
    EXPECT_EQ(drive::ClientCursor(hwnd), cross);
    // A window created now starts with the cursor in force.
    HWND second = CreateTestWindow();
    created_.push_back(second);
    EXPECT_EQ(drive::ClientCursor(second), cross);
    // By now cross has replaced circle, so the cursor being destroyed is not the one in force.
    DestroyCursor(circle);
}

} // namespace
