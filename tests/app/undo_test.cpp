// Undo and Redo of the main window's edits: the menu items naming the step, what Undo
// gives back, Exit after undoing to the loaded galaxy, and the title with its "*".
#include "tests/app/main_window_fixture.h"

#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "model/modified.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"

#include <cstring>

namespace {

using namespace platform::testing;

// The helpers read what the user sees (menu texts, title, bar fields), and the tests drive every
// step through the menu. Table indexes count from 0 while planet names and IDs count from 1, so
// index 60 is planet 61.
class UndoTest : public OpenWindowTest {
  protected:
    // The menu's stored text comes back without the shortcut the menu shows beside it, so a bare
    // "&Undo" can be compared whole.
    std::string ItemText(UINT id) {
        char text[80];
        GetMenuString(GetMenu(hwnd_), id, text, sizeof text, MF_BYCOMMAND);
        return text;
    }
    bool Grey(UINT id) { return (GetMenuState(GetMenu(hwnd_), id, MF_BYCOMMAND) & MF_GRAYED) != 0; }
    std::string Title() {
        char text[256];
        GetWindowText(hwnd_, text, sizeof text);
        return text;
    }
    std::string BarText(int16_t id) {
        char text[64];
        GetDlgItemText(hDlgInfo, id, text, sizeof text);
        return text;
    }
    // A copy of the whole table by value, so a snapshot taken before a command stays as it was
    // while later commands change the table.
    std::vector<PLANET> Planets() {
        std::vector<PLANET> planets;
        for (int k = 0; k < NUM_PLANETS; ++k) {
            planets.push_back(TablePlanet(k));
        }
        return planets;
    }
    // Compares names, coordinates and the unplaced mark only; a difference in another field, such
    // as uiAlign, goes unnoticed. The loop runs to the size of a, so b must be at least as long,
    // which holds for two results of Planets().
    static bool SamePlanets(const std::vector<PLANET>& a, const std::vector<PLANET>& b) {
        for (size_t k = 0; k < a.size(); ++k) {
            if (std::strcmp(a[k].szPlanetName, b[k].szPlanetName) != 0 ||
                a[k].xCoord != b[k].xCoord || a[k].yCoord != b[k].yCoord ||
                a[k].bUnplaced != b[k].bUnplaced) {
                return false;
            }
        }
        return true;
    }
    // Planet 1 dragged with the right button onto planet 61's spot and placed there with a
    // left press, as the user moves a planet.
    void DragPlanetOne() {
        MakeCurrent(0);
        const POINT target = PixelOf(60);
        // The last argument names the buttons down after the event. The right button stays down
        // until the final release, so the left press carries both flags and the left release still
        // carries MK_RBUTTON.
        MousePress(hwnd_, target, MK_RBUTTON, MK_RBUTTON);
        MouseMove(hwnd_, {static_cast<int16_t>(target.x + 3), target.y}, MK_RBUTTON);
        // The press is back at target, 3 pixels left of where the pointer last moved.
        MousePress(hwnd_, target, MK_LBUTTON, MK_LBUTTON | MK_RBUTTON);
        MouseRelease(hwnd_, target, MK_LBUTTON, MK_RBUTTON);
        MouseRelease(hwnd_, target, MK_RBUTTON, 0);
        ProcessMessages();
    }
};

TEST_F(UndoTest, NothingToUndoAfterTheLoad) {
    EXPECT_EQ(ItemText(IDM_UNDO), "&Undo");
    EXPECT_EQ(ItemText(IDM_REDO), "Re&do");
    EXPECT_TRUE(Grey(IDM_UNDO));
    EXPECT_TRUE(Grey(IDM_REDO));
    EXPECT_FALSE(ChooseMenuItem(hwnd_, IDM_UNDO)); // a grey item cannot be chosen
}

TEST_F(UndoTest, UndoOfARightDragMoveGivesThePlanetAndTheBarBack) {
    DragPlanetOne();
    // Without this check a drag that moved nothing would let the comparisons after Undo pass for
    // no reason.
    ASSERT_NE(TablePlanet(0).xCoord, TestPlanetX(0));
    // The landing point is kept instead of calculated; Redo must give exactly this value again.
    const uint16_t xMoved = TablePlanet(0).xCoord;
    EXPECT_EQ(ItemText(IDM_UNDO), "&Undo Move planet");
    EXPECT_FALSE(Grey(IDM_UNDO));
    EXPECT_TRUE(Grey(IDM_REDO));
    EXPECT_TRUE(bGalaxyModified);

    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_UNDO));
    EXPECT_EQ(TablePlanet(0).xCoord, TestPlanetX(0));
    EXPECT_EQ(TablePlanet(0).yCoord, TestPlanetY(0));
    EXPECT_EQ(BarInfo.planet.ID, 1);
    EXPECT_EQ(BarInfo.dx, 0);
    EXPECT_EQ(BarText(IDC_BAR_X), std::to_string(TestPlanetX(0)));
    EXPECT_EQ(BarText(IDC_BAR_NAME), "Planet 1");
    EXPECT_EQ(BarText(IDC_BAR_CHECKSUM), "dChecksum 0");
    // The move was the only edit since the load, so taking it back also clears the modified flag,
    // and the step's name passes from Undo to Redo.
    EXPECT_FALSE(bGalaxyModified);
    EXPECT_EQ(ItemText(IDM_UNDO), "&Undo");
    EXPECT_EQ(ItemText(IDM_REDO), "Re&do Move planet");

    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_REDO));
    EXPECT_EQ(TablePlanet(0).xCoord, xMoved);
    EXPECT_TRUE(bGalaxyModified);
}

