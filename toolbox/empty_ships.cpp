#include "toolbox/empty_ships.h"

#include "model/galaxy.h"
#include "model/galaxy_disk.h"
#include "model/galaxy_files.h"
#include "model/galaxy_tables.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// The folders that the empty SHIP.HST is written in, inside the galaxy's folder, and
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

} // namespace

EmptyShips WriteEmptyShips(const std::string& dir, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path target = fs::path(dir) / szShipFile;
    std::error_code code;
    if (fs::exists(target, code)) {
        return EmptyShips::kExists;
    }
    RemoveKilledWork(dir);
    std::string work;
    const int lock = MakeWork(dir, work);
    if (lock < 0) {
        error = "cannot write in the directory " + dir + ": " + std::strerror(errno);
        return EmptyShips::kFailed;
    }
    GalaxyTables tables;
    if (!tables.ok()) {
        error = "cannot allocate the galaxy tables";
    } else if (WritePlanetsIn(work.c_str(), hPlanets) != 0) {
        error = "cannot write " + target.string() + ": " + GetGalaxyFileError();
    } else if (link((fs::path(work) / szShipFile).c_str(), target.c_str()) != 0) {
        error = "cannot write " + target.string() + ": " + std::strerror(errno);
    }
    fs::remove_all(work, code);
    close(lock);
    return error.empty() ? EmptyShips::kWritten : EmptyShips::kFailed;
}
