/*
 * Walks an angle t from t0 towards t1 in equal steps and lets the radius shrink exponentially
 * along the way. Each step yields a point around the origin, which RotatePoint turns and
 * PlaceRandomly moves to the centre, shifts and stores. Results are rounded to single between
 * steps, so regrouping the arithmetic can move planets.
 */
#include "generators/spiral.h"

#include "generators/generator_arithmetic.h"
#include "generators/pattern_point.h"
#include "model/random.h"

#include <cmath>
#include <utility>

namespace {

using RULE = INPUT_RULE<SPIRAL_INPUTS>;
using enum INPUT_BOUNDS;

constexpr RULE kRules[] = {
    {IDC_GEN_START_ANGLE, &SPIRAL_INPUTS::iAngle, TYPED, 0, 360, "Invalid angle"},
    {IDC_GEN_ROTATION, &SPIRAL_INPUTS::iRotAngle, TYPED, 0, 360, "Invalid rotation angle"},
    {IDC_GEN_COUNT, &SPIRAL_INPUTS::iRots, SIGNED, 1, 100, "Invalid number of rotations"},
    {IDC_GEN_X_CENTRE, &SPIRAL_INPUTS::iXCent, CENTRE_X, 0, 0, "Invalid x-coordinate"},
    {IDC_GEN_Y_CENTRE, &SPIRAL_INPUTS::iYCent, CENTRE_Y, 0, 0, "Invalid y-coordinate"},
    {IDC_GEN_START_RADIUS, &SPIRAL_INPUTS::iStart, SIGNED, 10, 3000, "Invalid starting radius"},
    {IDC_GEN_END_RADIUS, &SPIRAL_INPUTS::iEnd, SIGNED, 10, 3000, "Invalid ending radius"},
    {IDC_GEN_AXIS_DX, &SPIRAL_INPUTS::iAsX, SIGNED, 1, 100, "Invalid dx"},
    {IDC_GEN_AXIS_DY, &SPIRAL_INPUTS::iAsY, SIGNED, 1, 100, "Invalid dy"},
    {IDC_GEN_RANDOM, &SPIRAL_INPUTS::iRand, SIGNED, 1, 1000, "Invalid random factor"},
};

} // namespace

std::span<const INPUT_RULE<SPIRAL_INPUTS>> SpiralInputRules() {
    return kRules;
}

int32_t GenerateSpiral(const SPIRAL_INPUTS& inputs, uint16_t wSeed, PLANET* pPlanets) {
    int16_t iStart = inputs.iStart;
    int16_t iEnd = inputs.iEnd;
    int16_t sgn = 1;
    // From here on iStart is the larger radius, so f is never positive and the arm never grows;
    // sgn carries the swap into x.
    if (iEnd > iStart) {
        std::swap(iStart, iEnd);
        sgn = -1;
    }
    const int16_t iHalfTurns = static_cast<int16_t>(2 * inputs.iRots);
    const float t0 = RadiansOf(inputs.iAngle);
    const float t1 = float(EXTENDED(t0) + EXTENDED(iHalfTurns) * PI);
    const double dLn = std::log(double(EXTENDED(iStart) / iEnd));
    // Decay per radian: radii 1000 and 100 with one rotation give -2.303 / 6.283 = -0.366, so a
    // full turn multiplies the radius by 0.1. Equal radii give 0, an arm of constant radius.
    const float f = float(-EXTENDED(dLn) / (EXTENDED(iHalfTurns) * PI));
    const float p = float(EXTENDED(inputs.iAsY) / inputs.iAsX);
    const float q = RadiansOf(inputs.iRotAngle);
    // 500 steps for 500 planets starting at t0, so the last planet lies one step before t1.
    const float step = float((EXTENDED(t1) - t0) / 500.0f);
    float t = t0;

    SeedRandom(wSeed);
    int32_t lChange = 0;
    for (int n = 0; n < NUM_PLANETS; ++n) {
        const double e = std::exp(double((EXTENDED(t) - t0) * f));
        const float x = float(EXTENDED(iStart) * e * sgn * std::sin(double(t)));
        const float y = float(EXTENDED(iStart) * p * e * std::cos(double(t)));
        const PATTERN_POINT turned = RotatePoint({x, y}, q);
        lChange += PlaceRandomly(pPlanets[n], turned, inputs.iXCent, inputs.iYCent, inputs.iRand);
        t = float(EXTENDED(t) + step);
    }
    return lChange;
}
