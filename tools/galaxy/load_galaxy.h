// Loading the galaxy of one run of a command into the tables.
#pragma once

#include "model/galaxy_tables.h"

#include <string>

enum class LoadFor {
    // Write nothing: a save that was interrupted is left for the next load or save, and
    // the galaxy read as that will leave it.
    kReading,
    // For a command that saves: an interrupted save is finished first, as the program's
    // load finishes it.
    kSaving,
};

// Loads the galaxy in dir into the tables, the range starting from its start values so
// that a galaxy without a stored range never inherits one loaded before it; says on stderr
// why it cannot, and what else the user should know.
bool LoadGalaxy(const GalaxyTables& tables, const std::string& dir,
                LoadFor use = LoadFor::kReading);
