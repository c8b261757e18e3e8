// The generator dialogs on real widgets over a stand-in main window: the refused inputs
// and their messages, the closing of both buttons, and a generation through the fields.
#include "generators/ellipse.h"
#include "generators/generator_dialogs.h"
#include "generators/rectangle.h"
#include "generators/spiral.h"
#include "model/modified.h"
#include "model/random.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"
#include "tests/support/stand_in_main.h"

#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace t = platform::testing;

// The name serves twice, as the template to open and as the key under which a script is queued, so
// it must match in both places.
struct DIALOG {
    const char* name;
    DLGPROC proc;
};
constexpr DIALOG kSpiral = {"SpiralDlgBox", SPIRALDLGPROC};
constexpr DIALOG kEllipse = {"EllipseDlgBox", ELLIPSEDLGPROC};
constexpr DIALOG kRect = {"RectDlgBox", RECTDLGPROC};

// A field and the text typed into it.
struct TYPED {
    int16_t id;
    const char* text;
};

using RECORDS = std::array<PLANET, NUM_PLANETS>;
using POSITIONS = std::vector<std::pair<uint16_t, uint16_t>>;

// Takes a snapshot of the whole table by value, so a later generation does not alter it. Ids run
// from 1 and the array from 0, so planet 1 lands at index 0.
RECORDS Table() {
    RECORDS planets;
    LockedPlanets locked;
    for (int id = 1; id <= NUM_PLANETS; ++id) {
        planets[size_t(id - 1)] = locked(id);
    }
    return planets;
}

// Keeps the coordinates alone, in table order, so that a comparison ignores the other fields of a
// record.
POSITIONS Positions(const RECORDS& planets) {
    POSITIONS positions;
    for (const PLANET& p : planets) {
        positions.emplace_back(p.xCoord, p.yCoord);
    }
    return positions;
}

POSITIONS Positions() {
    return Positions(Table());
}

// 4321 is 0x10E1 and fills only the low 16 bits. The tests compute their expected tables from 4321
// alone, so the 0x12340000 above it must not influence the seed.
int64_t FixedClock() {
    return 0x12340000 + 4321; // seeds with 4321
}

class GeneratorDialogTest : public StandInMainTest {
  protected:
    void SetUp() override {
        StandInMainTest::SetUp();
        // With the clock fixed, what a dialog generates can be compared with a direct call of the
        // generator using the same seed.
        SetRandomClock(FixedClock);
    }

    // Opens the dialog, types the texts, presses Generate; then reads what the dialog
    // shows and cancels, if it is still open. The message boxes it showed are recorded.
    struct RESULT {
        bool open = false;              // still open after Generate
        std::vector<std::string> texts; // of the typed fields, after Generate
    };
    // DialogBoxParam is modal and returns only after the dialog has closed, so the script has to
    // be queued before it. The script fills the result through a reference while that call is
    // running.
    RESULT Generate(const DIALOG& dialog, const std::vector<TYPED>& typed) {
        RESULT result;
        t::QueueDialogScript(dialog.name, [&](HWND hDlg) {
            for (const TYPED& field : typed) {
                t::ReplaceText(GetDlgItem(hDlg, field.id), field.text);
            }
            t::ClickButton(GetDlgItem(hDlg, IDOK));
            // A dialog that has ended may already be destroyed, or merely hidden until its modal
            // loop finishes. Both count as closed, and the handle is tested before its visibility
            // is asked.
            result.open = IsWindow(hDlg) && IsWindowVisible(hDlg);
            if (result.open) {
                for (const TYPED& field : typed) {
                    // GetDlgItemText cuts at 31 characters plus the terminator; the longest text
                    // the tests type has five.
                    char text[32];
                    GetDlgItemText(hDlg, field.id, text, sizeof text);
                    result.texts.push_back(text);
                }
                // A refused input leaves the dialog open, and without this click DialogBoxParam
                // would not return.
                t::ClickButton(GetDlgItem(hDlg, IDCANCEL));
            }
        });
        // The result is 0 in both cases, whether Generate closed the dialog or the script had to
        // cancel it.
        EXPECT_EQ(DialogBoxParam(hTestInstance, dialog.name, hwndMain, dialog.proc, 0), 0);
        return result;
    }
};

// One refused attempt: the texts are typed in the order given, while the message depends on the
// dialog's own order of checks. Fields not listed keep the template's text, so they must be
// acceptable or come later than the refused one.
struct REFUSAL {
    const DIALOG* dialog;
    std::vector<TYPED> typed;
    const char* message;
};

