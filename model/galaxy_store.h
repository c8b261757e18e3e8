// The four galaxy files on disk: read as a whole, and saved all four or none, also
// across a crash or a power cut (the scheme is described in galaxy_store.cpp).
#pragma once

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
};

enum class ReadMode {
    kRecover, // complete or undo an interrupted save, remove what it left, then read
    kInspect, // write nothing: read the files as that recovery will leave them
};

// Reads up to sizes[i] bytes of each file into out[i] (shorter files filled with zeros).
bool ReadGalaxy(const GalaxyFolder& folder, ReadMode mode, const size_t* sizes, Bytes* out,
                Outcome& outcome);

// Replaces the four files by images[0..3].
bool SaveGalaxy(const GalaxyFolder& folder, const Bytes* images, Outcome& outcome);

} // namespace galaxy_store