TEST_F(UndoTest, EachEditingCommandIsOneStepNamedForIt) {
    struct Case {
        UINT id;
        const char* step;
    };
    // The order matters: Restore all changes something only because Remove all left planets
    // unplaced before it.
    const Case cases[] = {
        {IDM_REMOVE_PLANET, "Remove planet"},
        {IDM_REMOVE_ALL, "Remove all planets"},
        {IDM_RESTORE_ALL, "Restore all planets"},
    };
    MakeCurrent(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const std::vector<PLANET> before = Planets();
        ASSERT_TRUE(ChooseMenuItem(hwnd_, c.id));
        EXPECT_EQ(ItemText(IDM_UNDO), std::string("&Undo ") + c.step);
        const std::vector<PLANET> after = Planets();
        // Proves that the compared fields show this command's change; otherwise the two
        // comparisons below would mean nothing.
        EXPECT_FALSE(SamePlanets(before, after));
        ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_UNDO));
        EXPECT_TRUE(SamePlanets(Planets(), before));
        // Ending on Redo leaves the command applied, so the next case starts from its result and
        // all three steps are still there after the loop.
        ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_REDO));
        EXPECT_TRUE(SamePlanets(Planets(), after));
    }
    // Three steps back is the galaxy as loaded.
    for (int i = 0; i < 3; ++i) {
        // The first Undo returns to all planets removed, the second to only planet 4 removed, the
        // third to the loaded table.
        ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_UNDO));
    }
    EXPECT_FALSE(bGalaxyModified);
    EXPECT_TRUE(Grey(IDM_UNDO));
}

TEST_F(UndoTest, UndoOfASpiralGivesEveryPlanetBack) {
    const std::vector<PLANET> loaded = Planets();
    // The script is queued before the command is chosen, because the command opens the dialog that
    // the script answers.
    QueueDialogScript("SpiralDlgBox", [](HWND hDlg) { ClickButton(GetDlgItem(hDlg, IDOK)); });
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_SPIRAL));
    ProcessMessages();
    ASSERT_FALSE(SamePlanets(Planets(), loaded));
    EXPECT_EQ(ItemText(IDM_UNDO), "&Undo Spiral galaxy");

    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_UNDO));
    EXPECT_TRUE(SamePlanets(Planets(), loaded));
    EXPECT_EQ(BarInfo.dx, 0);
    EXPECT_FALSE(bGalaxyModified);
}

// A dialog closed without a change makes no step.
TEST_F(UndoTest, ACancelledGeneratorMakesNoStep) {
    QueueDialogScript("EllipseDlgBox", [](HWND hDlg) { ClickButton(GetDlgItem(hDlg, IDCANCEL)); });
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_ELLIPSE));
    ProcessMessages();
    // No edit came before the dialog, so a grey Undo shows that Cancel added nothing.
    EXPECT_TRUE(Grey(IDM_UNDO));
}

