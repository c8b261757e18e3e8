// Deflate compression made for map pictures, several times faster than zlib's fastest
// level on them: a map is long runs of white broken by small glyphs and dots, so the
// matches worth looking for are the pixel before (runs), the row above and the last
// place the same four bytes were seen, each extended eight bytes at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Appends the raw deflate data (RFC 1951) of data[0, size) to out, as one or more blocks
// with their own Huffman codes. The last block is final when `last`; otherwise the data
// ends on a byte boundary after an empty stored block, so that more deflate data can
// follow (as zlib's sync flush leaves it). `pixel` and `row` are the distances back to
// the same byte of the pixel before and of the row above (0: not to be tried).
void DeflateMap(const uint8_t* data, size_t size, size_t pixel, size_t row, bool last,
                std::string& out);
