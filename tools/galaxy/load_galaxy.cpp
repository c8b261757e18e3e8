#include "load_galaxy.h"

#include "command.h"
#include "model/galaxy.h"
#include "model/galaxy_files.h"

bool LoadGalaxy(const GalaxyTables& tables, const std::string& dir) {
    if (!tables.ok()) {
        PrintError("cannot allocate the galaxy tables");
        return false;
    }
    if (ReadPlanetsIn(dir.c_str(), hPlanets) != 0) {
        PrintError("cannot read the galaxy in " + dir + ": " + GetGalaxyFileError());
        return false;
    }
    return true;
}
