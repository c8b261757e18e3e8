/*
 * Prepares 8-bit galaxy text for output. Quoted and TerminalText share EscapingControls, which
 * hands each control character to the caller's escape function and writes the rest as UTF-8.
 * TerminalUtf8 takes text that is UTF-8 already, and ControlByte finds a control byte instead of
 * replacing it.
 */
#include "toolbox/output_text.h"

#include "platform/codepage.h"

#include <cstdio>
#include <cstring>

namespace {

// The text as UTF-8, with each control character written by escape(character, byte).
template <class Escape> std::string EscapingControls(std::string_view ansi, Escape escape) {
    std::string out;
    for (size_t i = 0; i < ansi.size(); ++i) {
        const std::string_view byte = ansi.substr(i, 1);
        // The test is on the Unicode character, not the byte: 0x80 is the euro sign in
        // Windows-1252 and stays readable.
        const char32_t c = platform::AnsiToUnicode(byte)[0];
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            out += escape(c, static_cast<unsigned char>(byte[0]));
        } else {
            out += platform::AnsiToUtf8(byte);
        }
    }
    return out;
}

std::string Formatted(const char* format, unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

std::string Quoted(std::string_view ansi) {
    std::string out = "\"";
    size_t from = 0;
    // Quotes and backslashes are escaped too; the rest goes through EscapingControls.
    for (size_t i = 0; i <= ansi.size(); ++i) {
        // The loop goes one step past the end so that the last piece is written too: a"b gives a,
        // then \", then b.
        if (i == ansi.size() || ansi[i] == '"' || ansi[i] == '\\') {
            out += EscapingControls(ansi.substr(from, i - from), [](char32_t c, unsigned) {
                return Formatted("\\u%04X", static_cast<unsigned>(c));
            });
            if (i < ansi.size()) {
                out += '\\';
                out += ansi[i];
            }
            from = i + 1;
        }
    }
    return out + "\"";
}

std::string TerminalText(std::string_view ansi) {
    return EscapingControls(ansi,
                            [](char32_t, unsigned byte) { return Formatted("\\x%02x", byte); });
}

std::string TrimmedField(const char* field, size_t width) {
    std::string text(field, strnlen(field, width));
    // For a field of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string TerminalUtf8(std::string_view utf8) {
    std::string out;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up belong to multi-byte UTF-8 characters and must pass unchanged.
        out += byte < 0x20 || byte == 0x7F ? Formatted("\\x%02x", byte) : std::string(1, c);
    }
    return out;
}

std::optional<unsigned char> ControlByte(std::string_view ansi) {
    for (const char c : ansi) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for controls without
        // this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return byte;
        }
    }
    return std::nullopt;
}

std::string ControlByteText(unsigned char byte) {
    return "a control character (byte " + Formatted("0x%02X", byte) + ")";
}
