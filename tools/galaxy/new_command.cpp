/*
 * Writes either a whole sample galaxy of four files or, with --ships-only, just a ship file. The
 * ships-only path returns before the rest, so --force has no bearing on it. The sample path looks
 * for existing files, makes the directory, allocates the tables, fills them and saves, giving up
 * at the first step that fails.
 */
#include "new_command.h"

#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_tables.h"
#include "sample_galaxy.h"
#include "toolbox/empty_ships.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

const CommandOption& ForceOption() {
    static const CommandOption option("force", "Overwrite galaxy files that are there.");
    return option;
}

const CommandOption& ShipsOnlyOption() {
    static const CommandOption option(
        "ships-only", "Write only an empty SHIP.HST (no ships) beside the other three files; "
                      "an existing SHIP.HST is never touched.");
    return option;
}

} // namespace

void DeclareNew(OptionParser& parser) {
    parser.addOption(ForceOption());
    parser.addOption(ShipsOnlyOption());
    parser.addPositionalArgument("DIR", "Directory for the four galaxy files; made if missing.",
                                 "DIR");
}

int RunNew(const OptionParser& parser, const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) {
        return UsageError("new takes exactly one directory");
    }
    const std::string dir = arguments[0];
    if (parser.isSet(ShipsOnlyOption())) {
        const std::string target = (std::filesystem::path(dir) / szShipFile).string();
        std::string error;
        const EmptyShips outcome = WriteEmptyShips(dir, error);
        if (outcome == EmptyShips::kWritten) {
            std::printf("Wrote %s: no ships.\n", target.c_str());
            return kExitOk;
        }
        // An existing file gets wording of its own; for other failures the text is the one
        // WriteEmptyShips left in error.
        PrintError(outcome == EmptyShips::kExists
                       ? target + " exists; --ships-only writes only a missing one"
                       : error);
        return kExitGalaxyError;
    }
    if (!parser.isSet(ForceOption())) {
        // One of the four files is enough to refuse, since the save writes them all. This comes
        // before the directory is made, so a refusal leaves the disk as it was.
        for (const char* name : {szNamesFile, szCoordsFile, szRaceFile, szShipFile}) {
            std::error_code error;
            if (std::filesystem::exists(std::filesystem::path(dir) / name, error)) {
                PrintError((std::filesystem::path(dir) / name).string() +
                           " exists; use --force to overwrite the galaxy there");
                return kExitGalaxyError;
            }
        }
    }
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // The return value would not do as a test: create_directories also returns false, without an
    // error, for a directory that is already there.
    if (error) {
        PrintError("cannot make the directory " + dir + ": " + error.message());
        return kExitGalaxyError;
    }
    GalaxyTables tables;
    if (!tables.ok()) {
        PrintError("cannot allocate the galaxy tables");
        return kExitGalaxyError;
    }
    // Needs the tables allocated above, and has to come before the save, which writes what they
    // hold.
    MakeSampleGalaxy();
    const bool written = WritePlanetsIn(dir.c_str(), hPlanets) == 0;
    if (!written) {
        PrintError("cannot write the galaxy in " + dir + ": " + GetGalaxyFileError());
    }
    // Notices follow a failed save as well as a good one.
    PrintGalaxyNotices();
    if (written) {
        std::printf("Wrote a sample galaxy of 500 planets in %s: %s, %s, %s and %s.\n", dir.c_str(),
                    szNamesFile, szCoordsFile, szRaceFile, szShipFile);
    }
    return written ? kExitOk : kExitGalaxyError;
}
