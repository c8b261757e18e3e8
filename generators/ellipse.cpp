/*
 * Walks the planet table once while an angle counts down from a full turn, one step per planet.
 * When the angle runs out, the radius shrinks and the count starts again. Each point is turned
 * about the pattern's centre, then PlaceRandomly shifts and stores it.
 */
#include "generators/ellipse.h"

#include "generators/generator_arithmetic.h"
#include "generators/pattern_point.h"
#include "model/random.h"

#include <cmath>
#include <utility>

namespace {

using RULE = INPUT_RULE<ELLIPSE_INPUTS>;
using enum INPUT_BOUNDS;

// The lower bound of 1 on ellipses, dx and random factor keeps the divisors below, and the modulus
// used for the offsets, above zero. The centre rules carry 0, 0 because they are checked against
// the galaxy range.
constexpr RULE kRules[] = {
    {IDC_GEN_ROTATION, &ELLIPSE_INPUTS::iRotAngle, TYPED, 0, 360, "Invalid rotation angle"},
    {IDC_GEN_COUNT, &ELLIPSE_INPUTS::iEllipses, SIGNED, 1, 100, "Invalid number of ellipses"},
    {IDC_GEN_X_CENTRE, &ELLIPSE_INPUTS::iXCent, CENTRE_X, 0, 0, "Invalid x-coordinate"},
    {IDC_GEN_Y_CENTRE, &ELLIPSE_INPUTS::iYCent, CENTRE_Y, 0, 0, "Invalid y-coordinate"},
    {IDC_GEN_START_RADIUS, &ELLIPSE_INPUTS::iStart, SIGNED, 10, 3000, "Invalid starting radius"},
    {IDC_GEN_END_RADIUS, &ELLIPSE_INPUTS::iEnd, SIGNED, 10, 3000, "Invalid ending radius"},
    {IDC_GEN_AXIS_DX, &ELLIPSE_INPUTS::iAsX, SIGNED, 1, 100, "Invalid dx"},
    {IDC_GEN_AXIS_DY, &ELLIPSE_INPUTS::iAsY, SIGNED, 1, 100, "Invalid dy"},
    {IDC_GEN_RANDOM, &ELLIPSE_INPUTS::iRand, SIGNED, 1, 1000, "Invalid random factor"},
};

} // namespace

std::span<const INPUT_RULE<ELLIPSE_INPUTS>> EllipseInputRules() {
    return kRules;
}

int32_t GenerateEllipse(const ELLIPSE_INPUTS& inputs, uint16_t wSeed, PLANET* pPlanets) {
    int16_t iStart = inputs.iStart;
    int16_t iEnd = inputs.iEnd;
    // Radii typed in either order give the same pattern, and r can only shrink.
    if (iEnd > iStart) {
        std::swap(iStart, iEnd);
    }
    const float p = float(EXTENDED(inputs.iAsY) / inputs.iAsX);
    const float q = RadiansOf(inputs.iRotAngle);
    // With 7 ellipses the step is about 0.088, so 72 planets use up a turn: six ellipses take 432
    // and the last gets 68.
    const float step = float(EXTENDED(inputs.iEllipses) * 2.0f * PI / 500.0f);
    float r = iStart;
    float t = FULL_TURN;

    SeedRandom(wSeed);
    int32_t lChange = 0;
    for (int n = 0; n < NUM_PLANETS; ++n) {
        if (!(t > 0)) {
            // The angle has gone round: this planet opens the next, smaller ellipse.
            t = FULL_TURN;
            // From 1000 to 500 over 5 ellipses the radii are 1000, 900, 800, 700 and 600; the
            // inner limit itself is not reached.
            r = float(EXTENDED(r) - EXTENDED(iStart - iEnd) / inputs.iEllipses);
        }
        const float x = float(EXTENDED(r) * std::sin(double(t)));
        const float y = float(EXTENDED(p) * r * std::cos(double(t)));
        const PATTERN_POINT turned = RotatePoint({x, y}, q);
        lChange += PlaceRandomly(pPlanets[n], turned, inputs.iXCent, inputs.iYCent, inputs.iRand);
        t = float(EXTENDED(t) - step);
    }
    return lChange;
}
