// Loading the galaxy of one run of a command into the tables.
#pragma once

#include "model/galaxy_tables.h"

#include <string>

// Loads the galaxy in dir into the tables without writing anything (a save that was
// interrupted is left to the program, and read as it will be); says on stderr why it
// cannot, and what else the user should know.
bool LoadGalaxy(const GalaxyTables& tables, const std::string& dir);
