// The four galaxy files on disk: read as a whole, and saved all four or none, also
// across a crash or a power cut (the scheme is described in galaxy_store.cpp).
#pragma once

#include "model/file_state.h"
#include "model/galaxy_disk.h"

#include <string>
#include <vector>

namespace galaxy_store {

using galaxy_disk::Bytes;
inline constexpr int kFileCount = 4;

// The galaxy in one folder: its four file names and sizes.
struct GalaxyFolder {
    std::string dir;
    const char* const* names; // kFileCount names
};

// What a read or a save found and did.
struct Outcome {
    std::string error; // "PLANET.NM: reason", or "the galaxy: reason"
    std::vector<std::string> notices;
    bool unchanged = true; // after a failed save: the files are as they were
    // After an inspection: a save that was interrupted and waits for the next load or
    // save, which will complete it (kComplete) or undo it (kUndo). After any load: a save
    // in place that was cut off, which left the files part old, part new (kMixed).
    enum class Pending { kNone, kComplete, kUndo, kMixed } pending = Pending::kNone;
    // After a save refused for it: the files that changed since the galaxy was loaded.
    std::vector<std::string> changed;
};

enum class ReadMode {
    kRecover, // complete or undo an interrupted save, remove what it left, then read
    kInspect, // write nothing: read the files as that recovery will leave them
};

// Reads up to sizes[i] bytes of each file into out[i] (shorter files filled with zeros),
// and what each whole file held into states[i].
bool ReadGalaxy(const GalaxyFolder& folder, ReadMode mode, const size_t* sizes, Bytes* out,
                FILE_STATE* states, Outcome& outcome);

// Replaces the four files by images[0..3]. With loaded, first compares the files, under
// the lock, with what they held then: when any has other contents, nothing is written and
// outcome.changed names them.
bool SaveGalaxy(const GalaxyFolder& folder, const Bytes* images, const FILE_STATE* loaded,
                Outcome& outcome);

} // namespace galaxy_store
