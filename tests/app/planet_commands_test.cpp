/*
 * Sends the main window its planet commands and checks the table, the current planet's copy in
 * BarInfo, the bar's name field, the beeps and the repaints. The table and the copy are checked
 * apart because a command has to change both. OpenWindowTest starts each test with all planets
 * placed, none current and no paints counted, so tests that need another state set it up first.
 */
#include "tests/app/main_window_fixture.h"

#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"

#include <cstring>

namespace {

class PlanetCommandsTest : public OpenWindowTest {
  protected:
    void Command(WPARAM id) {
        SendMessage(hwnd_, WM_COMMAND, id, 0);
        // An invalidated window is painted from the message queue, so the queue has to run before
        // Paints() tells anything.
        platform::testing::ProcessMessages();
    }
    std::string BarName() const {
        char text[40] = "";
        GetDlgItemText(hDlgInfo, IDC_BAR_NAME, text, sizeof text);
        return text;
    }
    // Counts in the table itself, so a command that marks too many planets shows up too.
    int Removed() const {
        int n = 0;
        for (int k = 0; k < NUM_PLANETS; ++k) {
            n += TablePlanet(k).bUnplaced != 0;
        }
        return n;
    }
};

TEST_F(PlanetCommandsTest, RemoveMarksTheCurrentPlanetShowsItAndRepaints) {
    MakeCurrent(41);
    Command(IDM_REMOVE_PLANET);
    EXPECT_EQ(TablePlanet(41).bUnplaced, 1);
    EXPECT_EQ(BarInfo.planet.bUnplaced, 1);
    // Index 41 is ID 42, as IDs start at 1.
    EXPECT_EQ(BarInfo.planet.ID, 42);
    EXPECT_EQ(Removed(), 1);
    EXPECT_EQ(BarName(), "Planet 42");
    EXPECT_GE(Paints(), 1);
    EXPECT_EQ(platform::testing::BeepCount(), 0);
}

TEST_F(PlanetCommandsTest, RemovingARemovedPlanetOnlyBeeps) {
    MakeCurrent(41);
    Command(IDM_REMOVE_PLANET);
    // Drops the repaint of the first removal, so that the 0 below speaks for the second. The beeps
    // are not reset, as a first removal makes none.
    ResetPaints();
    Command(IDM_REMOVE_PLANET);
    EXPECT_EQ(platform::testing::BeepCount(), 1);
    EXPECT_EQ(Paints(), 0);
    EXPECT_EQ(Removed(), 1);
}

TEST_F(PlanetCommandsTest, RemoveBeforeAnyPickFindsNoRecordAndOnlyRepaints) {
    Command(IDM_REMOVE_PLANET);
    EXPECT_EQ(Removed(), 0);
    // Without a pick the ID is 0, which no record has, so the command finds nothing to mark.
    EXPECT_EQ(BarInfo.planet.ID, 0);
    EXPECT_GE(Paints(), 1);
    EXPECT_EQ(platform::testing::BeepCount(), 0);
}

TEST_F(PlanetCommandsTest, NextPlanetIsTheFirstRemovedInTableOrderWithoutRepaint) {
    // The later record is marked first, so the result shows table order and not the order of
    // removal: index 17, ID 18.
    SetUnplaced(300, 1);
    SetUnplaced(17, 1);
    MakeCurrent(5);
    Command(IDM_NEXT_PLANET);
    EXPECT_EQ(BarInfo.planet.ID, 18);
    EXPECT_EQ(BarName(), "Planet 18");
    EXPECT_EQ(Paints(), 0);
}

TEST_F(PlanetCommandsTest, NextPlanetWithNoneRemovedKeepsTheCurrentPlanet) {
    MakeCurrent(5);
    Command(IDM_NEXT_PLANET);
    EXPECT_EQ(BarInfo.planet.ID, 6);
}

TEST_F(PlanetCommandsTest, RemoveAllMakesPlanetOneCurrentAndRestoreAllPlacesEveryPlanet) {
    MakeCurrent(99);
    Command(IDM_REMOVE_ALL);
    EXPECT_EQ(Removed(), NUM_PLANETS);
    EXPECT_EQ(BarInfo.planet.ID, 1);
    EXPECT_EQ(BarInfo.planet.bUnplaced, 1);
    EXPECT_EQ(BarName(), "Planet 1");
    EXPECT_GE(Paints(), 1);

    // The table has every planet removed now, so this makes planet 100 current with bUnplaced = 1
    // for Restore all to clear.
    MakeCurrent(99); // the copy still says removed
    ResetPaints();
    Command(IDM_RESTORE_ALL);
    EXPECT_EQ(Removed(), 0);
    EXPECT_EQ(BarInfo.planet.ID, 100);
    EXPECT_EQ(BarInfo.planet.bUnplaced, 0); // the current planet's copy follows the table
    EXPECT_GE(Paints(), 1);
}

TEST_F(PlanetCommandsTest, PlacingAfterRemoveAllWalksThroughThePlanetsInNumberOrder) {
    MakeCurrent(0);
    Command(IDM_REMOVE_ALL);
    for (int16_t id = 1; id <= 3; ++id) {
        // Each placing makes the next removed planet current. After planet 1 it is planet 2, and
        // after three rounds planet 4.
        ASSERT_EQ(BarInfo.planet.ID, id);
        // All three go to the same point; a place already taken does not stop the command.
        SetDlgItemInt(hDlgInfo, IDC_BAR_X, 1500, FALSE);
        SetDlgItemInt(hDlgInfo, IDC_BAR_Y, 1600, FALSE);
        Command(IDM_PLACE_PLANET);
        EXPECT_EQ(TablePlanet(id - 1).bUnplaced, 0);
        EXPECT_EQ(TablePlanet(id - 1).xCoord, 1500);
    }
    EXPECT_EQ(BarInfo.planet.ID, 4);
    EXPECT_EQ(Removed(), NUM_PLANETS - 3);
}

TEST_F(PlanetCommandsTest, AlignNamesPlacesTheLabelsAgainAndRepaints) {
    PLANET* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
    // 99 is a mark that the command has to overwrite. The copied name makes planet 2 a second
    // "Planet 1", which then gets the suffix " I".
    pPlanets[0].uiAlign = 99;
    std::strcpy(pPlanets[1].szPlanetName, pPlanets[0].szPlanetName);
    GlobalUnlock(hPlanets);
    Command(IDM_ALIGN_NAMES);
    EXPECT_NE(TablePlanet(0).uiAlign, 99);
    EXPECT_STREQ(TablePlanet(1).szPlanetName, "Planet 1 I");
    EXPECT_GE(Paints(), 1);
}

} // namespace
