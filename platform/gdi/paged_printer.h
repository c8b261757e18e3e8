// A printer surface over a paged device (a PDF writer, a printer): a job is one painter
// session on the device, each page after the first a new page of it. What differs between
// devices (naming the job, finishing it, dropping it) is left to the subclass.
#pragma once

#include "platform/gdi/painter_surface.h"

#include <QPagedPaintDevice>

#include <memory>
#include <string>

namespace platform {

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
