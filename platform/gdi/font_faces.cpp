/*
 * Turns a LOGFONT description into a Qt font, setting families, weight and style before the pixel
 * size because the measured height depends on them.
 */
#include "platform/gdi/font_faces.h"

#include "platform/core/font_families.h"
#include "platform/gdi/fontconfig_start.h"

#include <QFontMetrics>
#include <QStringList>

namespace platform {

QFont RealizeFont(const FontDesc& desc, int32_t pixelHeight, int16_t dpiY) {
    AwaitFontConfig();
    const LOGFONT& log = desc.log;
    QFont font;
    QStringList families;
    for (const std::string& family : FontFamilies(log)) {
        families << QString::fromLatin1(family.c_str());
    }
    font.setFamilies(families);
    font.setWeight(QFont::Weight(FontWeight(log)));
    font.setItalic(log.lfItalic != 0);
    font.setUnderline(log.lfUnderline != 0);
    font.setStrikeOut(log.lfStrikeOut != 0);
    if ((log.lfPitchAndFamily & 0x03) == FIXED_PITCH) {
        font.setFixedPitch(true);
    }
    // The callback tries em sizes on this same font; the outer call then replaces the last trial
    // with the result.
    font.setPixelSize(EmPixels(pixelHeight, dpiY, [&font](int32_t em) {
        font.setPixelSize(em);
        return int32_t(QFontMetrics(font).height());
    }));
    return font;
}

} // namespace platform
