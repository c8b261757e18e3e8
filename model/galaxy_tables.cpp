/*
 * Swaps two new tables into the global handles and later restores the earlier ones, so nested
 * instances must end in reverse order of creation.
 */
#include "model/galaxy_tables.h"

#include "model/galaxy.h"
#include "platform/winbase.h"

GalaxyTables::GalaxyTables() : hPreviousPlanets_(hPlanets), hPreviousShips_(hShips) {
    hPlanets = GlobalAlloc(GHND, NUM_PLANETS * sizeof(PLANET));
    hShips = GlobalAlloc(GHND, NUM_SHIPS * sizeof(SHIPDATA));
}

GalaxyTables::~GalaxyTables() {
    // Frees what the global holds now; 0 means nothing to free.
    if (hPlanets != 0) {
        GlobalFree(hPlanets);
    }
    if (hShips != 0) {
        GlobalFree(hShips);
    }
    hPlanets = hPreviousPlanets_;
    hShips = hPreviousShips_;
}

bool GalaxyTables::ok() const {
    return hPlanets != 0 && hShips != 0;
}
