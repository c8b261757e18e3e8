/*
 * Runs GenerateEllipse on fresh planet records and checks the positions it writes. Most tests use
 * round ellipses about one centre, so a planet's distance from that centre tells which ellipse it
 * is on. From this the tests check how many planets each ellipse gets, where each one starts and
 * what exchanged or equal radii do. The last test instead compares the returned value with the
 * change in the records' sum of x.
 */
#include "generators/ellipse.h"
#include "model/random.h"
#include "planet_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int16_t kCentre = 3000;

// Round ellipses (dx = dy = 1), no rotation, offsets -1 or 0, x radii 1500 down to 50.
ELLIPSE_INPUTS RoundEllipses(int16_t iEllipses) {
    return {0, iEllipses, kCentre, kCentre, 1500, 50, 1, 1, 1};
}

// Each run passes the same second argument, 1, so two results differ only through their inputs.
PLANET_RECORDS Ellipses(const ELLIPSE_INPUTS& inputs) {
    PLANET_RECORDS planets = MakePlanetRecords();
    GenerateEllipse(inputs, 1, planets.data());
    return planets;
}

// The number of planets on each ellipse, outermost first: each planet is put on the
// ellipse whose radius is nearest its distance from the centre.
std::vector<int> PlanetsPerEllipse(int16_t iEllipses) {
    // The spacing between neighbouring radii. Six ellipses are 241.67 apart, so a planet 1258 from
    // the centre gives 242 / 241.67, which rounds to ellipse 1.
    const double d = (1500.0 - 50.0) / iEllipses;
    std::vector<int> counts(size_t(iEllipses), 0);
    for (const PLANET& p : Ellipses(RoundEllipses(iEllipses))) {
        const long k = std::lround((1500.0 - DistanceFrom(p, kCentre, kCentre)) / d);
        EXPECT_TRUE(k >= 0 && k < iEllipses) << p.ID;
        // A planet off the pattern has already failed the check above; skipping it keeps the index
        // within the vector.
        if (k >= 0 && k < iEllipses) {
            ++counts[size_t(k)];
        }
    }
    // Only empty ellipses at the inner end are dropped. A gap further out stays as a zero and
    // shows up in the comparison.
    while (!counts.empty() && counts.back() == 0) {
        counts.pop_back();
    }
    return counts;
}

std::vector<int> Times(int count, int n) {
    return std::vector<int>(size_t(n), count);
}

} // namespace

TEST(GenerateEllipse, PlanetsPerEllipseFollowTheSinglePrecisionCount) {
    const struct {
        int16_t iEllipses;
        std::vector<int> counts;
    } cases[] = {
        {1, {500}},           {2, {251, 249}},
        {3, {167, 167, 166}}, {4, {126, 126, 126, 122}},
        {5, Times(100, 5)},   {6, {84, 84, 84, 84, 84, 80}},
        {10, Times(50, 10)},  {100, Times(5, 100)},
        {26, Times(20, 25)},
    };
    // Each row adds up to 500 planets, the innermost ellipse taking what is left: 5 * 84 + 80 for
    // six. Two and four ellipses get 251 and 126, one more than the exact quotient.
    for (const auto& c : cases) {
        EXPECT_EQ(PlanetsPerEllipse(c.iEllipses), c.counts) << c.iEllipses << " ellipses";
    }
}

TEST(GenerateEllipse, SomeCountsLeaveTheInnerEllipsesEmpty) {
    const struct {
        int16_t iEllipses;
        size_t used;
    } cases[] = {{26, 25}, {27, 27}, {28, 28}, {29, 28}, {30, 30}, {38, 36}, {99, 84}};
    // Rounding the share up uses the planets early: 500 / 99 becomes 6 each, so 83 ellipses take
    // 498 and the 84th takes the last 2.
    for (const auto& c : cases) {
        EXPECT_EQ(PlanetsPerEllipse(c.iEllipses).size(), c.used) << c.iEllipses << " ellipses";
    }
}

TEST(GenerateEllipse, EachEllipseOpensAtTheTopOfItsSingleRadius) {
    // The x radii of six ellipses from 1500 to 50, in single precision; 50 is never used.
    const float radii[] = {1500.0f, 1258.3334f, 1016.6667f, 775.0f, 533.3333f, 291.66666f};
    const PLANET_RECORDS planets = Ellipses(RoundEllipses(6));
    for (int k = 0; k < 6; ++k) {
        // Six ellipses hold 84 planets each except the last, so ellipse k starts at record 84 * k.
        // For k = 1 the top is 3000 + 1258 = 4258, or 4257 with an offset of -1.
        const PLANET& first = planets[size_t(84 * k)];
        const int top = kCentre + int(radii[k]);
        EXPECT_TRUE(first.yCoord == top || first.yCoord == top - 1) << k << ": " << first.yCoord;
        EXPECT_TRUE(first.xCoord == kCentre || first.xCoord == kCentre - 1) << first.xCoord;
    }
    for (const PLANET& p : planets) {
        // 280 leaves room for offsets and truncation below the smallest radius, 291.67.
        EXPECT_GT(DistanceFrom(p, kCentre, kCentre), 280) << p.ID;
    }
}

TEST(GenerateEllipse, ExchangedRadiiGiveTheSamePattern) {
    ELLIPSE_INPUTS swapped = RoundEllipses(6);
    std::swap(swapped.iStart, swapped.iEnd);
    const PLANET_RECORDS a = Ellipses(RoundEllipses(6)), b = Ellipses(swapped);
    for (int k = 0; k < NUM_PLANETS; ++k) {
        EXPECT_EQ(a[k].xCoord, b[k].xCoord);
        EXPECT_EQ(a[k].yCoord, b[k].yCoord);
    }
}

TEST(GenerateEllipse, EqualRadiiGoRoundOneEllipseInSeveralPasses) {
    ELLIPSE_INPUTS same = RoundEllipses(4);
    same.iStart = same.iEnd = 900;
    for (const PLANET& p : Ellipses(same)) {
        EXPECT_NEAR(DistanceFrom(p, kCentre, kCentre), 900, 3) << p.ID; // offsets and truncation
    }
}

TEST(GenerateEllipse, TheChangeOfXIsTheSumOfWhatEachRecordMoved) {
    PLANET_RECORDS planets = MakePlanetRecords();
    const int64_t before = SumOfX(planets);
    const ELLIPSE_INPUTS defaults = {30, 6, 3000, 3000, 1500, 50, 4, 7, 150};
    const int32_t change = GenerateEllipse(defaults, 12345, planets.data());
    EXPECT_EQ(SumOfX(planets) - before, change);
    // Without this, a generator that moved nothing and returned 0 would pass.
    EXPECT_NE(change, 0);
}
