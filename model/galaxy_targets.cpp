/*
 * Turns galaxy file names into real paths and gives saving and recovery their shared helpers.
 * Locate fills one Target per file, Folders gathers the distinct folders from those targets, and
 * SyncFolders flushes them to disk. Failures come back as false with a text for the user.
 */
#include "model/galaxy_targets.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace galaxy_store {

using namespace galaxy_disk;

std::string NewPrefix(const std::string& name) {
    return "." + name + ".zenorama-new.";
}
std::string OldPrefix(const std::string& name) {
    return "." + name + ".zenorama-old.";
}

// Reads errno, so call it before another library call can change it.
std::string Reason() {
    return std::strerror(errno);
}

bool Fail(Outcome& outcome, const std::string& subject, const std::string& reason) {
    outcome.error = subject + ": " + reason;
    return false;
}

bool Locate(const GalaxyFolder& folder, int i, Target& target, Outcome& outcome) {
    target.name = folder.names[i];
    if (!ResolveLinks(JoinPath(folder.dir, target.name), target.path)) {
        return Fail(outcome, target.name, Reason());
    }
    target.folder = DirectoryOf(target.path);
    // A missing file (ENOENT) is no failure: exists stays false and Locate still succeeds.
    if (stat(target.path.c_str(), &target.st) == 0) {
        target.exists = true;
        const std::string reason = NotRegularReason(target.st);
        if (!reason.empty()) {
            return Fail(outcome, target.name, reason);
        }
    } else if (errno != ENOENT) {
        return Fail(outcome, target.name, Reason());
    }
    return true;
}

bool IsFile(const std::string& path) {
    struct stat st;
    // lstat does not follow links, so a symbolic link gives false even when it ends at a regular
    // file.
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::string> Folders(const GalaxyFolder& folder, const Target* targets) {
    std::vector<std::string> folders = {folder.dir};
    for (int i = 0; i < kFileCount; ++i) {
        // Paths are compared as text: two spellings of one folder both stay.
        if (std::find(folders.begin(), folders.end(), targets[i].folder) == folders.end()) {
            folders.push_back(targets[i].folder);
        }
    }
    return folders;
}

bool SyncFolders(const std::vector<std::string>& folders, std::string& failed) {
    for (const std::string& dir : folders) {
        if (!SyncDirectory(dir)) {
            failed = dir;
            return false;
        }
    }
    return true;
}

} // namespace galaxy_store
