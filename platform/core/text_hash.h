// FNV-1a over a text's bytes, for tables keyed by the short texts a map measures (grid
// values, labels): cheaper than the library's hash for a few bytes, and transparent, so
// that a string_view finds a std::string key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const {
        uint64_t h = 14695981039346656037u;
        for (char c : s) {
            h = (h ^ uint8_t(c)) * 1099511628211u;
        }
        return size_t(h);
    }
};

} // namespace platform
