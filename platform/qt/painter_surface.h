// A surface that draws with a QPainter in device pixels: widgets while they paint,
// images, SVG generators, printer pages. Without a painter it only measures.
#pragma once

#include "platform/core/device_context.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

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

  private:
    struct Realised {
        FontDesc desc;
        int32_t pixelHeight;
        QFont font;
        QFontMetrics metrics;
    };
    Realised& realise(const RealFont& font);
    void usePen(const QPen& pen);

    QPainter* painter_ = nullptr;
    // A few fonts realised lately; a map uses one or two.
    std::vector<Realised> fonts_;
    const Realised* painterFont_ = nullptr;
};

QString AnsiToQString(std::string_view text);
QColor ToQColor(COLORREF color);

} // namespace platform
