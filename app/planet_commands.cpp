// Removing planets from the map, restoring them and walking through the removed ones.
// Copying a record into BarInfo.planet makes it the current planet; the info bar is
// then told to show it.
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "model/modified.h"

namespace {

PLANET* LockPlanets() {
    return static_cast<PLANET*>(GlobalLock(hPlanets));
}

// Sets every record's bUnplaced, copying the current planet's record into BarInfo.
void SetAllUnplaced(uint8_t bUnplaced) {
    PLANET* pPlanets = LockPlanets();
    for (int i = 0; i < NUM_PLANETS; ++i) {
        if (pPlanets[i].bUnplaced != bUnplaced) {
            bGalaxyModified = true;
        }
        pPlanets[i].bUnplaced = bUnplaced;
        if (pPlanets[i].ID == BarInfo.planet.ID) {
            BarInfo.planet = pPlanets[i];
        }
    }
    GlobalUnlock(hPlanets);
}

} // namespace

void RemovePlanet(HWND hwnd) {
    if (BarInfo.planet.bUnplaced != 0) {
        MessageBeep(0);
        return;
    }
    PLANET* pPlanets = LockPlanets();
    for (int i = 0; i < NUM_PLANETS; ++i) {
        if (pPlanets[i].ID == BarInfo.planet.ID) {
            pPlanets[i].bUnplaced = 1;
            bGalaxyModified = true;
            BarInfo.planet = pPlanets[i];
            RefreshInfoBar();
            break;
        }
    }
    GlobalUnlock(hPlanets);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void GetNextPlanet() {
    PLANET* pPlanets = LockPlanets();
    for (int i = 0; i < NUM_PLANETS; ++i) {
        if (pPlanets[i].bUnplaced != 0) {
            BarInfo.planet = pPlanets[i];
            RefreshInfoBar();
            break;
        }
    }
    GlobalUnlock(hPlanets);
}

void RemoveAllPlanets(HWND hwnd) {
    SetAllUnplaced(1);
    RefreshInfoBar();
    GetNextPlanet();
    InvalidateRect(hwnd, nullptr, TRUE);
}

void RestoreAllPlanets(HWND hwnd) {
    SetAllUnplaced(0);
    RefreshInfoBar();
    InvalidateRect(hwnd, nullptr, TRUE);
}
