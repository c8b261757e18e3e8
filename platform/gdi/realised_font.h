// A font realised at a pixel height with its metrics kept beside it: the ascent, the
// descent and the width of every text measured in it so far. Every context over a device
// of the same resolution realises the same few fonts, and a print measures the same
// labels on every sheet, so the process keeps them and asks Qt once.
#pragma once

#include "platform/gdi_calls.h"

#include <QFont>
#include <QFontMetrics>
#include <QStaticText>
#include <QString>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

struct RealisedFont {
    // A text in this font: its width, and its layout once a raster painter has drawn it
    // twice (laying text out costs more than drawing it once, and most texts drawn once
    // at the first paint are drawn again at the next).
    struct Run {
        QString text;
        int32_t width;
        QStaticText laidOut;
        int drawn = 0;
    };

    RealisedFont(const FontDesc& desc, int32_t pixelHeight, int16_t dpiY);
    // The run of `text`, measured the first time it is asked for. TextOut measures its
    // text and then draws it: the second look-up is the last one.
    Run& run(std::string_view text);

    FontDesc desc;
    int32_t pixelHeight;
    int16_t dpiY;
    QFont font;
    QFontMetrics metrics;
    int32_t ascent;
    int32_t descent;
    // Where a static text's top lies above its baseline.
    qreal exactAscent;

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Run, Hash, std::equal_to<>> runs_;
    std::string lastText_;
    Run* lastRun_ = nullptr;
};

// The font of this description at this height for a device of this vertical resolution,
// realised once for the process.
std::shared_ptr<RealisedFont> Realise(const FontDesc& desc, int32_t pixelHeight, int16_t dpiY);

} // namespace platform
