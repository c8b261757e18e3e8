/*
 * Places the planet names anew and tells the caller what that changed, by comparing the table with
 * a copy taken beforehand. It also brings the info bar's running figure and its own copy of a
 * planet up to date.
 */
#include "edit/alignment.h"

#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "model/name_placement.h"

#include <cstring>
#include <vector>

namespace {

// Cannot overflow: 500 planets at 65535 make 32767500.
int32_t SumOfX(const PLANET* pPlanets) {
    int32_t lSum = 0;
    for (int i = 0; i < NUM_PLANETS; ++i) {
        lSum += pPlanets[i].xCoord;
    }
    return lSum;
}

} // namespace

ALIGNMENT AlignPlanetNames() {
    auto* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
    if (pPlanets == nullptr) {
        return {false, false};
    }
    const std::vector<PLANET> before(pPlanets, pPlanets + NUM_PLANETS);
    const int32_t lSumBefore = SumOfX(pPlanets);
    GlobalUnlock(hPlanets);

    OrderPlanetNames(hPlanets);

    pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
    // Shifts dx by the change in the sum of x: if the sum grows by 5, so does dx. Unsigned
    // arithmetic wraps where signed overflow would be undefined.
    BarInfo.dx = static_cast<int32_t>(static_cast<uint32_t>(BarInfo.dx) +
                                      static_cast<uint32_t>(SumOfX(pPlanets) - lSumBefore));
    for (int i = 0; i < NUM_PLANETS; ++i) {
        // A bar whose planet has ID 0 is left alone, even if table entries have that ID.
        if (BarInfo.planet.ID != 0 && pPlanets[i].ID == BarInfo.planet.ID) {
            BarInfo.planet = pPlanets[i];
        }
    }
    ALIGNMENT result{false, false};
    for (int i = 0; i < NUM_PLANETS; ++i) {
        const PLANET& old = before[size_t(i)];
        // A changed alignment counts as moved labels only, not as a changed galaxy.
        result.bLabelsMoved = result.bLabelsMoved || old.uiAlign != pPlanets[i].uiAlign;
        result.bGalaxyChanged =
            result.bGalaxyChanged || std::strcmp(old.szPlanetName, pPlanets[i].szPlanetName) != 0 ||
            old.xCoord != pPlanets[i].xCoord || old.yCoord != pPlanets[i].yCoord;
    }
    GlobalUnlock(hPlanets);
    return result;
}
