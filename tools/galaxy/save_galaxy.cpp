/*
 * Prepares the loaded galaxy and writes its files, printing the notices whether or not the write
 * succeeded.
 */
#include "save_galaxy.h"

#include "command.h"
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "prepare_save.h"

bool SaveGalaxy(const std::string& dir) {
    PrepareSave();
    const bool written = WritePlanetsIn(dir.c_str(), hPlanets) == 0;
    if (!written) {
        PrintError("cannot write the galaxy in " + dir + ": " + GetGalaxyFileError());
    }
    PrintGalaxyNotices();
    return written;
}
