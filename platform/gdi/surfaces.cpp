// Contexts over images, open painters and nothing at all.
#include "platform/gdi/surfaces.h"

#include "platform/gdi/painter_surface.h"
#include "platform/qt/qt_backend.h"

#include <QImage>

#include <cmath>

namespace platform {
namespace {

// Caps fixed at creation: the device does not change size under the context.
class FixedSurface : public PainterSurface {
  public:
    explicit FixedSurface(const SurfaceCaps& caps) : caps_(caps) {}
    SurfaceCaps caps() const override { return caps_; }

  private:
    SurfaceCaps caps_;
};

// Owns a painter open on its device for the context's lifetime.
class OwnPainterSurface : public FixedSurface {
  public:
    // The base is built before own_, so it starts without a painter and gets this one only in the
    // body.
    OwnPainterSurface(QPaintDevice* device, const SurfaceCaps& caps)
        : FixedSurface(caps), own_(device) {
        setPainter(&own_);
    }
    // The base outlives own_, so its pointer is cleared before the painter ends; ending it here
    // finishes the drawing on the device.
    ~OwnPainterSurface() override {
        setPainter(nullptr);
        own_.end();
    }

  private:
    QPainter own_;
};

int16_t DpiOf(int dotsPerMeter) {
    return int16_t(std::lround(dotsPerMeter * 0.0254));
}

} // namespace

std::unique_ptr<Surface> MakePainterMeasuringSurface(const SurfaceCaps& caps) {
    return std::make_unique<FixedSurface>(caps);
}

std::unique_ptr<Surface> backend::MeasuringSurface(const SurfaceCaps& caps) {
    return MakePainterMeasuringSurface(caps);
}

// Without a positive dpi each axis takes its own stored resolution, so the two may differ; one
// that rounds to 0 makes the call fail.
HDC CreateImageDC(QImage* image, int16_t dpi) {
    if (!image || image->isNull()) {
        return 0;
    }
    int16_t dx = dpi > 0 ? dpi : DpiOf(image->dotsPerMeterX());
    int16_t dy = dpi > 0 ? dpi : DpiOf(image->dotsPerMeterY());
    if (dx <= 0 || dy <= 0) {
        return 0;
    }
    SurfaceCaps caps{dx, dy, image->width(), image->height(), 0, 0};
    return CreateContext(std::make_unique<OwnPainterSurface>(image, caps));
}

HDC CreatePainterDC(QPainter* painter, int16_t dpiX, int16_t dpiY, int32_t widthPx,
                    int32_t heightPx, int32_t widthMm, int32_t heightMm) {
    if (!painter || dpiX <= 0 || dpiY <= 0) {
        return 0;
    }
    // A FixedSurface only borrows the painter, so deleting the context leaves it open for the
    // caller, unlike the OwnPainterSurface of CreateImageDC.
    auto surface = std::make_unique<FixedSurface>(
        SurfaceCaps{dpiX, dpiY, widthPx, heightPx, widthMm, heightMm});
    surface->setPainter(painter);
    return CreateContext(std::move(surface));
}

HDC CreateNullDC(int16_t dpiX, int16_t dpiY, int32_t widthPx, int32_t heightPx) {
    if (dpiX <= 0 || dpiY <= 0) {
        return 0;
    }
    // No painter is ever set on this surface, so its drawing methods return early while measuring
    // works in full.
    return CreateContext(backend::MeasuringSurface({dpiX, dpiY, widthPx, heightPx, 0, 0}));
}

} // namespace platform
