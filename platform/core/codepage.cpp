/*
 * Converts text between a single-byte code page and Unicode, held as UTF-32 or UTF-8. Each
 * conversion goes through one code point at a time: bytes are widened by table, code points are
 * narrowed by searching the same table, and UTF-8 is encoded or decoded at the edge. Bytes survive
 * the trip to Unicode and back, while a code point that the code page lacks becomes '?'.
 */
#include "platform/codepage.h"

#include <array>

namespace platform {
namespace {

// Unicode of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t ByteToUnicode(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t(byte);
}

char UnicodeToByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    // The position in the table gives the byte: U+20AC is entry 0 and becomes 0x80. Entries that
    // map to themselves, such as 0x81, are found here too, which keeps those bytes intact on a
    // round trip.
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

// Writes one to four bytes by the size of c: U+20AC takes the three-byte branch and gives E2 82
// AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i], advancing i; U+FFFD for a malformed one.
char32_t NextUtf8(std::string_view text, size_t& i) {
    // The caller must make sure that i is inside the text, since the lead byte is read unchecked.
    auto lead = static_cast<unsigned char>(text[i++]);
    int extra = lead < 0x80         ? 0
                : (lead >> 5) == 6  ? 1
                : (lead >> 4) == 14 ? 2
                : (lead >> 3) == 30 ? 3
                                    : -1;
    if (extra < 0) {
        return 0xFFFD;
    }
    // Strips the length marker from the lead byte: with two bytes to follow the mask is 0x0F.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks a sequence is not consumed, so the next call starts with it: E2 41
        // gives U+FFFD and then 'A'.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return c;
}

} // namespace

std::u32string AnsiToUnicode(std::string_view ansi) {
    std::u32string out;
    out.reserve(ansi.size());
    for (char byte : ansi) {
        out += ByteToUnicode(static_cast<unsigned char>(byte));
    }
    return out;
}

std::string UnicodeToAnsi(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        out += UnicodeToByte(c);
    }
    return out;
}

std::string AnsiToUtf8(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (char byte : ansi) {
        AppendUtf8(out, ByteToUnicode(static_cast<unsigned char>(byte)));
    }
    return out;
}

std::string Utf8ToAnsi(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        // NextUtf8 moves i on by at least one byte even for malformed input, so the loop ends; its
        // U+FFFD comes out as '?'.
        out += UnicodeToByte(NextUtf8(utf8, i));
    }
    return out;
}

} // namespace platform
