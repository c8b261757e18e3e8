#include "galaxy_tables.h"

#include "model/galaxy.h"
#include "platform/winbase.h"

GalaxyTables::GalaxyTables() {
    hPlanets = GlobalAlloc(GHND, NUM_PLANETS * sizeof(PLANET));
    hShips = GlobalAlloc(GHND, NUM_SHIPS * sizeof(SHIPDATA));
}

GalaxyTables::~GalaxyTables() {
    GlobalFree(hPlanets);
    GlobalFree(hShips);
    hPlanets = hShips = 0;
}

bool GalaxyTables::ok() const {
    return hPlanets != 0 && hShips != 0;
}
