/*
 * Drives the info bar through its real controls and compares what it shows with BarInfo and the
 * planet records. Data takes two paths: a pick writes BarInfo and a refresh copies it to the
 * fields, while typed text reaches the records only through Place, by button, command or Enter.
 * Place checks the fields, stores them, updates dChecksum and sends the main window a command,
 * which the tests read from the shared list commands. Message boxes and beeps are recorded as
 * well, and an answer is queued before a box is expected. A test that writes BarInfo directly must
 * refresh before it looks at the bar, unless the call under test does so itself.
 */
#include "edit/checksum.h"
#include "edit/info_bar.h"
#include "model/galaxy_name.h"
#include "platform/testing/testing.h"
#include "tests/support/stand_in_main.h"

#include <QImage>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace t = platform::testing;

// The caption expected on the message box for invalid fields.
constexpr const char kAppDescr[] = "Galaxy map of QUORVEX v3.0";

class InfoBarTest : public StandInMainTest {
  protected:
    // The text goes in as a user's would, so the field's own length limit applies: 25 characters
    // typed into the name leave 20. Nothing is stored by this alone.
    static void Type(int16_t id, const std::string& text) {
        HWND field = GetDlgItem(hDlgInfo, id);
        t::ClickToFocus(field);
        t::ReplaceText(field, text);
    }
    static void PressPlace() { t::ClickButton(GetDlgItem(hDlgInfo, IDC_BAR_PLACE)); }
    // Sends 300 as every part of the program does after writing BarInfo.
    static void Refresh() { SendMessage(hDlgInfo, WM_COMMAND, IDM_BAR_REFRESH, 0); }
    // The order matters: MakeCurrent only writes BarInfo, and the fields keep their old texts
    // until the refresh.
    void Pick(int id) {
        MakeCurrent(id);
        Refresh();
    }
    // The bar shows these texts in these fields.
    struct Shown {
        int16_t field;
        std::string text;
    };
    // Only the fields listed are checked. A mismatch does not end the loop, so one run reports all
    // the wrong fields, with their control numbers.
    static void ExpectBar(const std::vector<Shown>& shown) {
        for (const Shown& s : shown) {
            EXPECT_EQ(BarText(s.field), s.text) << "field " << s.field;
        }
    }
};

TEST_F(InfoBarTest, SpansTheTopOfTheWindowAndShowsTheTemplateTexts) {
    RECT bar, client;
    GetWindowRect(hDlgInfo, &bar);
    GetClientRect(hDlgInfo, &client);
    POINT origin = {0, 0};
    ClientToScreen(hwndMain, &origin);
    // The bar starts one pixel left of and above the main window's client area, which puts its
    // border outside. The border also explains the height: the client height plus one pixel at the
    // top and one at the bottom.
    EXPECT_EQ(bar.left, origin.x - 1);
    EXPECT_EQ(bar.top, origin.y - 1);
    EXPECT_EQ(bar.right - bar.left, 2048);
    EXPECT_EQ(bar.bottom - bar.top, client.bottom + 2);
    EXPECT_GT(client.bottom, 0);

    ExpectBar({{IDC_BAR_NAME, ""},
               {IDC_BAR_X, "0000"},
               {IDC_BAR_Y, "0000"},
               {IDC_BAR_CHECKSUM, "dChecksum 0"},
               {IDC_BAR_PLACED, ""},
               {IDC_BAR_GALAXYNAME, "Standard galaxy created by HOST.EXE."}});
}

TEST_F(InfoBarTest, ShowsTheStoredGalaxyNameAndLimitsTheFields) {
    // The bar is made anew because a refresh leaves the galaxy name field alone; the stored name
    // is read when the dialog is created.
    DestroyWindow(hDlgInfo);
    StoreGalaxyName("Thessar Reach");
    hDlgInfo = CreateDialog(hTestInstance, "InfoDlgBox", hwndMain, INFODLGPROC);
    EXPECT_EQ(BarText(IDC_BAR_GALAXYNAME), "Thessar Reach");

    // Both texts are longer than their field allows, 25 against 20 and 210 against 199, so the cut
    // shows the limit.
    Type(IDC_BAR_NAME, std::string(25, 'n'));
    EXPECT_EQ(BarText(IDC_BAR_NAME), std::string(20, 'n'));
    Type(IDC_BAR_GALAXYNAME, std::string(210, 'g'));
    EXPECT_EQ(BarText(IDC_BAR_GALAXYNAME), std::string(199, 'g'));
}

