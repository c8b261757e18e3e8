/*
 * Turns a LOGFONT into what a font lookup needs: an ordered list of families, a weight and an em
 * size. The three functions are independent of one another and change no shared state.
 */
#include "platform/core/font_families.h"

#include <algorithm>
#include <cmath>
#include <strings.h>

namespace platform {
namespace {

const std::vector<std::string> kMono = {"Nimbus Mono PS", "Liberation Mono", "DejaVu Sans Mono",
                                        "monospace"};
const std::vector<std::string> kSans = {"Nimbus Sans", "Liberation Sans", "DejaVu Sans",
                                        "sans-serif"};
const std::vector<std::string> kSerif = {"Nimbus Roman", "Liberation Serif", "DejaVu Serif",
                                         "serif"};

struct Substitute {
    const char* face;
    const std::vector<std::string>* families;
};
// A face listed here is replaced by its families and is not itself looked for. The whole name must
// match, in either letter case.
const Substitute kSubstitutes[] = {
    {"Courier", &kMono},   {"Courier New", &kMono}, {"Fixedsys", &kMono},
    {"Terminal", &kMono},  {"System", &kSans},      {"Helv", &kSans},
    {"Helvetica", &kSans}, {"Arial", &kSans},       {"MS Sans Serif", &kSans},
    {"Tms Rmn", &kSerif},  {"Times", &kSerif},      {"Times New Roman", &kSerif},
    {"MS Serif", &kSerif},
};

} // namespace

std::vector<std::string> FontFamilies(const LOGFONT& log) {
    for (const Substitute& s : kSubstitutes) {
        if (strcasecmp(log.lfFaceName, s.face) == 0) {
            return *s.families;
        }
    }
    // The high four bits hold the family and the low two the pitch. Fixed pitch wins over the
    // family, so FIXED_PITCH | FF_ROMAN still gives kMono.
    BYTE family = log.lfPitchAndFamily & 0xF0;
    const std::vector<std::string>& fallback =
        (log.lfPitchAndFamily & 0x03) == FIXED_PITCH || family == FF_MODERN ? kMono
        : family == FF_ROMAN                                                ? kSerif
                                                                            : kSans;
    std::vector<std::string> families;
    if (log.lfFaceName[0] != '\0') {
        families.emplace_back(log.lfFaceName);
    }
    families.insert(families.end(), fallback.begin(), fallback.end());
    return families;
}

int32_t FontWeight(const LOGFONT& log) {
    return log.lfWeight <= 0 ? FW_NORMAL : std::clamp<int32_t>(log.lfWeight, 1, 1000);
}

int32_t EmPixels(int32_t pixelHeight, int16_t dpiY,
                 const std::function<int32_t(int32_t em)>& cellAt) {
    // Adding 36, half of 72, rounds the default to the nearest pixel: at 100 dpi, 1236 / 72 gives
    // 17.
    int32_t em = pixelHeight < 0 ? -pixelHeight : pixelHeight == 0 ? (dpiY * 12 + 36) / 72 : 0;
    if (pixelHeight > 0) {
        // A cell height includes the leading: scale the em down by the face's cell.
        int32_t cell = cellAt(pixelHeight);
        // If an em of 16 has a cell of 20, then 16 * 16 / 20 = 12.8 gives an em of 13. Without a
        // usable cell the height is taken as the em.
        em =
            cell > 0 ? int32_t(std::lround(double(pixelHeight) * pixelHeight / cell)) : pixelHeight;
    }
    return std::max<int32_t>(em, 1);
}

} // namespace platform
