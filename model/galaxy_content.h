// What a galaxy file holds, told by its size and the SHA-256 of its bytes: how the
// recovery of an interrupted save knows each file for what it is, whatever its inode.
#pragma once

#include "model/galaxy_disk.h"

#include <array>
#include <cstdint>
#include <string>

namespace galaxy_store {

struct Content {
    bool exists = false; // false: no file there
    uint64_t size = 0;
    std::array<uint8_t, 32> hash = {};
    bool operator==(const Content&) const = default;
};

Content ContentOf(const galaxy_disk::Bytes& bytes);
// What the regular file at path holds; a path where nothing is gives a Content that does
// not exist. False with the reason when the file cannot be looked at or read, or is no
// regular file.
bool ReadContent(const std::string& path, Content& content, std::string& reason);

// "SIZE:HEX", or "-" for no file; and back. Parsing fails on anything else.
std::string ContentText(const Content& content);
bool ParseContent(const std::string& text, Content& content);

} // namespace galaxy_store
