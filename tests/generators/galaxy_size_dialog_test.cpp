// The galaxy size dialog on real widgets over a stand-in main window.
#include "generators/galaxy_size_dialog.h"
#include "model/galaxy.h"
#include "model/modified.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"
#include "tests/support/stand_in_main.h"

#include <string>

namespace {

namespace t = platform::testing;

constexpr const char kRangeMessage[] = "Invalid range\nMax. X-range 10-9990\nMax. Y-range 10-9990";

// Each test queues a script before calling DialogBoxParam, because that call returns only once the
// dialog has closed. The script runs meanwhile, so it can safely fill the test's local variables
// by reference.
class GalaxySizeDialogTest : public StandInMainTest {
  protected:
    // The buffer holds 15 characters and the terminator, ample for the short numbers typed here.
    static std::string Text(HWND hDlg, int16_t id) {
        char text[16];
        GetDlgItemText(hDlg, id, text, sizeof text);
        return text;
    }
};

TEST_F(GalaxySizeDialogTest, OpensShowingTheRange) {
    // Only two bounds are changed, to values that differ from the rest, so a field showing the
    // wrong bound is noticed. The other two keep the fixture's 1000 and 3000.
    wGalaxyXFrom = 1100;
    wGalaxyYTo = 2900;
    std::string shown;
    t::QueueDialogScript("GalaxyRangeBox", [&](HWND hDlg) {
        shown = Text(hDlg, IDC_RANGE_X_FROM) + " " + Text(hDlg, IDC_RANGE_X_TO) + " " +
                Text(hDlg, IDC_RANGE_Y_FROM) + " " + Text(hDlg, IDC_RANGE_Y_TO);
        t::ClickButton(GetDlgItem(hDlg, IDCANCEL));
    });
    DialogBoxParam(hTestInstance, "GalaxyRangeBox", hwndMain, GALAXYRANGEPROC, 0);
    EXPECT_EQ(shown, "1100 3000 1000 2900");
}

TEST_F(GalaxySizeDialogTest, TakesARangeThatKeepsTheRuleElseBeepsAndSaysSo) {
    // The limits are those of the range rule, entered as text. An empty field and "12a" add the
    // case of input that is not a number.
    const struct {
        const char *x0, *x1, *y0, *y1;
        bool accepted;
    } cases[] = {
        {"10", "111", "1000", "3000", true},     {"10", "110", "1000", "3000", false},
        {"9889", "9990", "1000", "3000", true},  {"9890", "9990", "1000", "3000", false},
        {"9", "3000", "1000", "3000", false},    {"1000", "9991", "1000", "3000", false},
        {"1000", "3000", "10", "111", true},     {"1000", "3000", "10", "110", false},
        {"", "3000", "1000", "3000", false},     {"1000", "3000", "1000", "12a", false},
        {"3000", "1000", "1000", "3000", false}, {"1000", "3000", "2900", "1000", false},
        {"1000", "3000", "1000", "3000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.x0) + ".." + c.x1 + " by " + c.y0 + ".." + c.y1);
        // An accepted case leaves its range in these globals and sets the modified flag, so each
        // case starts again from 1000 to 3000 and unmodified.
        wGalaxyXFrom = wGalaxyYFrom = 1000;
        wGalaxyXTo = wGalaxyYTo = 3000;
        bGalaxyModified = false;
        // Makes the beep and message box counts below belong to this case alone.
        t::ClearRecords();
        bool open = false;
        std::string kept;
        t::QueueDialogScript("GalaxyRangeBox", [&](HWND hDlg) {
            t::ReplaceText(GetDlgItem(hDlg, IDC_RANGE_X_FROM), c.x0);
            t::ReplaceText(GetDlgItem(hDlg, IDC_RANGE_X_TO), c.x1);
            t::ReplaceText(GetDlgItem(hDlg, IDC_RANGE_Y_FROM), c.y0);
            t::ReplaceText(GetDlgItem(hDlg, IDC_RANGE_Y_TO), c.y1);
            t::ClickButton(GetDlgItem(hDlg, IDOK));
            // OK closes the dialog only for an accepted range. After a refusal it is still open,
            // and the script has to cancel it or DialogBoxParam would not return.
            open = IsWindow(hDlg) && IsWindowVisible(hDlg);
            if (open) {
                kept = Text(hDlg, IDC_RANGE_X_FROM) + " " + Text(hDlg, IDC_RANGE_Y_TO);
                t::ClickButton(GetDlgItem(hDlg, IDCANCEL));
            }
        });
        // The result is 0 whether the range was taken or cancelled, so the outcome is read from
        // the globals instead.
        EXPECT_EQ(DialogBoxParam(hTestInstance, "GalaxyRangeBox", hwndMain, GALAXYRANGEPROC, 0), 0);
        EXPECT_EQ(open, !c.accepted);
        if (c.accepted) {
            EXPECT_EQ(wGalaxyXFrom, std::stoi(c.x0));
            EXPECT_EQ(wGalaxyXTo, std::stoi(c.x1));
            EXPECT_EQ(wGalaxyYFrom, std::stoi(c.y0));
            EXPECT_EQ(wGalaxyYTo, std::stoi(c.y1));
            EXPECT_TRUE(t::MessageBoxes().empty());
            EXPECT_EQ(t::BeepCount(), 0);
            // The same range again changes nothing that saving writes.
            EXPECT_EQ(bGalaxyModified, std::string(c.x0) != "1000" || std::string(c.x1) != "3000" ||
                                           std::string(c.y0) != "1000" ||
                                           std::string(c.y1) != "3000");
        } else {
            // A refusal leaves the typed text in the fields to be corrected, while the stored
            // range stays as it was.
            EXPECT_EQ(kept, std::string(c.x0) + " " + c.y1);
            EXPECT_EQ(wGalaxyXFrom, 1000);
            EXPECT_EQ(wGalaxyYTo, 3000);
            EXPECT_EQ(t::BeepCount(), 1);
            // Stops the test here if there is no single message, since the next lines index the
            // first one.
            ASSERT_EQ(t::MessageBoxes().size(), 1u);
            EXPECT_EQ(t::MessageBoxes()[0].text, kRangeMessage);
            EXPECT_EQ(t::MessageBoxes()[0].caption, "Zenorama");
            EXPECT_EQ(t::MessageBoxes()[0].flags, MB_ICONEXCLAMATION | MB_OK);
            EXPECT_FALSE(bGalaxyModified);
        }
    }
}

TEST_F(GalaxySizeDialogTest, CancelLeavesTheRange) {
    // 500 would be an acceptable lower bound with the others unchanged, so only the cancelling
    // keeps it from being stored. No message appears either.
    t::QueueDialogScript("GalaxyRangeBox", [](HWND hDlg) {
        t::ReplaceText(GetDlgItem(hDlg, IDC_RANGE_X_FROM), "500");
        t::ClickButton(GetDlgItem(hDlg, IDCANCEL));
    });
    EXPECT_EQ(DialogBoxParam(hTestInstance, "GalaxyRangeBox", hwndMain, GALAXYRANGEPROC, 0), 0);
    EXPECT_EQ(wGalaxyXFrom, 1000);
    EXPECT_FALSE(bGalaxyModified);
    EXPECT_TRUE(t::MessageBoxes().empty());
}

} // namespace
