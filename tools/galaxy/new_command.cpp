#include "new_command.h"

#include "model/galaxy.h"
#include "model/galaxy_disk.h"
#include "model/galaxy_files.h"
#include "model/galaxy_tables.h"
#include "sample_galaxy.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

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

// The folders that --ships-only writes its galaxy in, inside the galaxy's folder, and
// the file in each that its run holds a lock on while the folder is in use.
constexpr char kWorkPrefix[] = ".zenorama-ships-";
constexpr char kWorkLock[] = ".zenorama-ships-lock";

// A work folder holds only regular files: the four galaxy files, the lock, and the
// hidden temporary files and journal of the save.
bool HoldsOnlyAGalaxy(const std::filesystem::path& work) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(work, error)) {
        const std::string name = entry.path().filename().string();
        const bool galaxyFile =
            name == szNamesFile || name == szCoordsFile || name == szRaceFile || name == szShipFile;
        if (!entry.is_regular_file(error) || entry.is_symlink(error) ||
            !(galaxyFile || name[0] == '.')) {
            return false;
        }
    }
    return !error;
}

// Removes the work folders that killed runs left in dir: named as this command names
// them, this user's, holding only a galaxy, and with no run holding the lock in them.
void RemoveKilledWork(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir, error)) {
        const fs::path work = entry.path();
        struct stat st;
        if (!galaxy_disk::IsUniqueName(work.filename().string(), kWorkPrefix) ||
            lstat(work.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
            !HoldsOnlyAGalaxy(work)) {
            continue;
        }
        const int lock = open((work / kWorkLock).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (lock >= 0 ? flock(lock, LOCK_EX | LOCK_NB) == 0 : errno == ENOENT) {
            fs::remove_all(work, error);
        }
        if (lock >= 0) {
            close(lock);
        }
    }
}

// Makes a work folder in dir and takes its lock; the lock's descriptor, or -1 with errno.
// A folder that another run removed before the lock was taken is made again.
int MakeWork(const std::string& dir, std::string& work) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        work = (std::filesystem::path(dir) / (std::string(kWorkPrefix) + "XXXXXX")).string();
        if (mkdtemp(work.data()) == nullptr) {
            return -1;
        }
        const std::string lockPath = (std::filesystem::path(work) / kWorkLock).string();
        const int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        struct stat st;
        if (lock >= 0 && flock(lock, LOCK_EX) == 0 && fstat(lock, &st) == 0 && st.st_nlink > 0) {
            return lock;
        }
        if (lock < 0 && errno != ENOENT) {
            return -1;
        }
        if (lock >= 0) {
            close(lock);
        }
    }
    errno = EAGAIN;
    return -1;
}

// The empty SHIP.HST of a galaxy with no ships, made by the program's own writer in a
// folder of its own inside dir and linked into dir, which fails if one is there.
int WriteEmptyShips(const std::string& dir) {
    namespace fs = std::filesystem;
    const fs::path target = fs::path(dir) / szShipFile;
    std::error_code error;
    if (fs::exists(target, error)) {
        PrintError(target.string() + " exists; --ships-only writes only a missing one");
        return kExitGalaxyError;
    }
    RemoveKilledWork(dir);
    std::string work;
    const int lock = MakeWork(dir, work);
    if (lock < 0) {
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
        status = kExitGalaxyError;
    } else if (link((fs::path(work) / szShipFile).c_str(), target.c_str()) != 0) {
        PrintError("cannot write " + target.string() + ": " + std::strerror(errno));
        status = kExitGalaxyError;
    } else {
        std::printf("Wrote %s: no ships.\n", target.c_str());
    }
    fs::remove_all(work, error);
    close(lock);
    return status;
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
        return WriteEmptyShips(dir);
    }
    if (!parser.isSet(ForceOption())) {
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
    PrintGalaxyNotices();
    if (written) {
        std::printf("Wrote a sample galaxy of 500 planets in %s: %s, %s, %s and %s.\n", dir.c_str(),
                    szNamesFile, szCoordsFile, szRaceFile, szShipFile);
    }
    return written ? kExitOk : kExitGalaxyError;
}