// Before any pick the planet fields stay as they are; dChecksum shows what it is (a
// separation at the load or a generation may have moved it already).
TEST_F(InfoBarTest, RefreshBeforeAnyPickShowsOnlyDChecksum) {
    BarInfo.planet = Record(5); // written, but no planet chosen yet
    // bOK is not set here, so the planet fields must ignore the record just written, while
    // dChecksum does not depend on a pick.
    BarInfo.dx = 77;
    Refresh();
    ExpectBar({{IDC_BAR_NAME, ""},
               {IDC_BAR_X, "0000"},
               {IDC_BAR_CHECKSUM, "dChecksum 77"},
               {IDC_BAR_PLACED, ""}});
}

TEST_F(InfoBarTest, RefreshShowsTheCurrentPlanetTheCountAndDChecksum) {
    {
        // The block ends the use of the planet table before the refresh counts the planets: 500
        // less the two marked here gives the 498 expected below.
        LockedPlanets planets;
        planets(2).bUnplaced = 1;
        planets(300).bUnplaced = 1;
    }
    // A large value is shortened in the bar: 32000 is shown as 32E3, while 77 or 20 is written in
    // full.
    BarInfo.dx = 32000;
    Pick(7);
    const PLANET p = Record(7);
    ExpectBar({{IDC_BAR_NAME, "P007"},
               {IDC_BAR_X, std::to_string(p.xCoord)},
               {IDC_BAR_Y, std::to_string(p.yCoord)},
               {IDC_BAR_PLACED, "Placed 498 of 500"},
               {IDC_BAR_CHECKSUM, "dChecksum 32E3"}});
}

TEST_F(InfoBarTest, TypingChangesNothingUntilPlaceAndARefreshDiscardsIt) {
    Pick(7);
    const PLANET before = Record(7);
    Type(IDC_BAR_NAME, "Typed");
    Type(IDC_BAR_X, "2222");
    EXPECT_STREQ(Record(7).szPlanetName, "P007");
    // The refresh fills the fields from BarInfo again, which typing has not touched, so the typed
    // name and x are lost.
    Refresh();
    EXPECT_EQ(BarText(IDC_BAR_NAME), "P007");
    EXPECT_EQ(BarText(IDC_BAR_X), std::to_string(before.xCoord));
}

// Enter in the planet's name or coordinates is Place; in the galaxy name it places
// nothing.
TEST_F(InfoBarTest, EnterInThePlanetsFieldsPlacesIt) {
    struct Case {
        int16_t field;
        const char* typed;
        bool placed;
    } const cases[] = {{IDC_BAR_NAME, "Kessa", true},
                       {IDC_BAR_X, "1234", true},
                       {IDC_BAR_Y, "1876", true},
                       {IDC_BAR_GALAXYNAME, "Drift of Omun", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << c.field);
        Pick(7);
        // Read anew in each round, because the cases before have already renamed and moved planet
        // 7.
        const PLANET before = Record(7);
        commands.clear();
        Type(c.field, c.typed);
        t::PressKey(VK_RETURN);
        const PLANET after = Record(7);
        // For the galaxy name this falls through to y, but the value is used only where the case
        // expects a placing.
        const std::string placed = c.field == IDC_BAR_NAME ? std::string(after.szPlanetName)
                                   : c.field == IDC_BAR_X  ? std::to_string(after.xCoord)
                                                           : std::to_string(after.yCoord);
        if (c.placed) {
            EXPECT_EQ(placed, c.typed);
            // A successful Place sends exactly one IDM_NEXT_PLANET; the list was cleared after the
            // pick, so nothing older can be in it.
            EXPECT_EQ(commands, (std::vector<WPARAM>{IDM_NEXT_PLANET}));
        } else {
            EXPECT_STREQ(after.szPlanetName, before.szPlanetName);
            EXPECT_EQ(after.xCoord, before.xCoord);
            EXPECT_EQ(after.yCoord, before.yCoord);
            EXPECT_TRUE(commands.empty());
        }
        EXPECT_TRUE(t::MessageBoxes().empty());
    }
}

