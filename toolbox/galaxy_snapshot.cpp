/*
 * Copies the program's galaxy tables into a value and answers questions about such copies.
 * TakeSnapshot reads the planets, ships, race names, range and name, while PutPlanets writes back
 * the planets alone. ResetGalaxyRange touches only the range globals; the remaining functions work
 * on what they are given and leave the tables alone.
 */
#include "toolbox/galaxy_snapshot.h"

#include "model/galaxy_name.h"
#include "platform/winbase.h"
#include "toolbox/findings.h"

#include <cstring>

void ResetGalaxyRange() {
    wGalaxyXFrom = wGalaxyYFrom = GALAXY_FROM_DEFAULT;
    wGalaxyXTo = wGalaxyYTo = GALAXY_TO_DEFAULT;
}

GalaxySnapshot TakeSnapshot() {
    GalaxySnapshot snapshot;
    const auto* planets = static_cast<const PLANET*>(GlobalLock(hPlanets));
    std::memcpy(snapshot.planets.data(), planets, sizeof(PLANET) * NUM_PLANETS);
    GlobalUnlock(hPlanets);
    const auto* ships = static_cast<const SHIPDATA*>(GlobalLock(hShips));
    std::memcpy(snapshot.ships.data(), ships, sizeof(SHIPDATA) * NUM_SHIPS);
    GlobalUnlock(hShips);
    std::memcpy(snapshot.raceNames, szRaceNames, sizeof szRaceNames);
    snapshot.xFrom = wGalaxyXFrom;
    snapshot.xTo = wGalaxyXTo;
    snapshot.yFrom = wGalaxyYFrom;
    snapshot.yTo = wGalaxyYTo;
    char szName[GALAXY_NAME_BUFFER];
    snapshot.galaxyName = GetGalaxyName(szName);
    return snapshot;
}

void PutPlanets(const GalaxySnapshot& snapshot) {
    auto* planets = static_cast<PLANET*>(GlobalLock(hPlanets));
    std::memcpy(planets, snapshot.planets.data(), sizeof(PLANET) * NUM_PLANETS);
    GlobalUnlock(hPlanets);
}

std::string RangeOf(const GalaxySnapshot& g) {
    return RangeText(g.xFrom, g.xTo, g.yFrom, g.yTo);
}

bool RangeStored(const GalaxySnapshot& snapshot) {
    // One nonzero byte among the first eight planets is enough; only eight zeros mean that no
    // range is stored.
    for (int k = 0; k < 8; ++k) {
        if (snapshot.planets[k].Char1 != 0) {
            return true;
        }
    }
    return false;
}

int32_t XSum(const GalaxySnapshot& snapshot) {
    int32_t sum = 0;
    for (const PLANET& planet : snapshot.planets) {
        // 500 planets at x 3000 give 1500000, far below the limit of 32 bits.
        sum += planet.xCoord;
    }
    return sum;
}

bool SamePlanet(const PLANET& a, const PLANET& b) {
    // strcmp stops at the 0 byte, so leftover bytes behind a name make no difference, as they
    // would in a comparison of whole records.
    return std::strcmp(a.szPlanetName, b.szPlanetName) == 0 && a.xCoord == b.xCoord &&
           a.yCoord == b.yCoord && a.Char1 == b.Char1 && a.bUnplaced == b.bUnplaced && a.ID == b.ID;
}
