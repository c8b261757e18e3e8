// Saving the galaxy of one run of a command as the program's Save does with the info bar
// untouched.
#pragma once

#include <string>

// The galaxy name loaded (or the default name) and the galaxy range go into the spare
// bytes, the names are aligned again, and the four files in dir are written whole or not
// at all. When it cannot, says why on stderr.
bool SaveGalaxy(const std::string& dir);