// The default range is 1000..3000 both ways.
const REFUSAL kRefusals[] = {
    {&kSpiral, {{IDC_GEN_START_ANGLE, ""}}, "Invalid angle"},
    {&kSpiral, {{IDC_GEN_START_ANGLE, "-"}}, "Invalid angle"},
    {&kSpiral, {{IDC_GEN_START_ANGLE, "12a"}}, "Invalid angle"},
    {&kSpiral, {{IDC_GEN_START_ANGLE, "65536"}}, "Invalid angle"},
    {&kSpiral, {{IDC_GEN_START_ANGLE, "361"}}, "Invalid angle"},
    {&kSpiral, {{IDC_GEN_START_ANGLE, "32768"}}, "Invalid angle"},
    {&kSpiral, {{IDC_GEN_ROTATION, "361"}}, "Invalid rotation angle"},
    {&kSpiral, {{IDC_GEN_COUNT, "0"}}, "Invalid number of rotations"},
    {&kSpiral, {{IDC_GEN_COUNT, "32768"}}, "Invalid number of rotations"},
    {&kSpiral, {{IDC_GEN_X_CENTRE, "999"}}, "Invalid x-coordinate"},
    {&kSpiral, {{IDC_GEN_X_CENTRE, "3001"}}, "Invalid x-coordinate"},
    {&kSpiral, {{IDC_GEN_Y_CENTRE, "999"}}, "Invalid y-coordinate"},
    {&kSpiral, {{IDC_GEN_Y_CENTRE, "3001"}}, "Invalid y-coordinate"},
    {&kSpiral, {{IDC_GEN_START_RADIUS, "9"}}, "Invalid starting radius"},
    {&kSpiral, {{IDC_GEN_END_RADIUS, "3001"}}, "Invalid ending radius"},
    {&kSpiral, {{IDC_GEN_AXIS_DX, "101"}}, "Invalid dx"},
    {&kSpiral, {{IDC_GEN_AXIS_DY, "0"}}, "Invalid dy"},
    {&kSpiral, {{IDC_GEN_RANDOM, "1001"}}, "Invalid random factor"},
    {&kSpiral, {{IDC_GEN_RANDOM, "65535"}}, "Invalid random factor"},
    // Only the first refusal shows, in the dialog's order of checks.
    {&kSpiral,
     {{IDC_GEN_RANDOM, "0"}, {IDC_GEN_AXIS_DY, ""}, {IDC_GEN_ROTATION, "400"}},
     "Invalid rotation angle"},
    {&kEllipse, {{IDC_GEN_ROTATION, "-"}}, "Invalid rotation angle"},
    {&kEllipse, {{IDC_GEN_COUNT, "101"}}, "Invalid number of ellipses"},
    {&kEllipse, {{IDC_GEN_X_CENTRE, "12a"}}, "Invalid x-coordinate"},
    {&kEllipse,
     {{IDC_GEN_END_RADIUS, "9"}, {IDC_GEN_START_RADIUS, "3001"}},
     "Invalid starting radius"},
    {&kEllipse, {{IDC_GEN_RANDOM, ""}}, "Invalid random factor"},
    {&kRect, {{IDC_RECT_WIDTH, "99"}}, "Invalid width\nThe width must be >=100"},
    {&kRect, {{IDC_RECT_WIDTH, "32768"}}, "Invalid width\nThe width must be >=100"},
    {&kRect,
     {{IDC_RECT_HEIGHT, "99"}, {IDC_RECT_WIDTH, "99"}},
     "Invalid width\nThe width must be >=100"},
    {&kRect, {{IDC_RECT_HEIGHT, "65535"}}, "Invalid height\nThe height must be >=100"},
    {&kRect, {{IDC_GEN_Y_CENTRE, "3001"}, {IDC_RECT_WIDTH, "99"}}, "Invalid y-coordinate"},
};

// Runs every refusal against the same untouched table, which works only because a refusal has no
// effect. Each case therefore also proves that the next one starts from the same state.
TEST_F(GeneratorDialogTest, RefusesTheFirstBadInputAndChangesNothing) {
    const POSITIONS before = Positions();
    for (const REFUSAL& c : kRefusals) {
        SCOPED_TRACE(std::string(c.dialog->name) + ": " + c.message);
        // Message boxes are recorded across dialogs, so the list is emptied to let the count below
        // speak for this case alone.
        t::ClearRecords();
        // Seeded again for each case, because the draw taken further down moves the sequence on.
        SeedRandom(1);
        const RESULT result = Generate(*c.dialog, c.typed);
        EXPECT_TRUE(result.open);
        // Stops the test here on failure, since the lines below index the first box. Two boxes
        // would mean that checking went on after the first refusal.
        ASSERT_EQ(t::MessageBoxes().size(), 1u);
        EXPECT_EQ(t::MessageBoxes()[0].text, c.message);
        EXPECT_EQ(t::MessageBoxes()[0].caption, "Zenorama");
        EXPECT_EQ(t::MessageBoxes()[0].flags, MB_ICONEXCLAMATION | MB_OK);
        EXPECT_NE(t::MessageBoxes()[0].owner, hwndMain); // the dialog owns it
        // The fields keep what was typed; nothing was drawn or moved.
        for (size_t i = 0; i < c.typed.size(); ++i) {
            // The texts were collected in the order of c.typed. If the dialog closed unexpectedly
            // the vector is empty, and at() throws instead of reading past its end.
            EXPECT_EQ(result.texts.at(i), c.typed[i].text);
        }
        // 346 is the first draw after SeedRandom(1). Had the refused attempt drawn a number or
        // seeded from the clock, another value would be expected here.
        EXPECT_EQ(NextRandom(), 346);
        EXPECT_EQ(Positions(), before);
        EXPECT_EQ(BarInfo.dx, 0);
        EXPECT_FALSE(bGalaxyModified);
    }
}