TEST_F(InfoBarTest, PlacingTwentyRightAndBackMovesDChecksum) {
    Pick(7);
    const uint16_t x = Record(7).xCoord;
    Type(IDC_BAR_X, std::to_string(x + 20));
    PressPlace();
    EXPECT_EQ(Record(7).xCoord, x + 20);
    // dx takes up the new x less the old one: 0 + 20 = 20. Placing the planet back adds -20 and
    // returns it to 0, so the order of moves leaves no trace in it.
    EXPECT_EQ(BarInfo.dx, 20);
    EXPECT_EQ(BarText(IDC_BAR_CHECKSUM), "dChecksum 20");
    EXPECT_EQ(BarText(IDC_BAR_X), std::to_string(x + 20));
    EXPECT_EQ(commands, (std::vector<WPARAM>{IDM_NEXT_PLANET}));

    Type(IDC_BAR_X, std::to_string(x));
    PressPlace();
    EXPECT_EQ(Record(7).xCoord, x);
    EXPECT_EQ(BarInfo.dx, 0);
    EXPECT_EQ(BarText(IDC_BAR_CHECKSUM), "dChecksum 0");
    EXPECT_TRUE(t::MessageBoxes().empty());
}

TEST_F(InfoBarTest, PlacingARemovedPlanetPlacesItAndMakesTheNextRemovedCurrent) {
    {
        LockedPlanets planets;
        planets(5).bUnplaced = 1;
        planets(9).bUnplaced = 1;
    }
    // With 5 and 9 removed, 498 planets are placed. Placing 5 makes it 499 and moves the bar on to
    // 9, whose own values then stand in the fields, so the second Place needs no typing and gives
    // 500.
    Pick(5);
    Type(IDC_BAR_Y, "2345");
    SendMessage(hDlgInfo, WM_COMMAND, IDM_BAR_PLACE, 0); // the main window's Place planet
    EXPECT_EQ(Record(5).bUnplaced, 0);
    EXPECT_EQ(Record(5).yCoord, 2345);
    EXPECT_EQ(BarInfo.planet.ID, 9);
    EXPECT_EQ(BarText(IDC_BAR_NAME), "P009");
    EXPECT_EQ(BarText(IDC_BAR_PLACED), "Placed 499 of 500");

    // The last removed one placed: it stays current.
    PressPlace();
    EXPECT_EQ(Record(9).bUnplaced, 0);
    EXPECT_EQ(BarInfo.planet.ID, 9);
    EXPECT_EQ(BarText(IDC_BAR_PLACED), "Placed 500 of 500");
}

TEST_F(InfoBarTest, ANameOfTwentyCharactersSurvivesPlace) {
    Pick(12);
    // Ten letters, a space and nine letters: exactly the 20 characters the field admits. The
    // string comparison also shows that the stored name ends right after the last one.
    Type(IDC_BAR_NAME, "Abcdefghij Klmnopqrs");
    PressPlace();
    EXPECT_STREQ(Record(12).szPlanetName, "Abcdefghij Klmnopqrs");
    EXPECT_EQ(BarText(IDC_BAR_NAME), "Abcdefghij Klmnopqrs");
}

