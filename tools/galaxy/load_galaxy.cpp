/*
 * Clears the range and the info bar, then fills the planet tables from a directory with one of two
 * readers, chosen by whether the caller will save.
 */
#include "load_galaxy.h"

#include "command.h"
#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "toolbox/galaxy_snapshot.h"

bool LoadGalaxy(const GalaxyTables& tables, const std::string& dir, LoadFor use) {
    if (!tables.ok()) {
        PrintError("cannot allocate the galaxy tables");
        return false;
    }
    ResetGalaxyRange();
    BarInfo = {}; // dChecksum counts from the load, as in the program
    // Either reader returns 0 for success.
    const bool read = (use == LoadFor::kReading ? InspectPlanetsIn(dir.c_str(), hPlanets)
                                                : ReadPlanetsIn(dir.c_str(), hPlanets)) == 0;
    if (!read) {
        PrintError("cannot read the galaxy in " + dir + ": " + GetGalaxyFileError());
    }
    // Notices are printed after a failed read too.
    PrintGalaxyNotices();
    return read;
}
