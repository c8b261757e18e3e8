// The recording surface of tests: it keeps every call and measures with fixed metrics.
#include "platform/core/device_context.h"
#include "platform/surfaces.h"

namespace platform {
namespace {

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

RecordingSurface* FindRecording(HDC hdc) {
    DeviceContext* dc = FindContext(hdc);
    return dc ? dynamic_cast<RecordingSurface*>(dc->surface.get()) : nullptr;
}

} // namespace

HDC CreateRecordingDC(const RecordingOptions& options) {
    return CreateContext(std::make_unique<RecordingSurface>(options));
}

const std::vector<GdiCall>* RecordedCalls(HDC hdc) {
    RecordingSurface* surface = FindRecording(hdc);
    return surface ? &surface->calls : nullptr;
}

void ClearRecordedCalls(HDC hdc) {
    if (RecordingSurface* surface = FindRecording(hdc)) {
        surface->calls.clear();
    }
}

} // namespace platform
