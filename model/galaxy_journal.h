// The journal of a save (see galaxy_store.cpp), and what the next load or save does with
// what an interrupted save left: completes or undoes it, or shows the galaxy as that will
// leave it, and removes the leftovers.
#pragma once

#include "model/galaxy_store.h"

#include <string>

#include <sys/types.h>

namespace galaxy_store {

// One galaxy file in the journal.
struct JournalEntry {
    std::string fresh; // name of the new file, beside the target
    std::string old;   // second name of the old file, "" when there was none
    dev_t dev = 0;     // the new file's inode
    ino_t ino = 0;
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
bool Recover(const GalaxyFolder& folder, Outcome& outcome);
// The paths to read the galaxy from as the recovery will leave it, writing nothing.
bool PathsAfterRecovery(const GalaxyFolder& folder, std::string* paths, Outcome& outcome);
// Removes what an interrupted save of ours left in the folders of the galaxy's files,
// and nothing else. sizes are the galaxy files' sizes.
void RemoveLeftovers(const GalaxyFolder& folder, const size_t* sizes, Outcome& outcome);

} // namespace galaxy_store
