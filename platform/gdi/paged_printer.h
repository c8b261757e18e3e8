// A printer surface over a paged device (a PDF writer, a printer): a job is one painter
// session on the device, each page after the first a new page of it. What differs between
// devices (naming the job, finishing it, dropping it) is left to the subclass.
#pragma once

#include "platform/gdi/painter_surface.h"

#include <QPagedPaintDevice>

#include <memory>
#include <string>

namespace platform {

// Qt's PDF engine compresses every page through two fresh 16 MB buffers and a zlib stream
// of some 270 KB, all freed again when the page is written. At glibc's starting
// thresholds the buffers were mapped and unmapped, or the heap's top given back to the
// kernel, at every sheet, and each sheet faulted fresh pages in: a long print in a fresh
// process took twice its time. A print job therefore sets the thresholds glibc itself
// moves to once the process has freed a block of its largest dynamic size: blocks below
// 32 MB come from the heap, and up to 64 MB of it may stay free at its top. Once a
// process; process-wide from then on.
void KeepPageBuffers();

class PagedPrinterSurface : public PainterSurface {
  public:
    // The logical inch is dpi device pixels; the device's page layout gives the printable
    // area.
    PagedPrinterSurface(QPagedPaintDevice* device, int16_t dpi);
    ~PagedPrinterSurface() override;

    SurfaceCaps caps() const override;
    bool isPrinter() const override { return true; }
    int16_t startDoc(const std::string& name, const std::string& output) override;
    int16_t startPage() override;
    int16_t endPage() override;
    int16_t endDoc() override;
    void abortDoc() override;
    std::string jobError() const override { return error_; }

  protected:
    // Before the painter opens: name the job (and open its output); false with error set.
    virtual bool beginJob(const std::string& name) = 0;
    // After the painter closed on the last page: false with error set when the job did not
    // reach its printer or file.
    virtual bool finishJob() = 0;
    // The job is dropped: nothing of it must reach the printer or stay on disk. Called
    // before the painter closes (which would send the job on) and after.
    virtual void stopJob() {}
    virtual void dropJob() = 0;
    // Why the output refused what was written so far (a full disk); empty when it did not
    // or cannot tell.
    virtual std::string outputError() const { return {}; }
    void setError(std::string text) { error_ = std::move(text); }
    QPainter& jobPainter() { return painter_; }
    int16_t fontDpiY() const override { return dpi_; }

  private:
    QPagedPaintDevice* device_;
    int16_t dpi_;
    QPainter painter_;
    int pages_ = 0;
    std::string error_;
};

// The surface of CreatePdfPrinterDC.
struct PdfPaper;
std::unique_ptr<Surface> PdfPrinter(const PdfPaper& paper, const std::string& path);

} // namespace platform
