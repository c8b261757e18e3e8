#include "edit/checksum.h"

#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "model/modified.h"

namespace {

// The step of one sweep: a 500th of dChecksum, at least one unit toward 0. Held in 16
// bits; a 500th beyond that range takes the largest step of its sign, so that the step
// never points away from 0.
int16_t SweepStep(int32_t dx) {
    int32_t d = dx / NUM_PLANETS;
    if (d > INT16_MAX) {
        d = INT16_MAX;
    } else if (d < -INT16_MAX) {
        d = -INT16_MAX;
    } else if (d == 0) {
        d = dx < 0 ? -1 : 1;
    }
    return static_cast<int16_t>(d);
}

// A record takes the step only if its x stays within 11..9989.
bool CanStep(uint16_t xCoord, int16_t d) {
    int32_t lNewX = static_cast<int32_t>(xCoord) - d;
    uint16_t wNewX = static_cast<uint16_t>(xCoord - d);
    return lNewX > 10 && wNewX < 9990;
}

} // namespace

void CorrectChecksum() {
    auto* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
    while (BarInfo.dx != 0) {
        int16_t d = SweepStep(BarInfo.dx);
        bool bStepped = false;
        for (int i = 0; i < NUM_PLANETS && BarInfo.dx != 0; ++i) {
            PLANET& record = pPlanets[i];
            if (!CanStep(record.xCoord, d)) {
                continue;
            }
            if (record.ID == BarInfo.planet.ID) {
                BarInfo.planet.xCoord = static_cast<uint16_t>(BarInfo.planet.xCoord - d);
            }
            record.xCoord = static_cast<uint16_t>(record.xCoord - d);
            BarInfo.dx -= d;
            bStepped = true;
            bGalaxyModified = true;
        }
        // No planet could take this step: the rest of dChecksum stays as it is.
        if (!bStepped) {
            break;
        }
    }
    GlobalUnlock(hPlanets);
    RefreshInfoBar();
}
