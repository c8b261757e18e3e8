/*
 * Defines the shared galaxy state with its start values and counts placed planets for display.
 */
#include "model/galaxy.h"

#include "platform/winbase.h"

#include <cstdio>

HGLOBAL hPlanets = 0;
HGLOBAL hShips = 0;

int16_t iShipCount = 0;
int16_t iNewShipID = 0;

char szRaceNames[NUM_RACES][3][31] = {};

uint16_t wGalaxyXFrom = GALAXY_FROM_DEFAULT;
uint16_t wGalaxyYFrom = GALAXY_FROM_DEFAULT;
uint16_t wGalaxyXTo = GALAXY_TO_DEFAULT;
uint16_t wGalaxyYTo = GALAXY_TO_DEFAULT;

char* GetNumPlan(char* pBuf) {
    int iPlaced = 0;
    auto* planets = static_cast<PLANET*>(GlobalLock(hPlanets));
    // If the lock fails, the count stays 0 and the text is still written.
    if (planets) {
        for (int k = 0; k < NUM_PLANETS; ++k) {
            if (planets[k].bUnplaced == 0) {
                ++iPlaced;
            }
        }
        GlobalUnlock(hPlanets);
    }
    // pBuf needs 18 bytes for the longest text, "Placed 500 of 500", with its terminator.
    std::sprintf(pBuf, "Placed %d of 500", iPlaced);
    return pBuf;
}
