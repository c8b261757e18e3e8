// The mark a save in place (over the old files of a folder that takes no new ones)
// leaves while it overwrites the galaxy files: what each file held before and what the
// save writes. The folder cannot hold it, so it is kept in the user's state folder
// ($XDG_STATE_HOME/zenorama, else ~/.local/state/zenorama), named after the galaxy's
// folder. A save cut off there leaves the mark, and every later load of that galaxy
// compares the files with it and tells the user which of them may be from which save.
#pragma once

#include "model/galaxy_content.h"
#include "model/galaxy_store.h"

namespace galaxy_store {

// Records before and after (kFileCount each) for the galaxy, durably; false when there
// is no state folder to write in.
bool WriteInPlaceMark(const GalaxyFolder& folder, const Content* before, const Content* after);
void RemoveInPlaceMark(const GalaxyFolder& folder);

// When a mark of this galaxy is there: a galaxy wholly as before or as after that save
// is whole (and the mark goes, where remove is set); otherwise the outcome tells which
// files hold what, and its pending says kMixed.
void CheckInPlaceMark(const GalaxyFolder& folder, bool remove, Outcome& outcome);

} // namespace galaxy_store
