// Loading the galaxy of one run of a command into the tables.
#pragma once

#include "model/galaxy_tables.h"

#include <string>

// Loads the galaxy in dir into the tables; when it cannot, says why on stderr.
bool LoadGalaxy(const GalaxyTables& tables, const std::string& dir);
