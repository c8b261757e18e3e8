/*
 * Filters the locked planet table by placement and range and turns galaxy coordinates, whose y
 * grows upwards, into picture coordinates, whose y grows downwards.
 */
#include "tests/support/pictured_planets.h"

#include "model/galaxy.h"
#include "platform/winbase.h"

std::vector<wmf::Planet> PicturedPlanets(HGLOBAL hPlanetTable, int32_t iZoom, bool bNames) {
    std::vector<wmf::Planet> planets;
    const int32_t cy = (wGalaxyYTo - wGalaxyYFrom) * iZoom;
    const auto* table = static_cast<const PLANET*>(GlobalLock(hPlanetTable));
    for (int k = 0; k < NUM_PLANETS; ++k) {
        const PLANET& p = table[k];
        // The lower bounds are exclusive and the upper ones inclusive. With y from 1000 to 3000, a
        // planet at 3000 lands at cy - 2000 * iZoom = 0, the top edge; one at 1000 is left out.
        if (p.bUnplaced == 0 && p.xCoord > wGalaxyXFrom && p.yCoord > wGalaxyYFrom &&
            p.xCoord <= wGalaxyXTo && p.yCoord <= wGalaxyYTo) {
            const std::string number = std::to_string(p.ID);
            planets.push_back({(p.xCoord - wGalaxyXFrom) * iZoom,
                               cy - (p.yCoord - wGalaxyYFrom) * iZoom,
                               bNames ? std::string(p.szPlanetName) + "/" + number : number});
        }
    }
    GlobalUnlock(hPlanetTable);
    return planets;
}