// The limits belong to the accepted range: 0 and 360 for angles, 1000 and 3000 for centres, 100
// and 32767 for the sides of the rectangle. Their neighbours 361, 999, 3001, 99 and 32768 are
// among the refusals above.
TEST_F(GeneratorDialogTest, AcceptsTheBoundsThemselves) {
    const struct {
        const DIALOG* dialog;
        std::vector<TYPED> typed;
    } cases[] = {
        {&kSpiral, {{IDC_GEN_START_ANGLE, "360"}, {IDC_GEN_ROTATION, "0"}}},
        {&kSpiral, {{IDC_GEN_START_ANGLE, "0"}, {IDC_GEN_ROTATION, "360"}}},
        {&kSpiral, {{IDC_GEN_X_CENTRE, "1000"}, {IDC_GEN_Y_CENTRE, "3000"}}},
        {&kEllipse, {{IDC_GEN_X_CENTRE, "3000"}, {IDC_GEN_Y_CENTRE, "1000"}}},
        {&kRect, {{IDC_RECT_WIDTH, "100"}, {IDC_RECT_HEIGHT, "32767"}}},
    };
    // The generations build on one another, as the table is not restored between cases; only the
    // closing and the absence of a message matter here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog->name);
        t::ClearRecords();
        EXPECT_FALSE(Generate(*c.dialog, c.typed).open);
        EXPECT_TRUE(t::MessageBoxes().empty());
    }
}

// Each generator checks the centre's y against the y range and its x against the x range,
// where the two ranges differ.
TEST_F(GeneratorDialogTest, TheCentreIsCheckedAgainstTheRangeOfItsOwnAxis) {
    // The ranges share only 2000..3000, so a value outside that part reveals which range was used.
    // A y of 1500 would pass against the x range, and a y of 3500 would fail against it.
    wGalaxyXFrom = 1000;
    wGalaxyXTo = 3000;
    wGalaxyYFrom = 2000;
    wGalaxyYTo = 4000;
    const struct {
        const DIALOG* dialog;
        int16_t id;
        const char* typed;
        const char* refusal; // nullptr: accepted
    } cases[] = {
        {&kSpiral, IDC_GEN_Y_CENTRE, "1500", "Invalid y-coordinate"},
        {&kSpiral, IDC_GEN_Y_CENTRE, "3500", nullptr},
        {&kSpiral, IDC_GEN_X_CENTRE, "3500", "Invalid x-coordinate"},
        {&kEllipse, IDC_GEN_Y_CENTRE, "1500", "Invalid y-coordinate"},
        {&kEllipse, IDC_GEN_Y_CENTRE, "4000", nullptr},
        {&kEllipse, IDC_GEN_X_CENTRE, "3500", "Invalid x-coordinate"},
        {&kRect, IDC_GEN_Y_CENTRE, "1999", "Invalid y-coordinate"},
        {&kRect, IDC_GEN_Y_CENTRE, "3500", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dialog->name << " " << c.id << " " << c.typed);
        t::ClearRecords();
        // The other centre inside its range, whatever the template holds.
        const int16_t other = c.id == IDC_GEN_X_CENTRE ? IDC_GEN_Y_CENTRE : IDC_GEN_X_CENTRE;
        // Both 2000 and 3000 lie in either range, so the other centre cannot cause the refusal and
        // hide the one under test.
        const char* inside = other == IDC_GEN_X_CENTRE ? "2000" : "3000";
        const RESULT result = Generate(*c.dialog, {{c.id, c.typed}, {other, inside}});
        EXPECT_EQ(result.open, c.refusal != nullptr);
        if (c.refusal) {
            ASSERT_EQ(t::MessageBoxes().size(), 1u);
            EXPECT_EQ(t::MessageBoxes()[0].text, c.refusal);
        } else {
            EXPECT_TRUE(t::MessageBoxes().empty());
        }
    }
}

