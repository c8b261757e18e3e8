// What is wrong with a galaxy, as the program would meet it: names with control
// characters, names the load makes
// distinct, planets it moves apart, planets and ships outside the range, a stored range
// it cannot use, ships of no race, two ships with one id, gaps among the ship slots, a
// save that was cut off (waiting to be completed or undone, or made in place and part
// done).
#pragma once

#include "toolbox/findings.h"
#include "toolbox/galaxy_snapshot.h"

#include <vector>

// placed: the same galaxy after the program's name placement has run on them (the
// placement makes later duplicates distinct), to tell what it renames. pendingSave:
// GetPendingSave after the galaxy was inspected.
std::vector<Finding> CheckGalaxy(const GalaxySnapshot& galaxy, const GalaxySnapshot& placed,
                                 int16_t pendingSave);

// The galaxy files of the last load whose sizes are not their fixed ones: the galaxy is
// read from what they hold, and the next save writes them at their sizes.
std::vector<Finding> FileSizeFindings();

// Whether the range cannot serve as the map's range: an empty or reversed side, or a
// bound beyond the 16-bit positions of the map's scroll bars.
bool RangeUnusable(const GalaxySnapshot& galaxy);

std::string CheckText(const std::vector<Finding>& problems);
std::string CheckJson(const std::vector<Finding>& problems);
