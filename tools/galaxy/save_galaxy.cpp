/*
 * Writes the loaded planet table back to its directory, with or without PrepareSave first.
 */
#include "save_galaxy.h"

#include "command.h"
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "toolbox/prepare_save.h"

bool WriteGalaxy(const std::string& dir) {
    const bool written = WritePlanetsIn(dir.c_str(), hPlanets) == 0;
    if (!written) {
        PrintError("cannot write the galaxy in " + dir + ": " + GetGalaxyFileError());
    }
    // Runs after a failed write too, so notices follow the error.
    PrintGalaxyNotices();
    return written;
}

bool SaveGalaxy(const std::string& dir, CHECKSUM_RULE rule) {
    PrepareSave(rule);
    return WriteGalaxy(dir);
}