// Generate writes what the computation gives for the clock's seed, adds the change of x
// to dChecksum and marks the galaxy modified; the bar shows the new dChecksum and the
// current planet where the generator put it.
TEST_F(GeneratorDialogTest, GenerateLaysOutTheTableFromTheFieldsAndTheClock) {
    MakeCurrent(5);
    SendMessage(hDlgInfo, WM_COMMAND, IDM_BAR_REFRESH, 0);
    const int16_t currentId = BarInfo.planet.ID;
    auto expected = Table();
    // Computed from a copy before the dialog runs, because Generate overwrites the table that both
    // start from. Centre 1500, 2500 and random factor 222 are the typed values; the remaining
    // numbers have to equal the template's.
    const int32_t change =
        GenerateSpiral({180, 30, 6, 1500, 2500, 1700, 150, 4, 7, 222}, 4321, expected.data());
    const RESULT result = Generate(
        kSpiral, {{IDC_GEN_X_CENTRE, "1500"}, {IDC_GEN_Y_CENTRE, "2500"}, {IDC_GEN_RANDOM, "222"}});
    EXPECT_FALSE(result.open);
    EXPECT_EQ(Positions(), Positions(expected));
    // The sum starts at 0 in this test, so after one generation it is exactly that generation's
    // change.
    EXPECT_EQ(BarInfo.dx, change);
    EXPECT_TRUE(bGalaxyModified);
    char checksumText[CHECKSUM_TEXT_BUFFER];
    EXPECT_EQ(BarText(IDC_BAR_CHECKSUM), GetChecksumText(checksumText, change));
    // The bar holds its own copy of the current planet, so it has to be refreshed after a
    // generation. The record is fetched again by ID and compared whole, not just by its
    // coordinates.
    const PLANET moved = Record(currentId);
    EXPECT_EQ(std::memcmp(&BarInfo.planet, &moved, sizeof moved), 0);
    EXPECT_EQ(BarText(IDC_BAR_X), std::to_string(moved.xCoord));
    EXPECT_EQ(BarText(IDC_BAR_Y), std::to_string(moved.yCoord));
    EXPECT_TRUE(t::MessageBoxes().empty());

    // Copied again after the spiral, since the rectangle starts from the positions the spiral left
    // and its change of x is measured from them.
    auto rect = Table();
    const int32_t rectChange = GenerateRectangle({2000, 2000, 2000, 2000}, 4321, rect.data());
    // Nothing is typed, so the template's own numbers must match the four 2000s above. The fixed
    // clock gives the seed 4321 again.
    Generate(kRect, {});
    EXPECT_EQ(Positions(), Positions(rect));
    // Changes add up over successive generations instead of replacing one another.
    EXPECT_EQ(BarInfo.dx, change + rectChange);

    auto ellipse = Table();
    const int32_t ellipseChange =
        GenerateEllipse({30, 6, 3000, 3000, 1500, 50, 4, 7, 150}, 4321, ellipse.data());
    Generate(kEllipse, {});
    EXPECT_EQ(Positions(), Positions(ellipse));
    EXPECT_EQ(BarInfo.dx, change + rectChange + ellipseChange);
}

// Cancel closes without a change; the next opening shows the template's texts again.
TEST_F(GeneratorDialogTest, CancelChangesNothingAndTypedTextsAreNotKept) {
    const POSITIONS before = Positions();
    for (const DIALOG* dialog : {&kSpiral, &kEllipse, &kRect}) {
        SCOPED_TRACE(dialog->name);
        t::QueueDialogScript(dialog->name, [](HWND hDlg) {
            t::ReplaceText(GetDlgItem(hDlg, IDC_GEN_X_CENTRE), "1234");
            t::ClickButton(GetDlgItem(hDlg, IDCANCEL));
        });
        // The first opening types 1234, which is neither template's text, so a text carried over
        // to the second opening would be noticed.
        EXPECT_EQ(DialogBoxParam(hTestInstance, dialog->name, hwndMain, dialog->proc, 0), 0);
        std::string shown;
        t::QueueDialogScript(dialog->name, [&](HWND hDlg) {
            char text[16];
            GetDlgItemText(hDlg, IDC_GEN_X_CENTRE, text, sizeof text);
            shown = text;
            // Escape acts as Cancel in a modal dialog and ends this second opening; the text was
            // read before it.
            t::PressKey(VK_ESCAPE, false, hDlg);
        });
        DialogBoxParam(hTestInstance, dialog->name, hwndMain, dialog->proc, 0);
        EXPECT_EQ(shown, dialog == &kRect ? "2000" : "3000");
    }
    EXPECT_EQ(Positions(), before);
    EXPECT_EQ(BarInfo.dx, 0);
    EXPECT_FALSE(bGalaxyModified);
}

} // namespace
