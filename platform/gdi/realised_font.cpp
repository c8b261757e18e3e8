#include "platform/gdi/realised_font.h"

#include "platform/gdi/font_faces.h"
#include "platform/gdi/text.h"

#include <QFontMetricsF>

#include <vector>

namespace platform {

RealisedFont::RealisedFont(const FontDesc& d, int32_t height, int16_t dpi)
    : desc(d), pixelHeight(height), dpiY(dpi), font(RealizeFont(d, height, dpi)), metrics(font),
      ascent(metrics.ascent()), descent(metrics.descent()),
      exactAscent(QFontMetricsF(font).ascent()) {}

RealisedFont::Run& RealisedFont::run(std::string_view text) {
    const size_t hash = TextHash{}(text);
    if (lastRun_ && hash == lastHash_ && lastText_ == text) {
        return *lastRun_;
    }
    auto it = runs_.find(text, hash);
    if (it == runs_.end()) {
        // Enough for every label and grid value of a map; beyond that, start again.
        if (runs_.size() >= 4096) {
            runs_.clear();
            lastRun_ = nullptr;
        }
        QString q = ToQString(text);
        int32_t width = metrics.horizontalAdvance(q);
        it = runs_.emplace(std::string(text), Run{q, width, QStaticText(), 0}).first;
    }
    lastHash_ = hash;
    lastText_ = it->first;
    lastRun_ = &it.value();
    return *lastRun_;
}

std::shared_ptr<RealisedFont> Realise(const FontDesc& desc, int32_t pixelHeight, int16_t dpiY) {
    // A program uses a handful of fonts on a few devices; contexts keep the ones they
    // use, so one dropped here lives on until they let it go. Never destroyed: fonts
    // must not outlive the application that made them.
    static auto& realised = *new std::vector<std::shared_ptr<RealisedFont>>;
    for (const auto& r : realised) {
        if (r->pixelHeight == pixelHeight && r->dpiY == dpiY && r->desc == desc) {
            return r;
        }
    }
    if (realised.size() >= 32) {
        realised.erase(realised.begin());
    }
    realised.push_back(std::make_shared<RealisedFont>(desc, pixelHeight, dpiY));
    return realised.back();
}

} // namespace platform
