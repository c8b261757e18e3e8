#include "platform/qt/dialog_font.h"

#include "platform/gdi/text.h"

#include <QFontMetrics>

#include <map>
#include <utility>

namespace platform {
namespace {

QFont MakeDialogFont(const std::string& fontName, int pointSize) {
    if (!fontName.empty() && pointSize > 0) {
        QFont font(ToQString(fontName));
        // Points at 96 pixels per inch, whatever the screen says, so that layouts in
        // dialog units come out the same everywhere.
        font.setPixelSize((pointSize * 96 + 36) / 72);
        return font;
    }
    // The templates were drawn for the 16-pixel system font of the original platform;
    // this face at this size has about the same average width and height.
    QFont font(QStringLiteral("Nimbus Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    return font;
}

struct DialogFace {
    QFont font;
    POINT baseUnits;
};

// Every dialog of a template's font lays itself out in the same units, and the font its
// controls draw with is the one measured: each face is loaded and measured once.
const DialogFace& FaceOf(const std::string& fontName, int pointSize) {
    // Never destroyed: fonts must not outlive the application that made them.
    static auto& faces = *new std::map<std::pair<std::string, int>, DialogFace>;
    auto key = std::make_pair(fontName, pointSize);
    auto it = faces.find(key);
    if (it == faces.end()) {
        QFont font = MakeDialogFont(fontName, pointSize);
        QFontMetrics metrics(font);
        const QString letters =
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        int width = metrics.horizontalAdvance(letters);
        POINT base{static_cast<int16_t>((width + 26) / 52), static_cast<int16_t>(metrics.height())};
        it = faces.emplace(std::move(key), DialogFace{font, base}).first;
    }
    return it->second;
}

} // namespace

QFont DialogFont(const std::string& fontName, int pointSize) {
    return FaceOf(fontName, pointSize).font;
}

POINT DialogFontBaseUnits(const std::string& fontName, int pointSize) {
    return FaceOf(fontName, pointSize).baseUnits;
}

} // namespace platform