// The cases cover a value just past either end of the range, trailing letters, a sign, empty
// fields and 70000, which does not fit in 16 bits. An empty name gets the same message as a bad
// coordinate.
TEST_F(InfoBarTest, InvalidFieldsAreRefusedAndTheFieldsReset) {
    const struct {
        int16_t field;
        const char* text;
    } cases[] = {
        {IDC_BAR_X, "3001"}, {IDC_BAR_X, "12a"},   {IDC_BAR_X, "-5"},  {IDC_BAR_X, ""},
        {IDC_BAR_Y, "999"},  {IDC_BAR_Y, "70000"}, {IDC_BAR_NAME, ""},
    };
    // One pick serves all the cases: a refusal puts the planet's own values back in the fields, so
    // only one field is wrong at a time.
    Pick(20);
    const PLANET before = Record(20);
    for (const auto& c : cases) {
        // Clearing the records makes the count of one box belong to this case alone, and the
        // answer must be queued before Place opens the box.
        t::ClearRecords();
        t::QueueMessageBoxAnswer(IDOK);
        Type(c.field, c.text);
        PressPlace();
        ASSERT_EQ(t::MessageBoxes().size(), 1u) << c.text;
        const t::MessageBoxRecord& box = t::MessageBoxes().front();
        EXPECT_EQ(box.text, "Invalid Coordinates");
        EXPECT_EQ(box.caption, kAppDescr);
        EXPECT_EQ(box.flags, MB_ICONHAND | MB_OK);
        const PLANET after = Record(20);
        EXPECT_EQ(after.xCoord, before.xCoord) << c.text;
        EXPECT_EQ(after.yCoord, before.yCoord) << c.text;
        EXPECT_STREQ(after.szPlanetName, before.szPlanetName) << c.text;
        EXPECT_EQ(BarInfo.dx, 0);
        ExpectBar({{IDC_BAR_NAME, "P020"},
                   {IDC_BAR_X, std::to_string(before.xCoord)},
                   {IDC_BAR_Y, std::to_string(before.yCoord)}});
    }
}

TEST_F(InfoBarTest, XAtTheEndOfTheRangeIsAccepted) {
    Pick(20);
    // The end of the range is inclusive: 3000 is placed, while 3001 is refused in the test above.
    Type(IDC_BAR_X, "3000");
    PressPlace();
    EXPECT_TRUE(t::MessageBoxes().empty());
    EXPECT_EQ(Record(20).xCoord, 3000);
}

TEST_F(InfoBarTest, PlaceWithoutACurrentPlanetOnlyBeeps) {
    // Before any pick, and after a find dialog closed without one (ID 0).
    for (int16_t bOK : {0, 1}) {
        t::ClearRecords();
        // An empty BarInfo has planet ID 0, so bOK set to 1 must not be enough for Place to go on.
        BarInfo = {};
        BarInfo.bOK = bOK;
        // The values typed would be valid for a real planet, so the beep can only come from the
        // missing one.
        Type(IDC_BAR_NAME, "Nowhere");
        Type(IDC_BAR_X, "2000");
        Type(IDC_BAR_Y, "2000");
        Type(IDC_BAR_GALAXYNAME, "Not stored");
        PressPlace();
        EXPECT_EQ(t::BeepCount(), 1);
        EXPECT_TRUE(t::MessageBoxes().empty());
        EXPECT_TRUE(commands.empty());
        char name[GALAXY_NAME_BUFFER];
        // Without a current planet even the galaxy name is not stored, unlike a Place that fails
        // on its coordinates.
        EXPECT_STREQ(GetGalaxyName(name), "Standard galaxy created by HOST.EXE.");
        for (int id = 1; id <= NUM_PLANETS; ++id) {
            ASSERT_STRNE(Record(id).szPlanetName, "Nowhere");
        }
        EXPECT_EQ(BarText(IDC_BAR_NAME), "Nowhere"); // no refresh
    }
}

