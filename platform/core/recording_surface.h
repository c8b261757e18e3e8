// The surface of CreateRecordingDC, which keeps every call and measures with fixed
// metrics; test backends build recording printers on it.
#pragma once

#include "platform/core/device_context.h"
#include "platform/surfaces.h"

#include <vector>

namespace platform {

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

} // namespace platform
