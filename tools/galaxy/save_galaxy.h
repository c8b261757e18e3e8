// Saving the galaxy of one run of a command as the program's Save does with the info bar
// untouched.
#pragma once

#include "edit/save_sequence.h"

#include <string>

// Writes the four files in dir whole or not at all, refusing when another program
// changed them since the load. When it cannot, says why on stderr.
bool WriteGalaxy(const std::string& dir);
// PrepareSave with rule for dChecksum, then WriteGalaxy.
bool SaveGalaxy(const std::string& dir, CHECKSUM_RULE rule);
