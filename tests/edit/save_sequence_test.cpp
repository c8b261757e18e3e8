#include "edit/save_sequence.h"

#include "edit/checksum.h"

#include "tests/support/numbered_galaxy_test.h"

#include <vector>

namespace {

struct SequenceCase {
    const char* what;
    CHECKSUM_RULE rule;
    bool answerYes; // to "Correct checksum?"
    bool confirm;   // to the save's confirmation
    bool ready;
    bool corrected;
    bool stored; // the range went into the spare bytes
};

// Planet 1 sits on x 11, where the correction cannot move it left, and planet 2 one unit
// right of it: the correction's first step puts planet 2 onto planet 1, so the sequence
// has to move it apart again and take that move back as well.
class SaveSequenceTest : public NumberedGalaxyTest {
  protected:
    void SetUp() override {
        NumberedGalaxyTest::SetUp();
        LockedPlanets planets;
        planets(1).xCoord = 11;
        planets(1).yCoord = 2000;
        planets(2).xCoord = 12;
        planets(2).yCoord = 2000;
    }
};

TEST_F(SaveSequenceTest, EachRuleCorrectsOrKeepsTheChangeAndStopsWhereTheUserSaysNo) {
    const std::vector<SequenceCase> cases = {
        {"correct", CHECKSUM_RULE::CORRECT, false, true, true, true, true},
        {"ask, Yes", CHECKSUM_RULE::ASK, true, true, true, true, true},
        {"ask, No", CHECKSUM_RULE::ASK, false, true, false, false, false},
        {"ask, Yes, then cancelled", CHECKSUM_RULE::ASK, true, false, false, true, false},
        {"keep the change", CHECKSUM_RULE::KEEP_CHANGE, true, true, true, false, true},
    };
    const std::vector<PLANET> start = [] {
        LockedPlanets planets;
        std::vector<PLANET> copy;
        for (int id = 1; id <= NUM_PLANETS; ++id) {
            copy.push_back(planets(id));
        }
        return copy;
    }();
    // The premise: the correction alone puts planet 2 onto planet 1.
    BarInfo.dx = 500;
    CorrectChecksum();
    ASSERT_EQ(Record(2).xCoord, 11);
    ASSERT_EQ(Record(1).xCoord, 11);
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.what);
        {
            LockedPlanets planets;
            for (int id = 1; id <= NUM_PLANETS; ++id) {
                planets(id) = start[size_t(id - 1)];
            }
        }
        BarInfo.dx = 500; // as if edits had moved planets right by that much
        const int64_t loaded = SumOfX() - BarInfo.dx;
        int asked = 0;
        SAVE_STEPS steps;
        steps.rule = c.rule;
        steps.askCorrect = [&] {
            ++asked;
            return c.answerYes;
        };
        steps.confirm = [&] { return c.confirm; };
        const SAVE_PREPARATION prepared = PrepareGalaxySave(steps);

        EXPECT_EQ(prepared.bReady, c.ready);
        EXPECT_EQ(asked, c.rule == CHECKSUM_RULE::ASK ? 1 : 0);
        // dChecksum always tells how far the x sum is from the load's.
        EXPECT_EQ(SumOfX() - BarInfo.dx, loaded);
        EXPECT_EQ(BarInfo.dx == 0, c.corrected);
        EXPECT_EQ(prepared.bCorrected[1], c.corrected);
        EXPECT_EQ(Record(1).Char1 == 0xE8, c.stored); // XFrom 1000, low byte
        const bool apart =
            Record(1).xCoord != Record(2).xCoord || Record(1).yCoord != Record(2).yCoord;
        EXPECT_TRUE(apart || !c.ready);
        if (c.ready && c.corrected) {
            // Planet 2 was moved onto planet 1, then apart, then corrected.
            EXPECT_TRUE(prepared.bSeparated[1]);
        }
    }
}

} // namespace
