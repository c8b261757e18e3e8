/*
 * Decodes UTF-8 strictly, one character at a time or a whole text. DecodeUtf8 advances by the
 * length DecodeUtf8Char returns and gives up on the whole text at the first 0.
 */
#include "toolbox/utf8.h"

int DecodeUtf8Char(std::string_view bytes, char32_t& c) {
    if (bytes.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // Leads 0x80 to 0xC1 are continuation bytes or could only start overlong forms, so they get
    // length 0.
    const int length = lead < 0x80                   ? 1
                       : lead >= 0xC2 && lead < 0xE0 ? 2
                       : lead >= 0xE0 && lead < 0xF0 ? 3
                       : lead >= 0xF0 && lead < 0xF5 ? 4
                                                     : 0;
    if (length == 0 || bytes.size() < size_t(length)) {
        return 0;
    }
    c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[size_t(k)]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29,
        // which is U+00E9.
        c = (c << 6) | (next & 0x3F);
    }
    // No overlong forms, no surrogates, nothing beyond U+10FFFF.
    const bool valid = !(length == 3 && c < 0x800) &&
                       !(length == 4 && (c < 0x10000 || c > 0x10FFFF)) &&
                       !(c >= 0xD800 && c < 0xE000);
    return valid ? length : 0;
}

std::optional<std::u32string> DecodeUtf8(std::string_view utf8) {
    std::u32string text;
    for (size_t at = 0; at < utf8.size();) {
        char32_t c = 0;
        const int length = DecodeUtf8Char(utf8.substr(at), c);
        if (length == 0) {
            return std::nullopt;
        }
        // A byte order mark is dropped only at the very start; later on, U+FEFF is kept as a
        // character.
        if (!(at == 0 && c == 0xFEFF)) {
            text += c;
        }
        at += size_t(length);
    }
    return text;
}
