/*
 * Resets the range and then reads a galaxy into the global planet handle, with the reader chosen
 * by whether the command will save.
 */
#include "load_galaxy.h"

#include "command.h"
#include "galaxy_snapshot.h"
#include "model/galaxy.h"
#include "model/galaxy_files.h"

bool LoadGalaxy(const GalaxyTables& tables, const std::string& dir, LoadFor use) {
    if (!tables.ok()) {
        PrintError("cannot allocate the galaxy tables");
        return false;
    }
    ResetGalaxyRange();
    const bool read = (use == LoadFor::kReading ? InspectPlanetsIn(dir.c_str(), hPlanets)
                                                : ReadPlanetsIn(dir.c_str(), hPlanets)) == 0;
    if (!read) {
        PrintError("cannot read the galaxy in " + dir + ": " + GetGalaxyFileError());
    }
    // Notices are printed after a failed read as well.
    PrintGalaxyNotices();
    return read;
}
