// The drawing surfaces that platform_gdi draws with QPainter: images, SVG documents, painters
// the caller opened (printer pages), PDF printers, and contexts that only convert points
// and measure text as those draw it. Every function returns a context that DeleteDC
// frees; 0 on failure.
#pragma once

#include "platform/surfaces.h"

#include <memory>
#include <string>

class QImage;
class QPainter;
class QByteArray;

namespace platform {

class Surface;
struct SurfaceCaps;

// Draws into the image, which must outlive the context. The logical inch is `dpi`
// pixels; 0 takes the resolution stored in the image.
HDC CreateImageDC(QImage* image, int16_t dpi = 0);

// An SVG document of this many pixels, the logical inch `dpi` of them; the title in
// UTF-8 (none when empty).
struct SvgDocument {
    int32_t widthPx = 0;
    int32_t heightPx = 0;
    int16_t dpi = 96;
    std::string title;
};
// Draws an SVG document; DeleteDC finishes it and appends it to `out`, which must outlive
// the context.
HDC CreateSvgDC(const SvgDocument& document, QByteArray* out);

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

// Converts points and measures text for a device of this size and resolution, draws
// nothing.
HDC CreateNullDC(int16_t dpiX, int16_t dpiY, int32_t widthPx, int32_t heightPx);

// Measures text as the painter surfaces draw it and draws nothing: for the metafiles of a
// program without an Application (HeadlessServices), to measure as the program's do.
std::unique_ptr<Surface> MakePainterMeasuringSurface(const SurfaceCaps& caps);

} // namespace platform
