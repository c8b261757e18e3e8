/*
 * Turns a pattern point, given relative to the centre, into a planet's stored coordinates:
 * rotation first, then centre and random offset, then clamping to 16 bits. The x change is passed
 * back up so that the generators can sum it.
 */
#include "generators/pattern_point.h"

#include "generators/generator_arithmetic.h"
#include "model/random.h"

#include <cmath>

namespace {

// Coordinates are 16 bits; a value beyond is held at the far edge, where the host sees
// it, rather than wrapped round to somewhere near the origin.
constexpr uint16_t COORD_MAX = 65535;

// With iRand 50 a draw of 130 leaves 30, an offset of -20; centre 5000 and coordinate 100 then
// give 5080.
float Placed(int16_t iDraw, int16_t iCent, float coordinate, int16_t iRand) {
    return float(EXTENDED(iDraw % (2 * iRand)) + (EXTENDED(iCent) + coordinate) - iRand);
}

} // namespace

float RadiansOf(int16_t iDegrees) {
    return float(EXTENDED(iDegrees) / 180.0f * PI);
}

PATTERN_POINT RotatePoint(PATTERN_POINT point, float q) {
    const double dCos = std::cos(double(q));
    const double dSin = std::sin(double(q));
    const float x1 = float(EXTENDED(point.x) * dCos + EXTENDED(point.y) * dSin);
    const float y1 = float(EXTENDED(point.y) * dCos - EXTENDED(point.x) * dSin);
    return {x1, y1};
}

int32_t PlaceRandomly(PLANET& planet, PATTERN_POINT point, int16_t iXCent, int16_t iYCent,
                      int16_t iRand) {
    // Separate statements fix the order of the draws; as arguments of one call they could be
    // evaluated in either order, and a seed would not fix the layout.
    const float x = Placed(NextRandom(), iXCent, point.x, iRand);
    const float y = Placed(NextRandom(), iYCent, point.y, iRand);
    return StorePosition(planet, StoredCoordinate(x), StoredCoordinate(y));
}

uint16_t StoredCoordinate(float value) {
    // Written as a negation so that a NaN also ends up at 10.
    if (!(value > 10)) {
        return 10;
    }
    // Tested before the cast, because converting a float beyond the 16-bit range is undefined.
    if (value >= COORD_MAX) {
        return COORD_MAX;
    }
    return static_cast<uint16_t>(value);
}

uint16_t StoredCoordinate(int32_t value) {
    if (value <= 10) {
        return 10;
    }
    return static_cast<uint16_t>(value < COORD_MAX ? value : COORD_MAX);
}

int32_t StorePosition(PLANET& planet, uint16_t xCoord, uint16_t yCoord) {
    // Taken before the old x is overwritten, in 32 bits so that it can be negative: 5000 to 4800
    // gives -200.
    const int32_t lChange = int32_t(xCoord) - int32_t(planet.xCoord);
    planet.xCoord = xCoord;
    planet.yCoord = yCoord;
    return lChange;
}
