// Writing a picture that zenorama-galaxy made.
#pragma once

#include <string>
#include <string_view>

// Writes the picture whole or not at all: the bytes go to a temporary file beside it,
// which then takes its place in one rename, so a picture already there stays until the
// new one is complete; the file keeps the old picture's permissions, and a symbolic
// link keeps pointing at it. The data is not
// synced to the disk first: a picture can be drawn again from its galaxy at any time,
// and the sync alone takes longer than drawing it. Returns the reason of a failure,
// empty on success. path is the bytes of the name as given.
std::string WritePicture(const std::string& path, std::string_view bytes);
