// The galaxy's files where they really are (at the end of their links), and the steps
// that saving and the recovery of an interrupted save share.
#pragma once

#include "model/galaxy_store.h"

#include <string>
#include <vector>

#include <sys/stat.h>

namespace galaxy_store {

// The names a save gives the files it makes beside the galaxy file NAME, before six
// random letters and digits: .NAME.zenorama-new. for the new file and .NAME.zenorama-old.
// for the second name of the old one.
std::string NewPrefix(const std::string& name);
std::string OldPrefix(const std::string& name);

// The reason of the last failed call (strerror of errno).
std::string Reason();
// Sets the outcome's error to "subject: reason"; returns false.
bool Fail(Outcome& outcome, const std::string& subject, const std::string& reason);

// A galaxy file as the save sees it: where it really is and what is there now.
struct Target {
    std::string name;
    std::string path; // the file a link ends at, or the galaxy's own name
    std::string folder;
    bool exists = false;
    struct stat st = {};
};

// Finds galaxy file i; fails for what cannot be a galaxy file (a directory, a FIFO ...).
bool Locate(const GalaxyFolder& folder, int i, Target& target, Outcome& outcome);
bool IsFile(const std::string& path);
// The folders that hold the galaxy's files, the galaxy's own first.
std::vector<std::string> Folders(const GalaxyFolder& folder, const Target* targets);
// fsyncs every folder; the name of one that fails is left in failed.
bool SyncFolders(const std::vector<std::string>& folders, std::string& failed);

} // namespace galaxy_store
