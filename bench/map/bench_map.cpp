// XYMap of 500 placed planets with names, numbers and grid onto a 1920 x 1080 image at
// 96 dpi, and the two floors of bench/floor.h drawing the same onto the same image.
#include "bench/floor.h"
#include "model/galaxy.h"
#include "platform/gdi/surfaces.h"
#include "platform/win.h"
#include "view/display_options.h"
#include "view/map_renderer.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int16_t kDpi = 96;
// The map area in twips, 15 a pixel.
constexpr uint32_t kMaxX = kWidth * 1440 / kDpi, kMaxY = kHeight * 1440 / kDpi;

// Zoom 8: the whole default range, 16000 twips a side, fits the image's height.
DISPLAY_OPTIONS Options() {
    DISPLAY_OPTIONS options = DisplayOptions;
    options.iZoom = 8;
    options.xOffset = 1000;
    options.yOffset = 1000;
    return options;
}

void SetUpScreen(HDC hdc) {
    SetMapMode(hdc, MM_TWIPS);
    SetViewportOrg(hdc, 0, kHeight);
}

void BM_XYMap(benchmark::State& state) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    HDC hdc = platform::CreateImageDC(&image, kDpi);
    SetUpScreen(hdc);
    const DISPLAY_OPTIONS options = Options();
    for (auto _ : state) {
        XYMap(hdc, hPlanets, &options, kMaxX, kMaxY);
    }
    DeleteDC(hdc);
}
BENCHMARK(BM_XYMap)->Unit(benchmark::kMillisecond);

// A paint on a context of its own, as each paint of a window opens one: what the process
// keeps between contexts (fonts, their metrics, texts laid out) is all it has.
void BM_XYMapFreshContext(benchmark::State& state) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const DISPLAY_OPTIONS options = Options();
    for (auto _ : state) {
        image.fill(Qt::white);
        HDC hdc = platform::CreateImageDC(&image, kDpi);
        SetUpScreen(hdc);
        XYMap(hdc, hPlanets, &options, kMaxX, kMaxY);
        DeleteDC(hdc);
    }
}
BENCHMARK(BM_XYMapFreshContext)->Unit(benchmark::kMillisecond);

void Floor(benchmark::State& state, bool staticText) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QFont font = LabelFontAt(kDpi);
    HDC hdc = platform::CreateRecordingDC(MetricsOf(font, kDpi, kWidth, kHeight));
    SetUpScreen(hdc);
    const DISPLAY_OPTIONS options = Options();
    XYMap(hdc, hPlanets, &options, kMaxX, kMaxY);
    std::vector<FloorStep> steps = FloorSteps(*platform::RecordedCalls(hdc), font, kDpi, kHeight);
    DeleteDC(hdc);
    QPainter painter(&image);
    for (auto _ : state) {
        DrawFloor(painter, steps, font, staticText);
    }
    state.counters["steps"] = double(steps.size());
}

void BM_FloorDrawText(benchmark::State& state) {
    Floor(state, false);
}
BENCHMARK(BM_FloorDrawText)->Unit(benchmark::kMillisecond);

void BM_FloorStaticText(benchmark::State& state) {
    Floor(state, true);
}
BENCHMARK(BM_FloorStaticText)->Unit(benchmark::kMillisecond);

} // namespace