// The dialogs' sessions: the race names, the galaxy size with its scroll bars, a ship.
TEST_F(UndoTest, ADialogSessionThatChangedSomethingIsOneStep) {
    // Two fields are changed in one session, yet a single Undo further down must clear both.
    QueueDialogScript("RaceDlgBox", [](HWND hDlg) {
        ReplaceText(GetDlgItem(hDlg, IDC_RACE_PLURAL + 1), "Ombrines");
        ReplaceText(GetDlgItem(hDlg, IDC_RACE_ADJECTIVE + 1), "Ombrine");
        ClickButton(GetDlgItem(hDlg, IDOK));
    });
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_RACES));
    ASSERT_STREQ(szRaceNames[1][RACE_PLURAL], "Ombrines");
    EXPECT_EQ(ItemText(IDM_UNDO), "&Undo Race name changes");

    QueueDialogScript("GalaxyRangeBox", [](HWND hDlg) {
        ReplaceText(GetDlgItem(hDlg, IDC_RANGE_X_TO), "6000");
        ClickButton(GetDlgItem(hDlg, IDOK));
    });
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_GALAXY_SIZE));
    ASSERT_EQ(wGalaxyXTo, 6000);
    EXPECT_EQ(ItemText(IDM_UNDO), "&Undo Galaxy size");

    // Steps come back newest first: this one returns the range from 6000 to 3000 and must leave
    // the race names typed earlier alone.
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_UNDO));
    EXPECT_EQ(wGalaxyXTo, 3000);
    int16_t lo = 0, hi = 0;
    // The scroll bar keeps its own copy of the range, so it is checked apart from wGalaxyXTo.
    GetScrollRange(hwnd_, SB_HORZ, &lo, &hi);
    EXPECT_EQ(hi, 3000);
    EXPECT_STREQ(szRaceNames[1][RACE_PLURAL], "Ombrines");
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_UNDO));
    EXPECT_STREQ(szRaceNames[1][RACE_PLURAL], "");
    EXPECT_STREQ(szRaceNames[1][RACE_ADJECTIVE], "");
    EXPECT_FALSE(bGalaxyModified);

    // A ship added in the ship dialog, taken back with the ship count.
    const int16_t ships = iShipCount;
    QueueDialogScript("ViewShipDlgBox", [](HWND hDlg) {
        ClickButton(GetDlgItem(hDlg, IDC_SHIP_ADD));
        // Escape closes the dialog but does not drop the added ship: the count stays one higher
        // and the session becomes a step.
        PressKey(VK_ESCAPE, false, hDlg);
    });
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_VIEW_SHIPS));
    ASSERT_EQ(iShipCount, ships + 1);
    EXPECT_EQ(ItemText(IDM_UNDO), "&Undo Ship changes");
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_UNDO));
    EXPECT_EQ(iShipCount, ships);
    EXPECT_FALSE(bGalaxyModified);
}

TEST_F(UndoTest, ExitAfterUndoingToTheLoadedGalaxyAsksNothing) {
    DragPlanetOne();
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_UNDO));
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_EXIT));
    ProcessMessages();
    // Exit with unsaved edits would bring up a question, which would be recorded here.
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_FALSE(IsWindow(hwnd_));
}

// After a save the steps stay, and undoing past it is an edit again.
TEST_F(UndoTest, ASaveKeepsTheStepsAndBecomesTheUnmodifiedPoint) {
    DragPlanetOne();
    // Answers are used in the order queued. The correction is itself an edit, so it lies above the
    // move as a second step.
    QueueMessageBoxAnswer(IDYES); // dChecksum must be 0: correct it
    QueueMessageBoxAnswer(IDOK);  // save the four files
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_SAVE));
    ASSERT_FALSE(bGalaxyModified);
    EXPECT_EQ(ItemText(IDM_UNDO), "&Undo Correct checksum");
    const Bytes saved = ReadFile("XYPLAN.DAT");

    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_UNDO));
    // The flag is measured from the last save, not from the load: one step back from the saved
    // state counts as modified, and Redo to that state clears it.
    EXPECT_TRUE(bGalaxyModified);
    EXPECT_EQ(ItemText(IDM_UNDO), "&Undo Move planet");
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_REDO));
    EXPECT_FALSE(bGalaxyModified);
    // Undo and Redo change the tables in memory; the saved file keeps its bytes.
    EXPECT_EQ(ReadFile("XYPLAN.DAT"), saved);
}

TEST_F(UndoTest, TheTitleNamesTheFolderAndMarksUnsavedEdits) {
    const std::string plain = "Galaxy map of QUORVEX v3.0 - " + dir_.filename().string();
    EXPECT_EQ(Title(), plain);
    DragPlanetOne();
    EXPECT_EQ(Title(), "*" + plain);
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_UNDO));
    EXPECT_EQ(Title(), plain);
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_REDO));
    EXPECT_EQ(Title(), "*" + plain);
}

// Typing a galaxy name is an edit no command makes: the loop's title follows it.
TEST_F(UndoTest, TheLoopsTitleFollowsATypedGalaxyName) {
    ReplaceText(GetDlgItem(hDlgInfo, IDC_BAR_GALAXYNAME), "Nebula of Ourwn");
    ASSERT_TRUE(bGalaxyModified);
    MSG msg{};
    // The loop's handler works on one message at a time, so an empty one is posted to make sure
    // there is something to hand it.
    PostMessage(hwnd_, WM_NULL, 0, 0);
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    // No key is being translated, so no accelerator table is passed; the title must change in this
    // single call.
    HandleLoopMessage(hwnd_, 0, &msg);
    EXPECT_EQ(Title(), "*Galaxy map of QUORVEX v3.0 - " + dir_.filename().string());
}

} // namespace
