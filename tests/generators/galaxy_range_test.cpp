/*
 * Checks the rule for accepting a galaxy range at its exact limits on both axes, and the text
 * shown when a range is refused.
 */
#include "generators/galaxy_range.h"

#include <gtest/gtest.h>

TEST(GalaxyRange, BoundsFrom10To9990AndIntervalsWiderThan100) {
    const struct {
        UINT x0, x1, y0, y1;
        bool translated, accepted;
    } cases[] = {
        {10, 111, 1000, 3000, true, true},      {10, 110, 1000, 3000, true, false},
        {9889, 9990, 1000, 3000, true, true},   {9890, 9990, 1000, 3000, true, false},
        {9, 3000, 1000, 3000, true, false},     {1000, 9991, 1000, 3000, true, false},
        {1000, 3000, 10, 111, true, true},      {1000, 3000, 10, 110, true, false},
        {1000, 3000, 9, 3000, true, false},     {1000, 3000, 1000, 9991, true, false},
        {3000, 1000, 1000, 3000, true, false},  {1000, 3000, 3000, 1000, true, false},
        {1000, 3000, 1000, 3000, false, false}, {65535, 65535, 1000, 3000, true, false},
    };
    // Rows come in pairs on either side of a limit: 10 to 111 is 101 wide and accepted, 10 to 110
    // is exactly 100 and refused. Reversed bounds are refused, and so is a good range whose
    // translated flag is false.
    for (const auto& c : cases) {
        EXPECT_EQ(IsGalaxyRangeAccepted(c.x0, c.x1, c.y0, c.y1, c.translated), c.accepted)
            << c.x0 << ".." << c.x1 << " by " << c.y0 << ".." << c.y1;
    }
}

TEST(GalaxyRange, TheMessageNamesTheOuterLimitsOnThreeLines) {
    char szBuffer[RANGE_MESSAGE_BUFFER];
    EXPECT_STREQ(GetRangeMessage(szBuffer),
                 "Invalid range\nMax. X-range 10-9990\nMax. Y-range 10-9990");
}
