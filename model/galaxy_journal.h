// The journal of a save (see galaxy_store.cpp), and what the next load or save does with
// what an interrupted save left: completes or undoes it, or shows the galaxy as that will
// leave it, and removes the leftovers.
#pragma once

#include "model/galaxy_content.h"
#include "model/galaxy_store.h"

#include <string>

namespace galaxy_store {

// One galaxy file in the journal.
struct JournalEntry {
    std::string fresh; // name of the new file, beside the target
    std::string old;   // second name of the old file, "" when there was none
    Content before;    // what the old file held (not existing when there was none)
    Content after;     // what the new file holds
};

struct Journal {
    bool undo = false; // else "commit"
    JournalEntry entries[kFileCount];
};

// Writes the journal into the galaxy's folder through a temporary name, so that it is
// there whole or not at all, and makes it durable.
bool WriteJournal(const GalaxyFolder& folder, const Journal& journal);
void RemoveJournal(const GalaxyFolder& folder);

// Carries out the journal's save to its end, or undoes it; nothing to do without one.
// Which it does is told by what the files hold. Whatever it cannot explain (a file that
// holds neither what it held before the save nor what the save wrote, a call that fails)
// stops it with every file as it found it, and the error says what failed and which files
// hold the galaxy.
bool Recover(const GalaxyFolder& folder, Outcome& outcome);
// The paths to read the galaxy from as the recovery will leave it, writing nothing.
bool PathsAfterRecovery(const GalaxyFolder& folder, std::string* paths, Outcome& outcome);
// Removes what an interrupted save of ours left in the folders of the galaxy's files:
// files with the names this program gives its own files, and nothing else.
void RemoveLeftovers(const GalaxyFolder& folder, Outcome& outcome);

} // namespace galaxy_store
