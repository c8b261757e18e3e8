/*
 * Runs the rectangle generator directly on made-up records and checks positions, spans, the number
 * of draws and the returned change of x. Each run seeds the shared random generator itself, so
 * results repeat and the tests do not depend on their order.
 */
#include "generators/rectangle.h"
#include "model/random.h"
#include "planet_records.h"

#include <gtest/gtest.h>

TEST(GenerateRectangle, SeedOnePutsPlanetOneAt586And442FromTheCentre) {
    PLANET_RECORDS planets = MakePlanetRecords();
    GenerateRectangle({2000, 2000, 2000, 2000}, 1, planets.data());
    EXPECT_EQ(planets[0].xCoord, 2586);
    EXPECT_EQ(planets[0].yCoord, 2442);
}

TEST(GenerateRectangle, EvenAndOddExtentsKeepTheirSpanAroundTheCentre) {
    const struct {
        int16_t iWidth, iHeight;
        // An even extent reaches one further down than up: 100 values run from -50 to 49, while
        // 101 run from -50 to 50.
        int lowX, highX, lowY, highY; // offsets from the centre
    } cases[] = {{100, 100, -50, 49, -50, 49}, {101, 101, -50, 50, -50, 50}};
    for (const auto& c : cases) {
        PLANET_RECORDS planets = MakePlanetRecords();
        GenerateRectangle({3000, 2000, c.iHeight, c.iWidth}, 4242, planets.data());
        // Start values outside the possible offsets, so the first planet replaces all four.
        int lowX = 99999, highX = -99999, lowY = 99999, highY = -99999;
        for (const PLANET& p : planets) {
            lowX = std::min(lowX, p.xCoord - 3000);
            highX = std::max(highX, p.xCoord - 3000);
            lowY = std::min(lowY, p.yCoord - 2000);
            highY = std::max(highY, p.yCoord - 2000);
        }
        // 500 draws over 101 values at most reach both ends of each span.
        EXPECT_EQ(lowX, c.lowX) << c.iWidth;
        EXPECT_EQ(highX, c.highX) << c.iWidth;
        EXPECT_EQ(lowY, c.lowY) << c.iHeight;
        EXPECT_EQ(highY, c.highY) << c.iHeight;
    }
}

TEST(GenerateRectangle, TakesFourDrawsPerPlanet) {
    PLANET_RECORDS planets = MakePlanetRecords();
    GenerateRectangle({2000, 2000, 2000, 2000}, 77, planets.data());
    // Has to be drawn before DrawAfter, which reseeds the same generator.
    const int16_t next = NextRandom();
    EXPECT_EQ(next, DrawAfter(77, 4 * NUM_PLANETS));
}

TEST(GenerateRectangle, PlanetsBeyondTheLowEdgePileUpAtTenAndTheChangeOfXIsExact) {
    PLANET_RECORDS planets = MakePlanetRecords();
    const int64_t before = SumOfX(planets);
    const int32_t change = GenerateRectangle({1000, 1000, 4000, 5000}, 9, planets.data());
    // The change counts stored values: a planet going from 1000 to the floor of 10 adds -990,
    // however far below its computed x lay.
    EXPECT_EQ(SumOfX(planets) - before, change);
    int atTen = 0;
    for (const PLANET& p : planets) {
        atTen += p.xCoord == 10 ? 1 : 0;
        EXPECT_GE(p.yCoord, 10);
    }
    EXPECT_GT(atTen, 50); // the 3000 of 5000 x values below 11 take 10
}
