// A galaxy held by value, beside the program's tables: the galaxy before an import, to
// tell what the import changed, and two galaxies side by side for a comparison.
#pragma once

#include "model/galaxy.h"

#include <array>
#include <cstdint>
#include <string>

struct GalaxySnapshot {
    std::array<PLANET, NUM_PLANETS> planets{};
    std::array<SHIPDATA, NUM_SHIPS> ships{};
    char raceNames[NUM_RACES][3][31] = {};
    uint16_t xFrom = GALAXY_FROM_DEFAULT;
    uint16_t xTo = GALAXY_TO_DEFAULT;
    uint16_t yFrom = GALAXY_FROM_DEFAULT;
    uint16_t yTo = GALAXY_TO_DEFAULT;
    std::string galaxyName; // as GetGalaxyName gives it
};

// The galaxy range back at its start values, as in a fresh program: before a load, so
// that a galaxy without a stored range never inherits the range of one loaded before it.
void ResetGalaxyRange();

// The program's tables as they are now.
GalaxySnapshot TakeSnapshot();
// Writes the snapshot's planets into the planet table; the rest stays as it is.
void PutPlanets(const GalaxySnapshot& snapshot);

// The galaxy's range in words: x 1000 to 3000, y 1000 to 3000.
std::string RangeOf(const GalaxySnapshot& snapshot);
// Whether the Char1 bytes of planets 1 to 8 hold a range, which the load then takes.
bool RangeStored(const GalaxySnapshot& snapshot);
// The sum of the 500 x coordinates, the sum that dChecksum follows.
int32_t XSum(const GalaxySnapshot& snapshot);
// Whether two planet records hold the same values (uiAlign, which no file keeps, aside).
bool SamePlanet(const PLANET& a, const PLANET& b);
