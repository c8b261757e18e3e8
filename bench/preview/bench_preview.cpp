// The print preview of n sheets: the print dialog answered for a recording printer, and
// every page of the preview drawn on a recording context of the printer's caps, as the
// preview dialog draws them one after another. The recording context draws nothing, so
// what is timed is the program's side of each page: finding its sheet and the calls of
// XYMap. On 60 x 80 mm at zoom 36 the default range is 38 columns of 46 sheets; the
// cases take 51 of them (pages 101 to 317), 368 (columns 1 to 8) and all 1,748, and all
// 16,920 of a galaxy range of 10..9990 by 10..4000 (188 columns of 90), most of them
// empty. A preview whose pages each cost the same grows by the page count alone.
#include "model/galaxy.h"
#include "platform/surfaces.h"
#include "platform/testing/testing.h"
#include "platform/win.h"
#include "print/print_preview.h"
#include "printer/printer_dc.h"
#include "view/display_options.h"

#include <benchmark/benchmark.h>

namespace {

namespace t = platform::testing;

constexpr const char* kPrinter = "Previewer";

struct PreviewCase {
    const char* name;
    DWORD range;
    WORD from, to;
    uint16_t xFrom, xTo, yFrom, yTo; // the galaxy range
};

constexpr uint16_t kFrom = GALAXY_FROM_DEFAULT;
constexpr uint16_t kTo = GALAXY_TO_DEFAULT;
const PreviewCase kCases[] = {
    {"51_sheets", PD_PAGENUMS, 101, 317, kFrom, kTo, kFrom, kTo},
    {"368_sheets", PD_PAGENUMS, 101, 846, kFrom, kTo, kFrom, kTo},
    {"1748_sheets", PD_ALLPAGES, 0, 0, kFrom, kTo, kFrom, kTo},
    {"wide_range", PD_ALLPAGES, 0, 0, 10, 9990, 10, 4000},
};

void BM_PreviewPages(benchmark::State& state) {
    const PreviewCase& c = kCases[state.range(0)];
    const t::DriverInstallation testing;
    t::RecordingPrinterOptions printer;
    printer.widthMm = 60;
    printer.heightMm = 80;
    printer.surface.widthPx = 60 * 1440 * 10 / 254;
    printer.surface.heightPx = 80 * 1440 * 10 / 254;
    t::AddRecordingPrinter(kPrinter, printer);
    xSheet = 60;
    ySheet = 80;
    pd = PRINTDLG{};
    pd.lStructSize = 52;
    pd.Flags = PD_RETURNDC;
    pd.nCopies = 1;
    wGalaxyXFrom = c.xFrom;
    wGalaxyXTo = c.xTo;
    wGalaxyYFrom = c.yFrom;
    wGalaxyYTo = c.yTo;
    DISPLAY_OPTIONS options = DisplayOptions;
    options.iZoom = 36;
    size_t pages = 0;
    for (auto _ : state) {
        t::QueuePrintDialog([&c](const platform::PrintDialogRequest&) {
            platform::PrintDialogAnswer answer;
            answer.printer = {"REC", kPrinter, "rec:"};
            answer.range = c.range;
            answer.fromPage = c.from;
            answer.toPage = c.to;
            return std::optional(answer);
        });
        t::QueuePrintPreview([&pages](const platform::PrintPreviewRequest& request) {
            HDC hdc = CreateDC("REC", kPrinter, "rec:", nullptr);
            for (WORD page = 1; page <= request.pages; ++page) {
                platform::ClearRecordedCalls(hdc);
                request.drawPage(hdc, page);
            }
            DeleteDC(hdc);
            pages = request.pages;
            return false;
        });
        PreviewPage(0, hPlanets, &options);
        t::ClearRecords();
    }
    state.counters["pages"] = double(pages);
    state.counters["per_page_us"] =
        benchmark::Counter(double(pages) * double(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    GlobalFree(pd.hDevNames);
    GlobalFree(pd.hDevMode);
    pd = PRINTDLG{};
    t::RemoveRecordingPrinter(kPrinter);
    wGalaxyXFrom = wGalaxyYFrom = kFrom;
    wGalaxyXTo = wGalaxyYTo = kTo;
}

const bool kRegistered = [] {
    for (size_t i = 0; i < std::size(kCases); ++i) {
        benchmark::RegisterBenchmark((std::string("BM_PreviewPages/") + kCases[i].name).c_str(),
                                     BM_PreviewPages)
            ->Arg(int(i))
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
