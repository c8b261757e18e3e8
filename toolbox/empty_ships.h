// The SHIP.HST of a galaxy with no ships, written beside a galaxy's other three files. It
// is made by the program's own writer in a folder of its own inside the galaxy's folder
// and linked into place, so that a SHIP.HST that is there, or that appears meanwhile, is
// never touched; work folders that killed runs left behind are removed first.
#pragma once

#include <string>

enum class EmptyShips { kWritten, kExists, kFailed };

// Writes dir's SHIP.HST unless one is there; on kFailed, error says why.
EmptyShips WriteEmptyShips(const std::string& dir, std::string& error);
