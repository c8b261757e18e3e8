/*
 * Checks the steps between a computed pattern point and a planet's stored coordinates: turning the
 * point, truncating and limiting each value to 10..65535, and writing both while returning the
 * change of x. The checks share no state.
 */
#include "generators/generator_arithmetic.h"
#include "generators/pattern_point.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(StoredCoordinate, TenOrLessBecomesTenAndTheRestIsTruncatedUpTo65535) {
    const struct {
        float value;
        uint16_t stored;
    } cases[] = {
        {10.9f, 10},       {11.0f, 11},       {10.0f, 10},        {-250.5f, 10}, {2999.99f, 2999},
        {65534.5f, 65534}, {65535.0f, 65535}, {300000.0f, 65535}, {NAN, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoredCoordinate(c.value), c.stored) << c.value;
    }
    // The integer overload has the same floor, also for negative values.
    for (int32_t value : {-70000, 0, 10}) {
        EXPECT_EQ(StoredCoordinate(value), 10) << value;
    }
    EXPECT_EQ(StoredCoordinate(int32_t(11)), 11);
    EXPECT_EQ(StoredCoordinate(int32_t(70000)), 65535);
}

TEST(StorePosition, ReturnsTheChangeOfX) {
    PLANET planet{};
    planet.xCoord = 2000;
    planet.yCoord = 2100;
    // 65535 - 2000 = 63535, and later 10 - 65535 = -65525: neither difference fits 16 signed bits.
    EXPECT_EQ(StorePosition(planet, 65535, 10), 63535);
    EXPECT_EQ(planet.xCoord, 65535);
    EXPECT_EQ(planet.yCoord, 10);
    EXPECT_EQ(StorePosition(planet, 10, 11), -65525);
}

TEST(RotatePoint, NinetyDegreesTurnsAPointAboveTheCentreToItsRight) {
    const PATTERN_POINT turned = RotatePoint({0.0f, 100.0f}, RadiansOf(90));
    // A tolerance, because the single-precision cosine of 90 degrees need not be exactly zero.
    EXPECT_NEAR(turned.x, 100.0f, 1e-4f);
    EXPECT_NEAR(turned.y, 0.0f, 1e-4f);
    const PATTERN_POINT unturned = RotatePoint({-37.25f, 12.5f}, RadiansOf(0));
    EXPECT_EQ(unturned.x, -37.25f);
    EXPECT_EQ(unturned.y, 12.5f);
}
