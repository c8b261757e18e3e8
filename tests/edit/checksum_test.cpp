/*
 * Tests how CorrectChecksum works off BarInfo.dx by moving planets along x. A test places the
 * planets, sets dx, runs the correction and reads the records back. The expected values follow
 * sweeps in id order, where a planet takes a step of about dx / 500, at least 1, and dx shrinks by
 * the same amount. The sum of all x minus dx therefore stays constant, which the last tests check
 * directly.
 */
#include "edit/checksum.h"

#include "tests/support/numbered_galaxy_test.h"

namespace {

class CorrectChecksumTest : public NumberedGalaxyTest {};

TEST_F(CorrectChecksumTest, SevenHundredThirtyFourTakesTwoSweeps) {
    PutAllAt(2000, 2000);
    // The first sweep moves all 500 planets by 1 and leaves 234; the second moves ids 1 to 234
    // once more.
    BarInfo.dx = 734;
    CorrectChecksum();
    EXPECT_EQ(BarInfo.dx, 0);
    for (int id : {1, 100, 234}) {
        EXPECT_EQ(Record(id).xCoord, 1998) << id;
    }
    for (int id : {235, 400, 500}) {
        EXPECT_EQ(Record(id).xCoord, 1999) << id;
    }
}

TEST_F(CorrectChecksumTest, NegativeChecksumMovesPlanetsRight) {
    PutAllAt(2000, 2000);
    // A step of 2 for 500 planets leaves -1, which planet 1 takes alone: 2000 + 2 + 1 = 2003.
    BarInfo.dx = -1001;
    CorrectChecksum();
    EXPECT_EQ(BarInfo.dx, 0);
    EXPECT_EQ(Record(1).xCoord, 2003);
    EXPECT_EQ(Record(2).xCoord, 2002);
    EXPECT_EQ(Record(500).xCoord, 2002);
}

TEST_F(CorrectChecksumTest, ZeroMovesNothing) {
    const int64_t sum = SumOfX();
    CorrectChecksum();
    EXPECT_EQ(SumOfX(), sum);
    EXPECT_EQ(BarInfo.dx, 0);
}

TEST_F(CorrectChecksumTest,
       APlanetThatWouldLeaveElevenToNineThousandNineHundredEightyNineIsPassedOver) {
    PutAllAt(2000, 2000);
    {
        LockedPlanets planets;
        planets(1).xCoord = 11;   // would become 10
        planets(3).xCoord = 9989; // moving down is fine
    }
    BarInfo.dx = 2;
    CorrectChecksum();
    EXPECT_EQ(BarInfo.dx, 0);
    EXPECT_EQ(Record(1).xCoord, 11);
    EXPECT_EQ(Record(2).xCoord, 1999);
    EXPECT_EQ(Record(3).xCoord, 9988);
    EXPECT_EQ(Record(4).xCoord, 2000);

    {
        LockedPlanets planets;
        planets(1).xCoord = 9989; // would become 9990
    }
    BarInfo.dx = -1;
    CorrectChecksum();
    // Planet 2 stood at 1999 after the first part and takes the step that planet 1 could not.
    EXPECT_EQ(Record(1).xCoord, 9989);
    EXPECT_EQ(Record(2).xCoord, 2000);
}

TEST_F(CorrectChecksumTest, RemovedPlanetsMoveLikePlacedOnes) {
    PutAllAt(2000, 2000);
    {
        LockedPlanets planets;
        planets(1).bUnplaced = 1;
        planets(250).bUnplaced = 1;
    }
    // Exactly one step for each planet: were the removed ones skipped, others would have to move
    // twice.
    BarInfo.dx = 500;
    CorrectChecksum();
    EXPECT_EQ(Record(1).xCoord, 1999);
    EXPECT_EQ(Record(250).xCoord, 1999);
    EXPECT_EQ(Record(1).bUnplaced, 1);
}

TEST_F(CorrectChecksumTest, TheCurrentPlanetsCopyFollowsItsRecord) {
    PutAllAt(2000, 2000);
    MakeCurrent(5);
    BarInfo.dx = 1005; // record 5 takes a step of 2, then one of 1
    CorrectChecksum();
    EXPECT_EQ(Record(5).xCoord, 1997);
    EXPECT_EQ(BarInfo.planet.xCoord, Record(5).xCoord);
}

TEST_F(CorrectChecksumTest, EndsWhenNoPlanetCanTakeTheStepAndKeepsTheRest) {
    PutAllAt(11, 2000);
    // A step of 1 would put every planet at 10, so the sweep moves none and the loop must stop
    // there.
    BarInfo.dx = 3;
    CorrectChecksum();
    EXPECT_EQ(BarInfo.dx, 3);
    EXPECT_EQ(SumOfX(), 11 * NUM_PLANETS);

    // One movable planet takes what it can; the sum and dChecksum stay consistent.
    {
        LockedPlanets planets;
        planets(7).xCoord = 2000;
    }
    const int64_t sum = SumOfX();
    // Planet 7 can give up at most 2000 - 11 = 1989, so at least 3011 of dx remains.
    BarInfo.dx = 5000;
    CorrectChecksum();
    EXPECT_GE(Record(7).xCoord, 11);
    EXPECT_LE(Record(7).xCoord - BarInfo.dx / NUM_PLANETS, 10); // cannot take the next step
    EXPECT_GT(BarInfo.dx, 0);
    EXPECT_EQ(SumOfX() - BarInfo.dx, sum - 5000);
}

TEST_F(CorrectChecksumTest, AHugeChecksumNeverGrows) {
    // A 500th of dChecksum beyond 16 bits: the step stays positive.
    PutAllAt(40000, 2000);
    const int64_t sum = SumOfX();
    // 20000000 / 500 is 40000, which would be -25536 as a signed 16-bit number.
    BarInfo.dx = 20000000;
    CorrectChecksum();
    EXPECT_GT(BarInfo.dx, 0);
    EXPECT_LT(BarInfo.dx, 20000000);
    EXPECT_EQ(SumOfX() - BarInfo.dx, sum - 20000000);
    for (int id : {1, 500}) {
        EXPECT_GE(Record(id).xCoord, 11);
        EXPECT_LE(Record(id).xCoord, 9989);
    }
}

} // namespace
