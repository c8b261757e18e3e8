// Text as UTF-8 bytes, read strictly: the tables a host imports and the names given on the
// command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The length of the well-formed UTF-8 sequence at the start of bytes (1 to 4) and its
// character; 0 when the first byte starts none (a stray byte, an overlong form, a
// surrogate, a code point beyond U+10FFFF, a sequence cut short).
int DecodeUtf8Char(std::string_view bytes, char32_t& c);

// The characters of utf8, or nullopt when it is not valid UTF-8. A byte order mark at
// the start is no character of the text and is dropped.
std::optional<std::u32string> DecodeUtf8(std::string_view utf8);
