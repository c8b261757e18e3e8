#include "platform/qt/dialog_font.h"

#include "platform/gdi/text.h"

namespace platform {

QFont DialogFont(const std::string& fontName, int pointSize) {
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

} // namespace platform
