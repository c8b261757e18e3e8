/*
 * Writes a new galaxy into a directory, or just an empty ship file beside files that are already
 * there. The normal path looks for existing files, makes the directory, allocates the tables,
 * fills them with the sample and writes them out. The ships-only path leaves the tables unfilled,
 * writes a full set into a scratch directory and links the ship file out of it.
 */
#include "new_command.h"

#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_tables.h"
#include "sample_galaxy.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

const QCommandLineOption& ForceOption() {
    // Built on the first call and then shared, so that DeclareNew and RunNew use the same option
    // object.
    static const QCommandLineOption option("force", "Overwrite galaxy files that are there.");
    return option;
}

const QCommandLineOption& ShipsOnlyOption() {
    static const QCommandLineOption option(
        "ships-only", "Write only an empty SHIP.HST (no ships) beside the other three files; "
                      "an existing SHIP.HST is never touched.");
    return option;
}

// The empty SHIP.HST of a galaxy with no ships, made by the program's own writer in a
// folder of its own inside dir and linked into dir, which fails if one is there.
int WriteEmptyShips(const std::string& dir) {
    namespace fs = std::filesystem;
    const fs::path target = fs::path(dir) / szShipFile;
    std::error_code error;
    // This gives the clearer message in the usual case; the link below is what keeps an existing
    // file from being replaced. With the error code passed in, a failed look does not throw and
    // counts as no file.
    if (fs::exists(target, error)) {
        PrintError(target.string() + " exists; --ships-only writes only a missing one");
        return kExitGalaxyError;
    }
    std::string work = (fs::path(dir) / ".zenorama-ships-XXXXXX").string();
    // mkdtemp writes the real name over the X characters in place, so work names the new directory
    // from here on. It lies inside dir because a hard link cannot cross file systems. A missing
    // dir fails here, as this path does not create it.
    if (mkdtemp(work.data()) == nullptr) {
        PrintError("cannot write in the directory " + dir + ": " + std::strerror(errno));
        return kExitGalaxyError;
    }
    GalaxyTables tables;
    int status = kExitOk;
    if (!tables.ok()) {
        PrintError("cannot allocate the galaxy tables");
        status = kExitGalaxyError;
    } else if (WritePlanetsIn(work.c_str(), hPlanets) != 0) {
        PrintError("cannot write " + target.string() + ": " + GetGalaxyFileError());
        // Unlike a rename, link fails when the target exists, even if it appeared after the look
        // above.
        status = kExitGalaxyError;
    } else if (link((fs::path(work) / szShipFile).c_str(), target.c_str()) != 0) {
        PrintError("cannot write " + target.string() + ": " + std::strerror(errno));
        status = kExitGalaxyError;
    }
    // Reached on success and on failure once the scratch directory exists. The linked ship file
    // stays, since its data lives as long as one name is left. A failed removal does not change
    // the status.
    fs::remove_all(work, error);
    return status;
}

} // namespace

void DeclareNew(QCommandLineParser& parser) {
    parser.addOption(ForceOption());
    parser.addOption(ShipsOnlyOption());
    parser.addPositionalArgument("DIR", "Directory for the four galaxy files; made if missing.",
                                 "DIR");
}

int RunNew(const QCommandLineParser& parser, const QStringList& arguments) {
    if (arguments.size() != 1) {
        return UsageError("new takes exactly one directory");
    }
    const std::string dir = ArgumentBytes(arguments[0]);
    // Taken before --force is looked at, so --force has no effect together with --ships-only.
    if (parser.isSet(ShipsOnlyOption())) {
        return WriteEmptyShips(dir);
    }
    if (!parser.isSet(ForceOption())) {
        // The four names are checked before the directory or any file is made, so a refusal leaves
        // the disk as it was.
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
    // A directory that is already there is not an error.
    std::filesystem::create_directories(dir, error);
    if (error) {
        PrintError("cannot make the directory " + dir + ": " + error.message());
        return kExitGalaxyError;
    }
    GalaxyTables tables;
    if (!tables.ok()) {
        PrintError("cannot allocate the galaxy tables");
        return kExitGalaxyError;
    }
    MakeSampleGalaxy();
    const bool written = WritePlanetsIn(dir.c_str(), hPlanets) == 0;
    if (!written) {
        PrintError("cannot write the galaxy in " + dir + ": " + GetGalaxyFileError());
    }
    // Notices are printed after a failed write too.
    PrintGalaxyNotices();
    return written ? kExitOk : kExitGalaxyError;
}
