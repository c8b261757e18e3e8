/*
 * Pins the generator to literal draws and to the range of 15 bits. Each test seeds first, because
 * the generator's state is shared.
 */
#include "model/random.h"

#include <gtest/gtest.h>

TEST(Random, SeededWithOneDrawsTheKnownSequence) {
    SeedRandom(1);
    for (int16_t expected : {346, 130, 10982, 1090, 11656}) {
        EXPECT_EQ(NextRandom(), expected);
    }
}

TEST(Random, DrawsStayBetweenZeroAnd32767) {
    SeedRandom(65535);
    for (int i = 0; i < 100000; ++i) {
        const int16_t draw = NextRandom();
        ASSERT_GE(draw, 0);
        ASSERT_LE(draw, 32767);
    }
}

int64_t FixedClock() {
    return 0x7A125678;
}

TEST(Random, ClockSeedTakesTheLow16BitsOfTheSeconds) {
    SetRandomClock(FixedClock);
    SeedRandomFromClock();
    // The seed is already taken, so removing the clock here leaves the next draw unchanged.
    SetRandomClock(nullptr);
    EXPECT_EQ(NextRandom(), 30874); // the first draw after seeding with 0x5678
}
