// What a galaxy file held when it was read or written: its contents (size and SHA-256)
// and its time of last change. A save compares the files with what its galaxy was loaded
// from, so that it never overwrites another program's change unasked.
#pragma once

#include "model/galaxy_content.h"
#include "model/galaxy_disk.h"

#include <cstdint>

struct FILE_STATE {
    galaxy_store::Content content;
    int64_t mtimeNs = 0; // 0 when the bytes were made here, not read
};

// The whole file open as fd, read from its start (as long as fstat says it is).
bool ReadFileState(int fd, FILE_STATE& state);
FILE_STATE StateOfBytes(const galaxy_disk::Bytes& bytes);
// The same contents: size and hash. A file rewritten with the bytes it had loses nothing.
bool SameContents(const FILE_STATE& a, const FILE_STATE& b);
