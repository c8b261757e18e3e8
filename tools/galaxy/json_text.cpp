/*
 * Builds a JSON string literal one byte at a time, so that each character can be escaped or
 * converted to UTF-8 by its own code point.
 */
#include "json_text.h"

#include "platform/codepage.h"

#include <cstdio>

std::string JsonString(std::string_view ansi) {
    std::string out = "\"";
    for (size_t i = 0; i < ansi.size(); ++i) {
        const std::string_view byte = ansi.substr(i, 1);
        const char32_t c = platform::AnsiToUnicode(byte)[0];
        if (c == '"' || c == '\\') {
            out += '\\';
            out += byte;
        } else if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += platform::AnsiToUtf8(byte);
        }
    }
    return out + "\"";
}
