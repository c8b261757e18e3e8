// The drawing surfaces behind device contexts: images, SVG files, painters the caller
// opened (printer pages), contexts that only convert points, and a recording surface
// for tests. Every function returns a context that DeleteDC frees; 0 on failure.
#pragma once

#include "platform/gdi_calls.h"
#include "platform/wintypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QImage;
class QPainter;
class QSvgGenerator;

namespace platform {

class Surface;
struct SurfaceCaps;

// Draws into the image, which must outlive the context. The logical inch is `dpi`
// pixels; 0 takes the resolution stored in the image.
HDC CreateImageDC(QImage* image, int16_t dpi = 0);

// Draws into the generator (its size, resolution and output already set), which must
// outlive the context; DeleteDC finishes the SVG document.
HDC CreateSvgDC(QSvgGenerator* generator);

// Draws with a painter the caller keeps open (a printer's pages), over a device of the
// given size and resolution; the painter must outlive the context.
HDC CreatePainterDC(QPainter* painter, int16_t dpiX, int16_t dpiY, int32_t widthPx,
                    int32_t heightPx, int32_t widthMm = 0, int32_t heightMm = 0);

// A printer that writes its jobs as PDF files: pages of the paper (millimetres), printable
// inside the margin on every side. The job goes to the file at path, made at StartDoc and
// removed again when the job fails or is dropped. Needs a QGuiApplication.
struct PdfPaper {
    double widthMm = 210;
    double heightMm = 297;
    double marginMm = 0;
    int16_t dpi = 600;
};
HDC CreatePdfPrinterDC(const PdfPaper& paper, const std::string& path);
// Why the printer's last job failed, in the user's words; "" when it did not.
std::string PrinterJobError(HDC hdc);

// Converts points and measures text for a device of this size and resolution, draws
// nothing.
HDC CreateNullDC(int16_t dpiX, int16_t dpiY, int32_t widthPx, int32_t heightPx);

// Measures text as the painter surfaces draw it and draws nothing: for the metafiles of a
// program without an Application (HeadlessServices), to measure as the program's do.
std::unique_ptr<Surface> MakePainterMeasuringSurface(const SurfaceCaps& caps);

// Lists every call made on it with its logical arguments and draws nothing. Text
// measures with fixed metrics in device pixels, whatever font is selected: each
// character `charWidth` wide, every text `charHeight` high with `ascent` above the
// baseline. At the default 1440 pixels per inch a device pixel is one twip.
struct RecordingOptions {
    int16_t dpi = 1440;
    int32_t widthPx = 32767;
    int32_t heightPx = 32767;
    int32_t charWidth = 100;
    int32_t charHeight = 200;
    int32_t ascent = 160;
};
HDC CreateRecordingDC(const RecordingOptions& options = {});
// A printer that records: CreateDC with its device name (whatever driver and port) gives
// a recording context that lists the job calls too. GetDeviceCaps gives widthMm and
// heightMm as the printable area (0: from the pixels and the resolution). A job can be
// made to fail at StartDoc or at the n-th EndPage (from 1; 0 for none).
// Every call of every context of the printer also goes into *log when that is set, so
// that it outlives the contexts; onEndPage runs at each EndPage, before the page is done.
struct RecordingPrinterOptions {
    RecordingOptions surface;
    int32_t widthMm = 0;
    int32_t heightMm = 0;
    bool failStartDoc = false;
    int16_t failEndPage = 0;
    std::vector<GdiCall>* log = nullptr;
    std::function<void()> onEndPage;
};
void AddRecordingPrinter(const std::string& device, const RecordingPrinterOptions& options);
// The printer disappears: no further context is made for it (contexts made stay).
void RemoveRecordingPrinter(const std::string& device);
// What CreateDC was given for a recording printer's context: the names in their order,
// and whether settings came with them.
struct RecordedCreation {
    std::string driver;
    std::string device;
    std::string port;
    bool withDevMode = false;
    DEVMODE devMode{};
};
// nullptr for a context that is not a recording printer's.
const RecordedCreation* RecordedPrinterCreation(HDC hdc);

// The calls recorded so far; nullptr for a context that is not a recording one.
const std::vector<GdiCall>* RecordedCalls(HDC hdc);
void ClearRecordedCalls(HDC hdc);

} // namespace platform
