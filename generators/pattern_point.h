// What the spiral and the ellipse do with a point of their pattern, and what all three
// generators do when they store a position into a planet.
#pragma once

#include "model/planet.h"

#include <cstdint>

// A point relative to the pattern's centre.
struct PATTERN_POINT {
    float x;
    float y;
};

// Turns the point by q radians, clockwise on the map (y grows upwards):
// x1 = x cos q + y sin q, y1 = y cos q - x sin q, each stored single.
PATTERN_POINT RotatePoint(PATTERN_POINT point, float q);

// Moves the point to the centre and shifts it by two random draws, x first: each
// coordinate becomes ((draw mod 2 iRand) + (centre + coordinate)) - iRand, stored single.
// Then stores it into planet. Returns the change of the planet's x coordinate.
int32_t PlaceRandomly(PLANET& planet, PATTERN_POINT point, int16_t iXCent, int16_t iYCent,
                      int16_t iRand);

// A generated value as a coordinate: 10 for a value of 10 or less (negative ones
// included), else the value truncated toward zero, at most 65535.
uint16_t StoredCoordinate(float value);
uint16_t StoredCoordinate(int32_t value);

// Writes the position into planet and returns the change of its x coordinate: what
// dChecksum grows by.
int32_t StorePosition(PLANET& planet, uint16_t xCoord, uint16_t yCoord);
