/*
 * Converts between Windows-1252 bytes and QString by way of UTF-32, with a shortcut for text that
 * Latin-1 decodes the same.
 */
#include "platform/gdi/text.h"

#include "platform/codepage.h"

#include <QList>

#include <algorithm>

namespace platform {

QString ToQString(std::string_view ansi) {
    // Windows-1252 equals Latin-1 outside 0x80..0x9F, and most text has none of those.
    bool latin1 = std::none_of(ansi.begin(), ansi.end(), [](char c) {
        // Where char is signed, byte 0x80 is -128 and would miss the range without this cast.
        auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 && byte < 0xA0;
    });
    if (latin1) {
        return QString::fromLatin1(ansi.data(), static_cast<qsizetype>(ansi.size()));
    }
    std::u32string unicode = AnsiToUnicode(ansi);
    return QString::fromUcs4(unicode.data(), static_cast<qsizetype>(unicode.size()));
}

std::string FromQString(const QString& text) {
    // Whole code points, so a character beyond U+FFFF is one element rather than two surrogates.
    QList<uint> ucs4 = text.toUcs4();
    std::u32string unicode(ucs4.begin(), ucs4.end());
    return UnicodeToAnsi(unicode);
}

} // namespace platform