TEST_F(InfoBarTest, PlaceStoresTheGalaxyNameTypedAndTheRange) {
    // 3100 is 12 * 256 + 28, so the Char1 of planet 3 must hold the low byte 28 and that of planet
    // 4 the high byte 12.
    wGalaxyXTo = 3100;
    Pick(30);
    Type(IDC_BAR_GALAXYNAME, "Typed galaxy");
    // The x typed next is no number, so Place will open a message box that needs this answer.
    t::QueueMessageBoxAnswer(IDOK);
    Type(IDC_BAR_X, "x"); // the name and range are stored even when placing fails
    PressPlace();
    char name[GALAXY_NAME_BUFFER];
    EXPECT_STREQ(GetGalaxyName(name), "Typed galaxy");
    EXPECT_EQ(Record(3).Char1, 3100 & 0xFF);
    EXPECT_EQ(Record(4).Char1, 3100 >> 8);
    // A refresh leaves the galaxy name as typed.
    Refresh();
    EXPECT_EQ(BarText(IDC_BAR_GALAXYNAME), "Typed galaxy");
}

TEST_F(InfoBarTest, RemoveIsPassedOnToTheMainWindow) {
    Pick(40);
    // The click only has to send IDM_REMOVE_PLANET on; the count afterwards shows that the bar was
    // refreshed once the planet was marked: 500 less one.
    t::ClickButton(GetDlgItem(hDlgInfo, IDC_BAR_REMOVE));
    EXPECT_EQ(commands, (std::vector<WPARAM>{IDM_REMOVE_PLANET}));
    EXPECT_EQ(Record(40).bUnplaced, 1);
    EXPECT_EQ(BarText(IDC_BAR_PLACED), "Placed 499 of 500");
}

TEST_F(InfoBarTest, CorrectionShowsTheCurrentPlanetsNewX) {
    PutAllAt(2000, 2000);
    Pick(3);
    // A dx of 500 is one unit for each of the 500 planets, so planet 3 goes from 2000 to 1999 and
    // nothing is left over. No refresh is sent here: the correction itself must bring the bar up
    // to date.
    BarInfo.dx = 500;
    CorrectChecksum();
    ExpectBar({{IDC_BAR_X, "1999"}, {IDC_BAR_CHECKSUM, "dChecksum 0"}});
}

TEST_F(InfoBarTest, CorrectionWithNothingToCorrectStillRefreshesTheBar) {
    // Without a refresh the bar still shows no planet, so the name P003 below can only come from
    // the correction.
    MakeCurrent(3); // written, not yet shown
    CorrectChecksum();
    ExpectBar({{IDC_BAR_NAME, "P003"},
               {IDC_BAR_X, std::to_string(Record(3).xCoord)},
               {IDC_BAR_CHECKSUM, "dChecksum 0"}});
}

TEST_F(InfoBarTest, TheBarAndItsFieldsAreButtonFaceColoured) {
    Pick(7);
    const std::string png = (std::filesystem::temp_directory_path() / "info-bar-test.png").string();
    ASSERT_TRUE(t::SaveWindowImage(hDlgInfo, png));
    QImage image(QString::fromStdString(png));
    // The picture is removed before its contents are checked, so a failed check leaves no file
    // behind.
    std::filesystem::remove(png);
    ASSERT_FALSE(image.isNull());
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // COLORREF keeps red in its lowest byte and QRgb keeps blue there, so the channels are carried
    // over one by one.
    const QRgb expected = qRgb(GetRValue(face), GetGValue(face), GetBValue(face));
    // The blank ends of the name and galaxy-name fields, and the bar between controls.
    auto blankPoint = [&](int16_t id) {
        // Three pixels in from the right edge and halfway down, a short text at the left does not
        // reach. The rectangle is in screen coordinates and must be converted to the bar's before
        // it can index the image.
        RECT r;
        GetWindowRect(GetDlgItem(hDlgInfo, id), &r);
        POINT p = {static_cast<int16_t>(r.right - 3), static_cast<int16_t>((r.top + r.bottom) / 2)};
        ScreenToClient(hDlgInfo, &p);
        return p;
    };
    for (int16_t id : {IDC_BAR_NAME, IDC_BAR_GALAXYNAME, IDC_BAR_X}) {
        POINT p = blankPoint(id);
        EXPECT_EQ(image.pixel(p.x + 1, p.y + 1), expected) << "field " << id; // +1: the border
    }
}

} // namespace
