// The edit history of the program's galaxy: which operations become steps, what Undo and
// Redo put back, and bGalaxyModified following the saved state.
#include "edit/edit_history.h"

#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "model/modified.h"
#include "tests/support/galaxy_test.h"

#include <cstring>

namespace {

// Undo has to restore both the planet table and BarInfo, so the tests look at both. The helpers
// take array indexes from 0 while planet IDs start at 1: Planet(3) is the planet with ID 4.
class EditHistoryTest : public GalaxyTablesTest {
  protected:
    // The base class goes first: the reset takes the galaxy as it then stands for the unmodified
    // starting point.
    void SetUp() override {
        GalaxyTablesTest::SetUp();
        ResetEditHistory();
    }
    // Leaves hPlanets locked, so a call needs an Unlock once the reference is no longer used.
    static PLANET& Planet(int k) { return static_cast<PLANET*>(GlobalLock(hPlanets))[k]; }
    static void Unlock() { GlobalUnlock(hPlanets); }
    static void MovePlanet(int k, uint16_t x) {
        Planet(k).xCoord = x;
        Unlock();
        bGalaxyModified = true;
    }
    // x is copied out before the unlock, as the reference must not be used after it.
    static uint16_t XOf(int k) {
        const uint16_t x = Planet(k).xCoord;
        Unlock();
        return x;
    }
};

// Each part of the galaxy that saving writes makes a step; the current planet alone,
// which a pick changes, does not.
TEST_F(EditHistoryTest, EveryPartOfTheGalaxyMakesAStepButTheCurrentPlanet) {
    struct Case {
        const char* what;
        void (*change)();
        bool step;
    };
    const Case cases[] = {
        {"a planet's x", [] { MovePlanet(3, 1234); }, true},
        {"a planet's name byte after its end",
         [] {
             // Byte 19 lies behind the terminating null of a shorter name, so the visible text
             // stays the same, and bGalaxyModified is not set here either. A step is expected all
             // the same: neither a string comparison nor the flag would be enough to find the
             // change.
             Planet(3).szPlanetName[19] = 'q';
             Unlock();
         },
         true},
        {"a ship",
         [] {
             static_cast<SHIPDATA*>(GlobalLock(hShips))[2].wMoney = 77;
             GlobalUnlock(hShips);
         },
         true},
        {"a race name", [] { szRaceNames[4][RACE_PLURAL][0] = 'Z'; }, true},
        {"the range", [] { wGalaxyYTo = 2500; }, true},
        {"the ship counters", [] { iNewShipID = 99; }, true},
        {"dChecksum", [] { BarInfo.dx = 5; }, true},
        {"the current planet",
         [] {
             BarInfo.planet.ID = 9;
             BarInfo.bOK = 1;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Changes of earlier cases stay in the galaxy. Without the reset the last case would still
        // find the "Edit" of the case before it.
        ResetEditHistory();
        {
            // The step is recorded when its scope ends, so its name is asked for only after the
            // block.
            EditStep step("Edit");
            c.change();
        }
        EXPECT_EQ(UndoStepName(), c.step ? "Edit" : "");
    }
}

TEST_F(EditHistoryTest, UndoAndRedoPutTheGalaxyAndTheCurrentPlanetBack) {
    BarInfo.planet = Planet(3);
    Unlock();
    BarInfo.bOK = 1;
    const uint16_t x = XOf(3);
    {
        EditStep step("Move planet");
        MovePlanet(3, 2222);
        BarInfo.planet = Planet(4); // the operation went on to another planet
        Unlock();
        BarInfo.dx = 2222 - x;
    }
    EXPECT_TRUE(bGalaxyModified);
    // The step began on ID 4 and ended on ID 5. Undo brings back BarInfo as it was at the start,
    // with the old x and dx 0, and Redo brings back the end.
    ASSERT_TRUE(UndoEdit());
    EXPECT_EQ(XOf(3), x);
    EXPECT_EQ(BarInfo.planet.ID, 4); // the planet current before the step
    EXPECT_EQ(BarInfo.planet.xCoord, x);
    EXPECT_EQ(BarInfo.dx, 0);
    EXPECT_FALSE(bGalaxyModified); // back at the load
    EXPECT_EQ(RedoStepName(), "Move planet");

    ASSERT_TRUE(RedoEdit());
    EXPECT_EQ(XOf(3), 2222);
    EXPECT_EQ(BarInfo.planet.ID, 5);
    EXPECT_EQ(BarInfo.dx, 2222 - x);
    EXPECT_TRUE(bGalaxyModified);
    // Only one step was undone, so a second Redo finds nothing and returns false.
    EXPECT_FALSE(RedoEdit());
}

TEST_F(EditHistoryTest, StepsInsideAStepAreOneStepNamedByTheOutermost) {
    {
        EditStep outer("Spiral galaxy");
        MovePlanet(1, 1500);
        {
            EditStep inner("Move planet");
            MovePlanet(2, 1600);
        }
        // The inner step has ended, but while the outer one is open it offers nothing to undo.
        EXPECT_EQ(UndoStepName(), "");
        MovePlanet(3, 1700);
    }
    EXPECT_EQ(UndoStepName(), "Spiral galaxy");
    ASSERT_TRUE(UndoEdit());
    EXPECT_NE(XOf(1), 1500);
    EXPECT_NE(XOf(2), 1600);
    EXPECT_NE(XOf(3), 1700);
    EXPECT_EQ(UndoStepName(), "");
}

TEST_F(EditHistoryTest, ASaveIsTheNewPointWhereNothingIsModified) {
    {
        EditStep step("First");
        MovePlanet(1, 1500);
    }
    {
        EditStep step("Second");
        MovePlanet(1, 1600);
        // Commit ends the step ahead of the closing brace, so the saved mark falls on the state
        // with x 1600.
        step.Commit(); // what follows the commit is no part of the step
        MarkEditsSaved();
    }
    bGalaxyModified = false;
    ASSERT_TRUE(UndoEdit());
    EXPECT_EQ(XOf(1), 1500);
    EXPECT_TRUE(bGalaxyModified); // the files hold the second state
    // The states are the load, 1500 and the saved 1600. Two undos reach the load, which now counts
    // as modified; two redos return to 1600 and clear the flag.
    ASSERT_TRUE(UndoEdit());
    EXPECT_TRUE(bGalaxyModified);
    ASSERT_TRUE(RedoEdit());
    ASSERT_TRUE(RedoEdit());
    EXPECT_FALSE(bGalaxyModified);
}

TEST_F(EditHistoryTest, TheObserverHearsOfEveryChange) {
    // Static, so that the lambda can count without a capture; it is zeroed separately because a
    // static keeps its value if the test is repeated.
    static int calls;
    calls = 0;
    SetEditHistoryObserver([] { ++calls; });
    { EditStep step("Nothing"); }
    EXPECT_EQ(calls, 0);
    {
        EditStep step("Edit");
        MovePlanet(1, 1500);
    }
    EXPECT_EQ(calls, 1);
    UndoEdit();
    RedoEdit();
    MarkEditsSaved();
    ResetEditHistory();
    // One call for the step and one each for undo, redo, the saved mark and the reset: 1 + 4 = 5.
    EXPECT_EQ(calls, 5);
    SetEditHistoryObserver(nullptr);
}

} // namespace
