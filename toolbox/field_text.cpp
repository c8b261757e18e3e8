#include "field_text.h"

#include "number_text.h"

std::optional<uint32_t> OptionNumber(const QString& text, uint32_t max) {
    // Text beyond Latin-1 is no number; toLatin1 turns it into '?', which is none either.
    const QByteArray bytes = text.toLatin1();
    return ReadNumber(std::string_view(bytes.constData(), size_t(bytes.size())), max);
}

UINT ReadFieldText(const QString& text, BOOL* pbTranslated) {
    const std::optional<uint32_t> value = OptionNumber(text, 65535);
    *pbTranslated = value ? TRUE : FALSE;
    return value.value_or(0);
}

std::optional<std::pair<QString, QString>> SplitPair(const QString& text) {
    const QStringList parts = text.split(',');
    if (parts.size() != 2) {
        return std::nullopt;
    }
    return std::make_pair(parts[0], parts[1]);
}
