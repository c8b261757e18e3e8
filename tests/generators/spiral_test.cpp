#include "generators/spiral.h"
#include "model/random.h"
#include "planet_records.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Start angle 0, no rotation, radii 1700 to 150, centre 3000,3000, round (dx = dy = 1),
// offsets -1 or 0.
constexpr SPIRAL_INPUTS kPlainArm = {0, 0, 6, 3000, 3000, 1700, 150, 1, 1, 1};

PLANET_RECORDS Spiral(const SPIRAL_INPUTS& inputs, uint16_t wSeed = 1) {
    PLANET_RECORDS planets = MakePlanetRecords();
    GenerateSpiral(inputs, wSeed, planets.data());
    return planets;
}

} // namespace

TEST(GenerateSpiral, PlanetOneSitsAtTheStartRadiusStraightAboveTheCentre) {
    const PLANET_RECORDS planets = Spiral(kPlainArm);
    EXPECT_TRUE(planets[0].xCoord == 3000 || planets[0].xCoord == 2999) << planets[0].xCoord;
    EXPECT_TRUE(planets[0].yCoord == 4700 || planets[0].yCoord == 4699) << planets[0].yCoord;
}

TEST(GenerateSpiral, PlanetFiveHundredLiesJustOutsideTheEndRadius) {
    const PLANET_RECORDS planets = Spiral(kPlainArm);
    const double expected = 1700 * std::pow(150.0 / 1700.0, 499.0 / 500.0); // 150.73
    // Offsets of -1 or 0 and the truncation move a planet by less than 2.5 units.
    EXPECT_NEAR(DistanceFrom(planets[499], 3000, 3000), expected, 2.5);
    for (int k = 1; k < NUM_PLANETS; ++k) {
        EXPECT_LT(DistanceFrom(planets[k], 3000, 3000),
                  DistanceFrom(planets[k - 1], 3000, 3000) + 3)
            << "planet " << k + 1;
    }
}

TEST(GenerateSpiral, ExchangedRadiiMirrorTheArmInX) {
    SPIRAL_INPUTS swapped = kPlainArm;
    std::swap(swapped.iStart, swapped.iEnd);
    swapped.iAngle = 40; // off the axis, so that the mirror shows in every planet
    SPIRAL_INPUTS plain = kPlainArm;
    plain.iAngle = 40;
    const PLANET_RECORDS arm = Spiral(plain), mirrored = Spiral(swapped);
    for (int k = 0; k < NUM_PLANETS; ++k) {
        // Same offsets (same seed): x - 3000 changes sign, within the offset and truncation.
        EXPECT_LE(std::abs(arm[k].xCoord - 3000 + mirrored[k].xCoord - 3000), 3) << k + 1;
        EXPECT_EQ(arm[k].yCoord, mirrored[k].yCoord) << k + 1;
    }
}

TEST(GenerateSpiral, RotationNinetyTurnsTheTopOfTheArmToTheRight) {
    SPIRAL_INPUTS turned = kPlainArm;
    turned.iRotAngle = 90;
    const PLANET_RECORDS planets = Spiral(turned);
    EXPECT_NEAR(planets[0].xCoord, 4700, 1.5);
    EXPECT_NEAR(planets[0].yCoord, 3000, 1.5);
}

TEST(GenerateSpiral, EqualRadiiKeepEveryPlanetOnOneEllipse) {
    SPIRAL_INPUTS round = kPlainArm;
    round.iEnd = round.iStart = 800;
    round.iAsX = 4;
    round.iAsY = 7;
    for (const PLANET& p : Spiral(round)) {
        const double u = (p.xCoord - 3000) / 800.0, v = (p.yCoord - 3000) / (800.0 * 1.75);
        EXPECT_NEAR(std::hypot(u, v), 1.0, 0.004) << p.ID;
    }
}

TEST(GenerateSpiral, TakesTwoDrawsPerPlanet) {
    Spiral(kPlainArm, 501);
    const int16_t next = NextRandom();
    EXPECT_EQ(next, DrawAfter(501, 2 * NUM_PLANETS));
}

// With the widest stretch the arm reaches far beyond 65535; those coordinates stay at
// 65535 and the change of x is still exactly what the records moved by.
TEST(GenerateSpiral, ValuesBeyond65535StayAt65535AndTheChangeOfXIsExact) {
    SPIRAL_INPUTS wide = {0, 90, 1, 9990, 3000, 3000, 3000, 1, 100, 1000};
    PLANET_RECORDS planets = MakePlanetRecords();
    const int64_t before = SumOfX(planets);
    const int32_t change = GenerateSpiral(wide, 3, planets.data());
    EXPECT_EQ(SumOfX(planets) - before, change);
    int atEdge = 0;
    for (const PLANET& p : planets) {
        atEdge += p.xCoord == 65535 ? 1 : 0;
    }
    EXPECT_GT(atEdge, 100);
}
