/*
 * Runs a print job as one painter session on a paged device. startDoc opens the subclass's job,
 * then the painter; pages are refused with SP_ERROR unless that painter is active. endDoc closes
 * the painter before finishJob, while abortDoc calls stopJob before closing it and dropJob after.
 */
#include "platform/gdi/paged_printer.h"

#include <malloc.h>

#include <cmath>

namespace platform {

void KeepPageBuffers() {
    // A function's static is initialised once, so later jobs skip the mallopt calls.
    static const bool kept = [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
        return true;
    }();
    (void)kept;
}

PagedPrinterSurface::PagedPrinterSurface(QPagedPaintDevice* device, int16_t dpi)
    : device_(device), dpi_(dpi) {}

PagedPrinterSurface::~PagedPrinterSurface() {
    // A subclass drops an unfinished job in its own destructor; here only the painter
    // has to go before the device does.
    setPainter(nullptr);
}

SurfaceCaps PagedPrinterSurface::caps() const {
    QPageLayout layout = device_->pageLayout();
    QRect px = layout.paintRectPixels(dpi_);
    QRectF mm = layout.paintRect(QPageLayout::Millimeter);
    return {dpi_,
            dpi_,
            px.width(),
            px.height(),
            int32_t(std::lround(mm.width())),
            int32_t(std::lround(mm.height()))};
}

int16_t PagedPrinterSurface::startDoc(const std::string& name, const std::string&) {
    error_.clear();
    if (!beginJob(name)) {
        return SP_ERROR;
    }
    KeepPageBuffers();
    if (!painter_.begin(device_)) {
        setError("The printer could not start the job.");
        dropJob();
        return SP_ERROR;
    }
    setPainter(&painter_);
    pages_ = 0;
    return 1;
}

int16_t PagedPrinterSurface::startPage() {
    if (!painter_.isActive()) {
        return SP_ERROR;
    }
    // pages_ counts ended pages, so it is 0 for the first, which the device provides when the
    // painter begins.
    if (pages_ > 0 && !device_->newPage()) {
        const std::string why = outputError();
        setError(why.empty() ? "The printer could not start a new page." : why);
        return SP_ERROR;
    }
    return 1;
}

int16_t PagedPrinterSurface::endPage() {
    if (!painter_.isActive()) {
        return SP_ERROR;
    }
    ++pages_;
    return 1;
}

int16_t PagedPrinterSurface::endDoc() {
    setPainter(nullptr);
    bool ended = painter_.end();
    // finishJob is skipped when the painter failed to end. A reason already in error_ is kept over
    // the general one.
    if (!ended || !finishJob()) {
        if (error_.empty()) {
            setError("The printer could not finish the job.");
        }
        return SP_ERROR;
    }
    return 1;
}

void PagedPrinterSurface::abortDoc() {
    setPainter(nullptr);
    // Without an active painter there is nothing to stop, but dropJob still runs.
    if (painter_.isActive()) {
        stopJob();
        painter_.end();
    }
    dropJob();
}

} // namespace platform
