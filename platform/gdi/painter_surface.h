// A surface that draws with a QPainter in device pixels: widgets while they paint,
// images, SVG generators, printer pages. Without a painter it only measures.
#pragma once

#include "platform/core/device_context.h"

#include "platform/gdi/realised_font.h"

#include <QPainter>
#include <QPen>

#include <memory>
#include <string>
#include <vector>

namespace platform {

class PainterSurface : public Surface {
  public:
    explicit PainterSurface(QPainter* painter = nullptr) { setPainter(painter); }
    // The painter to draw with from now on (nullptr: measure only).
    void setPainter(QPainter* painter);
    QPainter* painter() const { return painter_; }

    TextBox measure(const RealFont& font, std::string_view text) override;
    void drawText(const RealFont& font, DevicePoint topLeft, const TextBox& box,
                  std::string_view text, COLORREF color, const COLORREF* background) override;
    void drawLine(const RealPen& pen, DevicePoint from, DevicePoint to) override;
    void drawRectangle(const RealPen& pen, const BrushDesc& brush, DeviceRect r) override;
    void drawPolygon(const RealPen& pen, const BrushDesc& brush,
                     const std::vector<DevicePoint>& corners) override;

  protected:
    // The vertical resolution fonts are realised for; a surface whose caps cost more
    // than a look-up gives it straight, since every text measured asks for it.
    virtual int16_t fontDpiY() const { return caps().dpiY; }

  private:
    RealisedFont& realise(const RealFont& font);
    // The painter's pen and brush change only when a call needs other ones; text is
    // drawn with the pen of its colour.
    void usePen(const RealPen& pen);
    void useBrush(const BrushDesc& brush);

    QPainter* painter_ = nullptr;
    // A few fonts used lately; a map uses one or two.
    std::vector<std::shared_ptr<RealisedFont>> fonts_;
    const RealisedFont* painterFont_ = nullptr;
    RealisedFont* lastFont_ = nullptr;
    RealPen painterPen_{};
    BrushDesc painterBrush_{};
    bool painterPenSet_ = false;
    bool painterBrushSet_ = false;
};

QColor ToQColor(COLORREF color);

} // namespace platform
