/*
 * Converts between the program's ANSI bytes and Qt's UTF-16 strings, through UTF-32 both ways so
 * that each element is a whole code point.
 */
#include "platform/qt/text.h"

#include "platform/codepage.h"

#include <QList>

namespace platform {

QString ToQString(std::string_view ansi) {
    std::u32string unicode = AnsiToUnicode(ansi);
    return QString::fromUcs4(unicode.data(), static_cast<qsizetype>(unicode.size()));
}

std::string FromQString(const QString& text) {
    QList<uint> ucs4 = text.toUcs4();
    std::u32string unicode(ucs4.begin(), ucs4.end());
    return UnicodeToAnsi(unicode);
}

} // namespace platform
