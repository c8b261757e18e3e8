// The recording surface of tests: it keeps every call and measures with fixed metrics.
// As a recording printer it also runs print jobs, which fail where it was told to.
#include "platform/core/device_context.h"
#include "platform/core/printer_surfaces.h"
#include "platform/core/services.h"
#include "platform/surfaces.h"

namespace platform {
namespace {

// Gives repeatable results from its options alone: one dpi serves both axes, and every character
// has the same width, so 5 characters at charWidth 10 measure 50 whatever the font.
class RecordingSurface : public Surface {
  public:
    explicit RecordingSurface(const RecordingOptions& o) : options_(o) {}
    SurfaceCaps caps() const override {
        return {options_.dpi, options_.dpi, options_.widthPx, options_.heightPx, 0, 0};
    }
    bool records() const override { return true; }
    void record(const GdiCall& call) override { calls.push_back(call); }
    TextBox measure(const RealFont&, std::string_view text) override {
        return {int32_t(text.size()) * options_.charWidth, options_.charHeight, options_.ascent};
    }
    std::vector<GdiCall> calls;

  private:
    RecordingOptions options_;
};

// Adds print jobs to the recording. It holds its own copy of the options, so changing or removing
// the registered printer doesn't affect contexts already created.
class RecordingPrinterSurface final : public RecordingSurface {
  public:
    explicit RecordingPrinterSurface(const RecordingPrinterOptions& o)
        : RecordingSurface(o.surface), printer_(o) {}
    // The call is kept twice when a log is given: in the surface's own list, and in the log
    // outside it, which ClearRecordedCalls leaves alone.
    void record(const GdiCall& call) override {
        RecordingSurface::record(call);
        if (printer_.log) {
            printer_.log->push_back(call);
        }
    }
    SurfaceCaps caps() const override {
        SurfaceCaps c = RecordingSurface::caps();
        c.widthMm = printer_.widthMm;
        c.heightMm = printer_.heightMm;
        return c;
    }
    bool isPrinter() const override { return true; }
    int16_t startDoc(const std::string&, const std::string&) override {
        return printer_.failStartDoc ? SP_ERROR : 1;
    }
    int16_t startPage() override { return 1; }
    int16_t endPage() override {
        // The callback runs before the page is counted and before its result is known.
        if (printer_.onEndPage) {
            printer_.onEndPage();
        }
        ++pagesEnded_;
        // Pages count from 1 over the surface's life, not per job. With failEndPage 2, the first
        // page gives 1 and the second SP_ERROR, which makes EndPage drop the job.
        return pagesEnded_ == printer_.failEndPage ? SP_ERROR : 1;
    }
    int16_t endDoc() override { return 1; }
    std::string jobError() const override { return "The recording printer failed."; }
    RecordedCreation creation;

  private:
    RecordingPrinterOptions printer_;
    int16_t pagesEnded_ = 0;
};

// Finds recording printers as well, since their class derives from RecordingSurface. Other
// contexts give nullptr.
RecordingSurface* FindRecording(HDC hdc) {
    DeviceContext* dc = FindContext(hdc);
    return dc ? dynamic_cast<RecordingSurface*>(dc->surface.get()) : nullptr;
}

} // namespace

HDC CreateRecordingDC(const RecordingOptions& options) {
    return CreateContext(std::make_unique<RecordingSurface>(options));
}

// The list belongs to the surface: the pointer is good only while the context lives, and later
// drawing adds to the same list.
const std::vector<GdiCall>* RecordedCalls(HDC hdc) {
    RecordingSurface* surface = FindRecording(hdc);
    return surface ? &surface->calls : nullptr;
}

void ClearRecordedCalls(HDC hdc) {
    if (RecordingSurface* surface = FindRecording(hdc)) {
        surface->calls.clear();
    }
}

void AddRecordingPrinter(const std::string& device, const RecordingPrinterOptions& options) {
    TheServices().recordingPrinters[device] = options;
}

void RemoveRecordingPrinter(const std::string& device) {
    TheServices().recordingPrinters.erase(device);
}

const RecordedCreation* RecordedPrinterCreation(HDC hdc) {
    DeviceContext* dc = FindContext(hdc);
    auto* surface = dc ? dynamic_cast<RecordingPrinterSurface*>(dc->surface.get()) : nullptr;
    return surface ? &surface->creation : nullptr;
}

std::unique_ptr<Surface> RecordingPrinter(LPCSTR driver, LPCSTR device, LPCSTR port,
                                          const DEVMODE* devMode) {
    auto& printers = TheServices().recordingPrinters;
    auto it = printers.find(device);
    if (it == printers.end()) {
        return nullptr;
    }
    auto surface = std::make_unique<RecordingPrinterSurface>(it->second);
    // Keeps what CreateDC was given, for RecordedPrinterCreation to report. Without a devMode the
    // flag is false and a blank DEVMODE is stored. The device must not be null; CreateDC checks
    // that.
    surface->creation = {driver ? driver : "", device, port ? port : "", devMode != nullptr,
                         devMode ? *devMode : DEVMODE{}};
    return surface;
}

} // namespace platform
