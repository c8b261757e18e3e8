// Printing the galaxy as a PDF at 600 dpi, through the printer context, PrintSheets and
// XYMap, beside two floors: the same steps on the same pages drawn straight with QPainter
// onto a QPdfWriter (bench/floor.h). Each writes its file every round. The cases: every
// sheet of the default range at zoom 25 on A4, every sheet of the largest range
// (10..9990 both ways) at zoom 36 on A4, both with the command line's quarter-inch
// margin, and the 30 sheets of a 200 x 270 mm printable area at zoom 25.
#include "bench/floor.h"
#include "model/galaxy.h"
#include "platform/gdi/paged_printer.h"
#include "platform/gdi/surfaces.h"
#include "platform/testing/testing.h"
#include "platform/win.h"
#include "print/print_sheets.h"
#include "printer/printer_dc.h"
#include "printer/sheet_grid.h"
#include "view/display_options.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int16_t kDpi = 600;
constexpr double kQuarterInchMm = 6.35;

struct PrintCase {
    platform::PdfPaper paper;
    int16_t zoom;
    uint16_t rangeFrom, rangeTo; // both axes
    int16_t printableWidthMm, printableHeightMm;
};

const PrintCase kCases[] = {
    {{210, 297, kQuarterInchMm, kDpi}, 25, 1000, 3000, 197, 284},
    {{210, 297, kQuarterInchMm, kDpi}, 36, 10, 9990, 197, 284},
    {{200 + 2 * kQuarterInchMm, 270 + 2 * kQuarterInchMm, kQuarterInchMm, kDpi},
     25,
     1000,
     3000,
     200,
     270},
};
const char* const kCaseNames[] = {"a4_zoom25", "a4_zoom36_largest_range", "200x270mm_zoom25"};

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

// Sets the galaxy range, the zoom and the printer's sheet size of the case; the chosen
// sheets are all of them, numbered as the print dialog numbers them.
SHEET_CHOICE Prepare(const PrintCase& c, DISPLAY_OPTIONS& options) {
    wGalaxyXFrom = wGalaxyYFrom = c.rangeFrom;
    wGalaxyXTo = wGalaxyYTo = c.rangeTo;
    options = DisplayOptions;
    options.iZoom = c.zoom;
    HDC hdc = platform::CreatePdfPrinterDC(c.paper, Folder().filePath("size.pdf").toStdString());
    xSheet = static_cast<uint16_t>(GetDeviceCaps(hdc, HORZSIZE));
    ySheet = static_cast<uint16_t>(GetDeviceCaps(hdc, VERTSIZE));
    DeleteDC(hdc);
    const int16_t cx = SheetColumns(c.zoom), cy = SheetRows(c.zoom);
    const uint16_t base = PageNumberBase(cx, cy);
    return {uint16_t(base + 1), uint16_t(cx * base + cy), base, false};
}

void BM_PrintSheets(benchmark::State& state) {
    const PrintCase& c = kCases[state.range(0)];
    DISPLAY_OPTIONS options;
    const SHEET_CHOICE all = Prepare(c, options);
    const std::string path = Folder().filePath("sheets.pdf").toStdString();
    int16_t pages = 0;
    for (auto _ : state) {
        HDC hdc = platform::CreatePdfPrinterDC(c.paper, path);
        const DOCINFO info = {10, "Quorvex 3.0 galaxy map", nullptr};
        StartDoc(hdc, &info);
        pages = PrintSheets(hdc, hPlanets, options, all) > 0 ? ChosenSheetCount(all) : 0;
        EndDoc(hdc);
        DeleteDC(hdc);
    }
    state.counters["pages"] = pages;
}

// The sheets' calls as PrintSheets makes them, from a recording printer of the same
// area with the label font's metrics, one list of steps per page.
std::vector<std::vector<FloorStep>> PageSteps(const PrintCase& c, const QFont& font,
                                              int& heightPx) {
    DISPLAY_OPTIONS options;
    const SHEET_CHOICE all = Prepare(c, options);
    HDC hdcPdf = platform::CreatePdfPrinterDC(c.paper, Folder().filePath("x.pdf").toStdString());
    platform::testing::RecordingPrinterOptions printer;
    printer.surface =
        MetricsOf(font, kDpi, GetDeviceCaps(hdcPdf, HORZRES), GetDeviceCaps(hdcPdf, VERTRES));
    heightPx = GetDeviceCaps(hdcPdf, VERTRES);
    DeleteDC(hdcPdf);
    printer.widthMm = c.printableWidthMm;
    printer.heightMm = c.printableHeightMm;
    std::vector<platform::GdiCall> log;
    printer.log = &log;
    const platform::testing::DriverInstallation testing;
    platform::testing::AddRecordingPrinter("Floor", printer);
    HDC hdc = CreateDC("REC", "Floor", "rec:", nullptr);
    const DOCINFO info = {10, "Floor", nullptr};
    StartDoc(hdc, &info);
    PrintSheets(hdc, hPlanets, options, all);
    EndDoc(hdc);
    DeleteDC(hdc);
    std::vector<std::vector<platform::GdiCall>> pages;
    for (const platform::GdiCall& call : log) {
        if (call.op == platform::GdiOp::StartPage) {
            pages.emplace_back();
        } else if (!pages.empty()) {
            pages.back().push_back(call);
        }
    }
    const int yOrigin = heightPx - kDpi / 2;
    std::vector<std::vector<FloorStep>> steps;
    for (const auto& page : pages) {
        steps.push_back(FloorSteps(page, font, kDpi, yOrigin));
    }
    return steps;
}

void PdfFloor(benchmark::State& state, bool staticText) {
    const PrintCase& c = kCases[state.range(0)];
    QFont font = LabelFontAt(kDpi);
    int heightPx = 0;
    std::vector<std::vector<FloorStep>> pages = PageSteps(c, font, heightPx);
    const QString path = Folder().filePath("floor.pdf");
    // The allocator as a print job leaves it, whichever case ran first in the process.
    platform::KeepPageBuffers();
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(kDpi);
        writer.setPageLayout(QPageLayout(
            QPageSize(QSizeF(c.paper.widthMm, c.paper.heightMm), QPageSize::Millimeter),
            QPageLayout::Portrait,
            QMarginsF(c.paper.marginMm, c.paper.marginMm, c.paper.marginMm, c.paper.marginMm),
            QPageLayout::Millimeter));
        QPainter painter(&writer);
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                writer.newPage();
            }
            DrawFloor(painter, pages[i], font, staticText);
        }
    }
    state.counters["pages"] = double(pages.size());
}

// Texts laid out at every call, as drawing them straight does.
void BM_PdfFloorDrawText(benchmark::State& state) {
    PdfFloor(state, false);
}

// Texts laid out once before the rounds: a floor below what any drawing of new text
// reaches, since each round of the print makes its context and lays its labels out anew.
void BM_PdfFloorStaticText(benchmark::State& state) {
    PdfFloor(state, true);
}

// Each case by name: BM_PrintSheets/a4_zoom25 and so on.
const bool kRegistered = [] {
    for (size_t i = 0; i < std::size(kCases); ++i) {
        using Run = void (*)(benchmark::State&);
        const std::pair<const char*, Run> runs[] = {
            {"BM_PrintSheets", BM_PrintSheets},
            {"BM_PdfFloorDrawText", BM_PdfFloorDrawText},
            {"BM_PdfFloorStaticText", BM_PdfFloorStaticText}};
        for (auto [name, run] : runs) {
            benchmark::RegisterBenchmark((std::string(name) + "/" + kCaseNames[i]).c_str(), run)
                ->Arg(int(i))
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

} // namespace
