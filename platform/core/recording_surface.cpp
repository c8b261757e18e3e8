// The recording surface of tests: it keeps every call and measures with fixed metrics.
#include "platform/core/recording_surface.h"

namespace platform {
namespace {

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

} // namespace platform
