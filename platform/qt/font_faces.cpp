#include "platform/qt/font_faces.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>

namespace platform {
namespace {

// The classic face names and the faces that stand in for them on a Linux desktop: the
// URW fonts are metric twins of the originals, the others are common fallbacks.
const QStringList kMono = {"Nimbus Mono PS", "Liberation Mono", "DejaVu Sans Mono", "monospace"};
const QStringList kSans = {"Nimbus Sans", "Liberation Sans", "DejaVu Sans", "sans-serif"};
const QStringList kSerif = {"Nimbus Roman", "Liberation Serif", "DejaVu Serif", "serif"};

struct Substitute {
    const char* face;
    const QStringList* families;
};
const Substitute kSubstitutes[] = {
    {"Courier", &kMono},   {"Courier New", &kMono}, {"Fixedsys", &kMono},
    {"Terminal", &kMono},  {"System", &kSans},      {"Helv", &kSans},
    {"Helvetica", &kSans}, {"Arial", &kSans},       {"MS Sans Serif", &kSans},
    {"Tms Rmn", &kSerif},  {"Times", &kSerif},      {"Times New Roman", &kSerif},
    {"MS Serif", &kSerif},
};

QStringList Families(const LOGFONT& log) {
    for (const Substitute& s : kSubstitutes) {
        if (strcasecmp(log.lfFaceName, s.face) == 0) {
            return *s.families;
        }
    }
    BYTE family = log.lfPitchAndFamily & 0xF0;
    const QStringList& fallback =
        (log.lfPitchAndFamily & 0x03) == FIXED_PITCH || family == FF_MODERN ? kMono
        : family == FF_ROMAN                                                ? kSerif
                                                                            : kSans;
    QStringList families;
    if (log.lfFaceName[0] != '\0') {
        families << QString::fromLatin1(log.lfFaceName);
    }
    return families + fallback;
}

} // namespace

QFont RealizeFont(const FontDesc& desc, int32_t pixelHeight, int16_t dpiY) {
    const LOGFONT& log = desc.log;
    QFont font;
    font.setFamilies(Families(log));
    int weight = log.lfWeight <= 0 ? FW_NORMAL : std::clamp<int>(log.lfWeight, 1, 1000);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(log.lfItalic != 0);
    font.setUnderline(log.lfUnderline != 0);
    font.setStrikeOut(log.lfStrikeOut != 0);
    if ((log.lfPitchAndFamily & 0x03) == FIXED_PITCH) {
        font.setFixedPitch(true);
    }
    // Character height is the em square; the default is twelve points.
    int32_t em = pixelHeight < 0 ? -pixelHeight : pixelHeight == 0 ? (dpiY * 12 + 36) / 72 : 0;
    if (pixelHeight > 0) {
        // A cell height includes the leading: scale the em down by the face's cell.
        font.setPixelSize(pixelHeight);
        int cell = QFontMetrics(font).height();
        em =
            cell > 0 ? int32_t(std::lround(double(pixelHeight) * pixelHeight / cell)) : pixelHeight;
    }
    font.setPixelSize(std::max<int32_t>(em, 1));
    return font;
}

} // namespace platform
