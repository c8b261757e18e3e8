/*
 * Fills the planet table with a repeatable galaxy, reseeding the generator at each call so that
 * runs can be compared.
 */
#include "bench/bench_galaxy.h"

#include "model/galaxy.h"
#include "model/random.h"
#include "platform/winbase.h"

#include <cstdio>

void MakeBenchGalaxy() {
    auto* planets = static_cast<PLANET*>(GlobalLock(hPlanets));
    SeedRandom(1);
    const char* syllables[] = {"Ka", "Lor", "Mex", "Nu", "Or", "Pa", "Qui", "Ros", "Sel", "Tam"};
    for (int k = 0; k < NUM_PLANETS; ++k) {
        // The three decimal digits of k pick the syllables, lowest first, so no two names agree:
        // 123 gives Nu, Mex, Lor.
        std::snprintf(planets[k].szPlanetName, sizeof planets[k].szPlanetName, "%s%s%s",
                      syllables[k % 10], syllables[(k / 10) % 10], syllables[k / 100]);
        planets[k].xCoord = static_cast<uint16_t>(1001 + NextRandom() % 2000);
        planets[k].yCoord = static_cast<uint16_t>(1001 + NextRandom() % 2000);
        planets[k].ID = static_cast<int16_t>(k + 1);
    }
    GlobalUnlock(hPlanets);
}
