/*
 * Checks UpdatePlanet by what it leaves behind: its result, the stored record, the current planet
 * in BarInfo and the running sum BarInfo.dx. Each test edits a copy of a planet and passes it in,
 * so the edit reaches the stored record only through the call. All tests but the last first choose
 * a current planet with MakeCurrent.
 */
#include "tests/support/numbered_galaxy_test.h"

#include <cstring>

namespace {

class UpdatePlanetTest : public NumberedGalaxyTest {};

TEST_F(UpdatePlanetTest, MovingRightAndBackAddsAndTakesBackTheChangeOfX) {
    MakeCurrent(7);
    PLANET moved = BarInfo.planet;
    const uint16_t x = moved.xCoord;
    moved.xCoord = static_cast<uint16_t>(x + 20);
    ASSERT_EQ(UpdatePlanet(moved), 1);
    EXPECT_EQ(BarInfo.dx, 20);
    EXPECT_EQ(Record(7).xCoord, x + 20);
    EXPECT_EQ(BarInfo.planet.xCoord, x + 20);

    moved.xCoord = x;
    ASSERT_EQ(UpdatePlanet(moved), 1);
    EXPECT_EQ(BarInfo.dx, 0);
    EXPECT_EQ(Record(7).xCoord, x);
}

TEST_F(UpdatePlanetTest, DChecksumWrapsAroundInThirtyTwoBits) {
    MakeCurrent(7);
    PLANET moved = BarInfo.planet;
    moved.xCoord = static_cast<uint16_t>(moved.xCoord + 20);
    // Starting 5 below the maximum, adding 20 goes 15 past it: the first step lands on INT32_MIN
    // and the other 14 give INT32_MIN + 14. Moving back by 20 must wrap the other way to the same
    // start.
    BarInfo.dx = INT32_MAX - 5;
    ASSERT_EQ(UpdatePlanet(moved), 1);
    EXPECT_EQ(BarInfo.dx, INT32_MIN + 14);
    moved.xCoord = static_cast<uint16_t>(moved.xCoord - 20);
    ASSERT_EQ(UpdatePlanet(moved), 1);
    EXPECT_EQ(BarInfo.dx, INT32_MAX - 5);
}

TEST_F(UpdatePlanetTest, TheRangeBoundsAreAcceptedAndOneBeyondRefused) {
    MakeCurrent(3);
    const PLANET before = Record(3);
    const struct {
        uint16_t x, y;
        BOOL result;
    } cases[] = {
        {3000, 1000, 1}, {1000, 3000, 1}, {3001, 2000, 0},
        {999, 2000, 0},  {2000, 3001, 0}, {2000, 999, 0},
    };
    for (const auto& c : cases) {
        PLANET moved = before;
        moved.xCoord = c.x;
        moved.yCoord = c.y;
        EXPECT_EQ(UpdatePlanet(moved), c.result) << c.x << "," << c.y;
        if (c.result == 0) {
            // The two accepted cases have already moved planet 3, so a refusal is measured against
            // BarInfo.planet and not against before.
            EXPECT_EQ(Record(3).xCoord, BarInfo.planet.xCoord);
            EXPECT_EQ(Record(3).yCoord, BarInfo.planet.yCoord);
        } else {
            EXPECT_EQ(Record(3).xCoord, c.x);
        }
    }
}

TEST_F(UpdatePlanetTest, AnEmptyNameIsRefused) {
    MakeCurrent(4);
    PLANET renamed = BarInfo.planet;
    renamed.szPlanetName[0] = 0;
    // 2500 is within the accepted range, so the refusal comes from the name, and dx staying 0
    // shows that the move was not counted.
    renamed.xCoord = 2500;
    EXPECT_EQ(UpdatePlanet(renamed), 0);
    EXPECT_STREQ(Record(4).szPlanetName, "P004");
    EXPECT_EQ(BarInfo.dx, 0);
}

TEST_F(UpdatePlanetTest, TheWholeRecordIsWrittenAndARemovedPlanetBecomesPlaced) {
    {
        LockedPlanets planets;
        planets(9).bUnplaced = 1;
    }
    MakeCurrent(9);
    PLANET edited = BarInfo.planet;
    std::strcpy(edited.szPlanetName, "Twenty characters ok");
    edited.Char1 = 0x5A;
    edited.uiAlign = 6;
    ASSERT_EQ(UpdatePlanet(edited), 1);
    const PLANET stored = Record(9);
    EXPECT_STREQ(stored.szPlanetName, "Twenty characters ok");
    EXPECT_EQ(stored.bUnplaced, 0);
    EXPECT_EQ(stored.Char1, 0x5A);
    EXPECT_EQ(stored.uiAlign, 6);
    EXPECT_EQ(BarInfo.planet.bUnplaced, 0);
}

TEST_F(UpdatePlanetTest, NoRecordIsWrittenWithoutACurrentPlanet) {
    BarInfo.bOK = 1; // a find dialog closed before any pick: ID 0
    PLANET planet = Record(1);
    // 2999 is within the range too, so the position is no reason to refuse.
    planet.xCoord = 2999;
    EXPECT_EQ(UpdatePlanet(planet), 0);
    EXPECT_NE(Record(1).xCoord, 2999);
    EXPECT_EQ(BarInfo.dx, 0);
}

} // namespace
