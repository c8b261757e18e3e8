// A surface that draws with a QPainter in device pixels: widgets while they paint,
// images, SVG generators, printer pages. Without a painter it only measures.
#pragma once

#include "platform/core/device_context.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QStaticText>

#include <string>
#include <unordered_map>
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

  private:
    // A text laid out once in a font: a map draws the same labels at every paint, and
    // laying text out costs more than drawing it.
    // Measuring needs only the width; the static text is laid out when a raster painter
    // first draws the run (other engines, such as PDF, take the plain text).
    struct Run {
        QString text;
        int32_t width;
        QStaticText laidOut;
        bool prepared = false;
    };
    struct Realised {
        FontDesc desc;
        int32_t pixelHeight;
        QFont font;
        QFontMetrics metrics;
        qreal exactAscent;
        std::unordered_map<std::string, Run> runs;
    };
    Realised& realise(const RealFont& font);
    // TextOut measures its text and then draws it: the second look-up is the last one.
    Run& run(Realised& font, std::string_view text);
    // The painter's pen and brush change only when a call needs other ones; text is
    // drawn with the pen of its colour.
    void usePen(const RealPen& pen);
    void useBrush(const BrushDesc& brush);

    QPainter* painter_ = nullptr;
    // A few fonts realised lately; a map uses one or two.
    std::vector<Realised> fonts_;
    const Realised* painterFont_ = nullptr;
    Realised* lastFont_ = nullptr;
    std::string lastText_;
    Run* lastRun_ = nullptr;
    const Realised* lastRunFont_ = nullptr;
    RealPen painterPen_{};
    BrushDesc painterBrush_{};
    bool painterPenSet_ = false;
    bool painterBrushSet_ = false;
};

QColor ToQColor(COLORREF color);

} // namespace platform
