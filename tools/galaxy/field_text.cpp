#include "field_text.h"

#include "platform/core/dialog_int.h"

UINT ReadFieldText(const QString& text, BOOL* pbTranslated) {
    bool translated = false;
    // Text beyond Latin-1 is no number; toLatin1 turns it into '?', which is none either.
    const QByteArray bytes = text.toLatin1();
    const UINT value = platform::ParseDialogInt(
        std::string_view(bytes.constData(), size_t(bytes.size())), false, &translated);
    *pbTranslated = translated ? TRUE : FALSE;
    return value;
}

std::optional<std::pair<QString, QString>> SplitPair(const QString& text) {
    const QStringList parts = text.split(',');
    if (parts.size() != 2) {
        return std::nullopt;
    }
    return std::make_pair(parts[0], parts[1]);
}
