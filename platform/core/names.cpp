/*
 * Folds and compares Windows-1252 text byte by byte, and turns resource names into strings. The
 * comparisons all rest on ToLowerAnsi, so ordering, equality and prefix tests agree on which
 * letters match.
 */
#include "platform/core/names.h"

#include <algorithm>

namespace platform {

char ToLowerAnsi(char c) {
    auto byte = static_cast<unsigned char>(c);
    // A-Z, and the Windows-1252 capitals À-Þ except the multiplication sign; Š Œ Ž Ÿ.
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
        return static_cast<char>(byte + 0x20);
    }
    switch (byte) {
    case 0x8A:
        return static_cast<char>(0x9A);
    case 0x8C:
        return static_cast<char>(0x9C);
    case 0x8E:
        return static_cast<char>(0x9E);
    case 0x9F:
        return static_cast<char>(0xFF);
    default:
        return c;
    }
}

int CompareNoCase(std::string_view a, std::string_view b) {
    size_t count = std::min(a.size(), b.size());
    for (size_t i = 0; i < count; ++i) {
        // Bytes are compared unsigned; where char is signed, accented letters would otherwise sort
        // before "a". When one text begins the other, the shorter comes first.
        auto left = static_cast<unsigned char>(ToLowerAnsi(a[i]));
        auto right = static_cast<unsigned char>(ToLowerAnsi(b[i]));
        if (left != right) {
            return left < right ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

std::string ResourceName(LPCSTR name) {
    if (!name) {
        return {};
    }
    // This test must precede the last return: a numbered name is a small integer in a pointer, not
    // an address to read characters from.
    if (IS_INTRESOURCE(name)) {
        return "#" + std::to_string(reinterpret_cast<uintptr_t>(name));
    }
    return name;
}

} // namespace platform
