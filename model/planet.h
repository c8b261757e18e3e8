// One planet of the galaxy, as the planet table holds it.
#pragma once

#include "platform/wingdi.h"

#include <cstdint>

// The planet table always holds this many records; record k is planet k + 1.
inline constexpr int NUM_PLANETS = 500;
// Longest planet name, without its terminator.
inline constexpr int PLANET_NAME_MAX = 20;

// A label's alignment until the names are placed: centred below its planet.
inline constexpr uint16_t ALIGN_CENTRED_BELOW = TA_CENTER | TA_TOP;

// The planet record lives only in memory (the files are read and written field by field),
// so it keeps the compiler's natural alignment: callers may take the address of a field.
struct PLANET {
    char szPlanetName[PLANET_NAME_MAX + 1]; // NUL-terminated
    uint16_t xCoord;
    uint16_t yCoord;   // y grows upwards on the map
    uint8_t Char1;     // one byte of the galaxy range or name, else carried unchanged
    uint8_t bUnplaced; // 0: on the map; non-zero: removed from the map
    int16_t ID;        // planet number: position in the table + 1
    uint16_t uiAlign;  // text-alignment flags of the label, set by OrderPlanetNames
};
