/*
 * Ties the global handles hPlanets and hShips to the life of one object. As the handles are
 * global, two such objects must not exist at the same time: the second would overwrite the handles
 * of the first.
 */
#include "galaxy_tables.h"

#include "command.h"
#include "model/galaxy.h"
#include "model/galaxy_files.h"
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

bool GalaxyTables::load(const std::string& dir) const {
    if (!ok()) {
        PrintError("cannot allocate the galaxy tables");
        return false;
    }
    if (ReadPlanetsIn(dir.c_str(), hPlanets) != 0) {
        PrintError("cannot read the galaxy in " + dir + ": " + GetGalaxyFileError());
        return false;
    }
    return true;
}
