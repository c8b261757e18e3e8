// Printing the 30 sheets of a 200 x 270 mm printable area at zoom 25 (pages 11 to 65 over
// the default range) as a PDF at 600 dpi, through the printer context, PrintSheets and
// XYMap, beside two floors: the same steps on the same 30 pages drawn straight with
// QPainter onto a QPdfWriter (bench/floor.h). Each writes its file every round.
#include "bench/floor.h"
#include "model/galaxy.h"
#include "platform/gdi/surfaces.h"
#include "platform/testing/testing.h"
#include "platform/win.h"
#include "print/print_sheets.h"
#include "view/display_options.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int16_t kDpi = 600;
constexpr double kMarginMm = 6.35;
// Paper whose printable area inside the margin is 200 x 270 mm.
const platform::PdfPaper kPaper = {200 + 2 * kMarginMm, 270 + 2 * kMarginMm, kMarginMm, kDpi};
const SHEET_CHOICE kAllPages = {11, 65, 10, false};

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

void BM_PrintSheets(benchmark::State& state) {
    const std::string path = Folder().filePath("sheets.pdf").toStdString();
    int16_t pages = 0;
    for (auto _ : state) {
        HDC hdc = platform::CreatePdfPrinterDC(kPaper, path);
        const DOCINFO info = {10, "Quorvex 3.0 galaxy map", nullptr};
        StartDoc(hdc, &info);
        pages = PrintSheets(hdc, hPlanets, DisplayOptions, kAllPages) > 0 ? 30 : 0;
        EndDoc(hdc);
        DeleteDC(hdc);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintSheets)->Unit(benchmark::kMillisecond);

// The sheets' calls as PrintSheets makes them, from a recording printer of the same
// area with the label font's metrics, one list of steps per page.
std::vector<std::vector<FloorStep>> PageSteps(const QFont& font, int& heightPx) {
    HDC hdcPdf = platform::CreatePdfPrinterDC(kPaper, Folder().filePath("x.pdf").toStdString());
    platform::testing::RecordingPrinterOptions printer;
    printer.surface =
        MetricsOf(font, kDpi, GetDeviceCaps(hdcPdf, HORZRES), GetDeviceCaps(hdcPdf, VERTRES));
    heightPx = GetDeviceCaps(hdcPdf, VERTRES);
    DeleteDC(hdcPdf);
    printer.widthMm = 200;
    printer.heightMm = 270;
    std::vector<platform::GdiCall> log;
    printer.log = &log;
    const platform::testing::DriverInstallation testing;
    platform::testing::AddRecordingPrinter("Floor", printer);
    HDC hdc = CreateDC("REC", "Floor", "rec:", nullptr);
    const DOCINFO info = {10, "Floor", nullptr};
    StartDoc(hdc, &info);
    PrintSheets(hdc, hPlanets, DisplayOptions, kAllPages);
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
    QFont font = LabelFontAt(kDpi);
    int heightPx = 0;
    std::vector<std::vector<FloorStep>> pages = PageSteps(font, heightPx);
    const QString path = Folder().filePath("floor.pdf");
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(kDpi);
        writer.setPageLayout(QPageLayout(
            QPageSize(QSizeF(kPaper.widthMm, kPaper.heightMm), QPageSize::Millimeter),
            QPageLayout::Portrait, QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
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
BENCHMARK(BM_PdfFloorDrawText)->Unit(benchmark::kMillisecond);

// Texts laid out once before the rounds: a floor below what any drawing of new text
// reaches, since each round of the print makes its context and lays its labels out anew.
void BM_PdfFloorStaticText(benchmark::State& state) {
    PdfFloor(state, true);
}
BENCHMARK(BM_PdfFloorStaticText)->Unit(benchmark::kMillisecond);

} // namespace
