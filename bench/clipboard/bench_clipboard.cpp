// The clipboard picture of the default galaxy (500 planets with names, numbers and
// grid, 16000 twips a side): the copy command (recording the picture and handing it to
// the clipboard, on Qt's offscreen platform), the recording alone, and each form a
// program can ask for, WMF, SVG and PNG, made from the recorded picture.
#include "app/main_window_parts.h"
#include "bench/labelled_galaxy.h"
#include "platform/application.h"
#include "platform/gdi/picture_formats.h"
#include "platform/win.h"
#include "platform/wmf.h"
#include "view/clipboard_picture.h"

#include <benchmark/benchmark.h>

namespace {

platform::TwipsPicture RecordedPicture() {
    METAFILEPICT mfp{};
    RecordGalaxyPicture(&DisplayOptions, &mfp);
    platform::TwipsPicture picture = *platform::TwipsPictureOf(mfp);
    DeleteMetaFile(mfp.hMF);
    return picture;
}

void BM_CopyCommand(benchmark::State& state) {
    for (auto _ : state) {
        CopyToClipboard(0);
    }
}
BENCHMARK(BM_CopyCommand)->Unit(benchmark::kMillisecond);

void BM_RecordPicture(benchmark::State& state) {
    for (auto _ : state) {
        METAFILEPICT mfp{};
        RecordGalaxyPicture(&DisplayOptions, &mfp);
        DeleteMetaFile(mfp.hMF);
    }
}
BENCHMARK(BM_RecordPicture)->Unit(benchmark::kMillisecond);

void BM_Wmf(benchmark::State& state) {
    const platform::TwipsPicture picture = RecordedPicture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::PlaceableMetaFile(picture));
    }
}
BENCHMARK(BM_Wmf)->Unit(benchmark::kMillisecond);

void BM_Svg(benchmark::State& state) {
    const platform::TwipsPicture picture = RecordedPicture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::PictureSvg(picture));
    }
}
BENCHMARK(BM_Svg)->Unit(benchmark::kMillisecond);

void BM_Png(benchmark::State& state) {
    const platform::TwipsPicture picture = RecordedPicture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::PicturePng(picture));
    }
}
BENCHMARK(BM_Png)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application application(argc, argv);
    return RunLabelledGalaxyBenchmarks(argc, argv);
}
