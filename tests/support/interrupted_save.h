// What a save of the galaxy in the tables leaves in a folder when it is cut off: each
// new file beside the file it replaces, the old one under a second name, and the save's
// journal, as the next load or save finds them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// The save was interrupted after the first renamed (0 to 4) new files had taken their
// places, with its journal in state "commit" (to be completed) or "undo". images gets
// the bytes of the four new files (PLANET.NM, XYPLAN.DAT, RACE.NM, SHIP.HST). False when
// a step failed.
bool LeaveInterruptedSave(const std::filesystem::path& dir, int renamed, const char* state,
                          std::vector<uint8_t> images[4]);
