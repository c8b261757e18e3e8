// A font realised at a pixel height with its metrics kept beside it: the ascent, the
// descent and the width of every text measured in it so far. Every context over a device
// of the same resolution realises the same few fonts, and a print measures the same
// labels on every sheet, so the process keeps them and asks Qt once.
#pragma once

#include "platform/core/text_hash.h"
#include "platform/gdi_calls.h"

#include <QFont>
#include <QFontMetrics>
#include <QStaticText>
#include <QString>
#include <tsl/robin_map.h>

#include <memory>
#include <string>
#include <string_view>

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
    // The run of `text`, measured the first time it is asked for; it stays where it is
    // until another text is measured. TextOut measures its text and then draws it: the
    // second look-up is the last one.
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
    // Runs move when the table grows: a Run& lasts until the next new text.
    tsl::robin_map<std::string, Run, TextHash, std::equal_to<>> runs_;
    // The key of the run last asked for, its hash, and the run.
    std::string_view lastText_;
    size_t lastHash_ = 0;
    Run* lastRun_ = nullptr;
};

// The font of this description at this height for a device of this vertical resolution,
// realised once for the process.
std::shared_ptr<RealisedFont> Realise(const FontDesc& desc, int32_t pixelHeight, int16_t dpiY);

} // namespace platform
