/*
 * Draws a pair of coordinates per planet in 32-bit integers, limits each with StoredCoordinate and
 * writes it through StorePosition, whose x changes add up to the result.
 */
#include "generators/rectangle.h"

#include "generators/pattern_point.h"
#include "model/random.h"

namespace {

using RULE = INPUT_RULE<RECT_INPUTS>;
using enum INPUT_BOUNDS;

constexpr RULE kRules[] = {
    {IDC_GEN_X_CENTRE, &RECT_INPUTS::iXCent, CENTRE_X, 0, 0, "Invalid x-coordinate"},
    {IDC_GEN_Y_CENTRE, &RECT_INPUTS::iYCent, CENTRE_Y, 0, 0, "Invalid y-coordinate"},
    {IDC_RECT_WIDTH, &RECT_INPUTS::iWidth, SIGNED, 100, 32767,
     "Invalid width\nThe width must be >=100"},
    {IDC_RECT_HEIGHT, &RECT_INPUTS::iHeight, SIGNED, 100, 32767,
     "Invalid height\nThe height must be >=100"},
};

// Centre plus a draw of two halves (below 2^31) modulo the extent, less half the extent.
int32_t Scattered(int16_t iCent, int16_t iExtent) {
    // Separate statements fix the order of the two draws, high half first. With iCent 2000 and
    // iExtent 100 the remainder 0 to 99 gives 1950 to 2049.
    const int32_t lHigh = NextRandom();
    const int32_t lLow = NextRandom();
    return (iCent + ((lHigh * 65536 + lLow) % iExtent)) - iExtent / 2;
}

} // namespace

std::span<const INPUT_RULE<RECT_INPUTS>> RectInputRules() {
    return kRules;
}

int32_t GenerateRectangle(const RECT_INPUTS& inputs, uint16_t wSeed, PLANET* pPlanets) {
    SeedRandom(wSeed);
    int32_t lChange = 0;
    for (int n = 0; n < NUM_PLANETS; ++n) {
        // x is drawn before y; swapping them would give other planets for the same seed.
        const int32_t x = Scattered(inputs.iXCent, inputs.iWidth);
        const int32_t y = Scattered(inputs.iYCent, inputs.iHeight);
        lChange += StorePosition(pPlanets[n], StoredCoordinate(x), StoredCoordinate(y));
    }
    return lChange;
}
