// Writing a picture that zenorama-galaxy made.
#pragma once

#include <string>
#include <string_view>

// Writes the picture to the output at path as WriteOutput does (output_file.h): a file is
// replaced whole or not at all, a FIFO or device written into. Returns the reason of a
// failure, empty on success. path is the bytes of the name as given.
std::string WritePicture(const std::string& path, std::string_view bytes);
