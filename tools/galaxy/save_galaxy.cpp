#include "save_galaxy.h"

#include "command.h"
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_name.h"
#include "model/name_placement.h"

bool SaveGalaxy(const std::string& dir) {
    char szName[GALAXY_NAME_BUFFER];
    StoreGalaxyName(GetGalaxyName(szName));
    OrderPlanetNames(hPlanets);
    const bool written = WritePlanetsIn(dir.c_str(), hPlanets) == 0;
    if (!written) {
        PrintError("cannot write the galaxy in " + dir + ": " + GetGalaxyFileError());
    }
    PrintGalaxyNotices();
    return written;
}
