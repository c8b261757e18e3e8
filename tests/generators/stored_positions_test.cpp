// The positions the patterns store over a sweep of their inputs, as this program has
// always computed them. Each working value rounds to single precision once per
// assignment; keeping a value wider, evaluating a part in double or float, fast-math
// reassociation or a fused multiply-add moves some of these coordinates by one, so the
// fingerprints hold the arithmetic and the build flags to it. They take sine, cosine,
// exponential and logarithm from the C library's libm (glibc's on our builds); a library
// that rounds one of them differently in the last bit may change them too.
#include "generators/ellipse.h"
#include "generators/rectangle.h"
#include "generators/spiral.h"
#include "planet_records.h"

#include <gtest/gtest.h>

namespace {

// Runs generate over 512 variations of the inputs (angles, counts, radii, ratios and
// random factors, from makeInputs(k), seeded with seedOf(k)) and folds every x and y of
// every run, planet 1 first, into one FNV-1a hash.
template <class INPUTS, class MAKE, class SEED>
uint64_t SweepFingerprint(MAKE makeInputs, int32_t (*generate)(const INPUTS&, uint16_t, PLANET*),
                          SEED seedOf) {
    uint64_t hash = 14695981039346656037u;
    for (int16_t k = 0; k < 512; ++k) {
        PLANET_RECORDS planets = MakePlanetRecords();
        generate(makeInputs(k), seedOf(k), planets.data());
        for (const PLANET& p : planets) {
            for (uint16_t value : {p.xCoord, p.yCoord}) {
                hash = (hash ^ value) * 1099511628211u;
            }
        }
    }
    return hash;
}

// The centre, radii, aspect and random factor, swept alike for the spiral and the ellipse.
template <class INPUTS> INPUTS SweptShape(int16_t k) {
    INPUTS inputs{};
    inputs.iXCent = 3000;
    inputs.iYCent = 2500;
    inputs.iStart = int16_t(300 + k * 37 % 2700);
    inputs.iEnd = int16_t(10 + k * 11 % 2990);
    inputs.iAsX = int16_t(1 + k % 5);
    inputs.iAsY = int16_t(1 + k % 7);
    inputs.iRand = int16_t(1 + k * 13 % 1000);
    return inputs;
}

uint16_t SeedK(int16_t k) {
    return uint16_t(k);
}

} // namespace

TEST(StoredPositions, Spiral) {
    const auto inputs = [](int16_t k) {
        SPIRAL_INPUTS spiral = SweptShape<SPIRAL_INPUTS>(k);
        spiral.iAngle = int16_t(k * 23 % 361);
        spiral.iRotAngle = int16_t(k * 41 % 361);
        spiral.iRots = int16_t(1 + k % 9);
        return spiral;
    };
    EXPECT_EQ(SweepFingerprint(inputs, GenerateSpiral, SeedK), 0xdd047f8100c0cc2bu);
}

TEST(StoredPositions, Ellipse) {
    const auto inputs = [](int16_t k) {
        ELLIPSE_INPUTS ellipse = SweptShape<ELLIPSE_INPUTS>(k);
        ellipse.iRotAngle = int16_t(k * 41 % 361);
        ellipse.iEllipses = int16_t(1 + k % 12);
        return ellipse;
    };
    EXPECT_EQ(SweepFingerprint(inputs, GenerateEllipse, SeedK), 0x9287affd90ad11b5u);
}

TEST(StoredPositions, Rectangle) {
    const auto inputs = [](int16_t k) {
        return RECT_INPUTS{int16_t(1000 + k * 70 % 8000), 2500, int16_t(100 + k * 501 % 32000),
                           int16_t(100 + k * 97 % 32000)};
    };
    const auto seed = [](int16_t k) { return uint16_t(k * 1000); };
    EXPECT_EQ(SweepFingerprint(inputs, GenerateRectangle, seed), 0x9f207f004673e865u);
}
