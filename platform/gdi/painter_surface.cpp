/*
 * Turns device-pixel drawing calls into QPainter calls and measures text with the same realised
 * fonts, so that a box measured first fits the text drawn later. Measuring works without a
 * painter; the drawing methods then return at once. The surface remembers the font, pen and brush
 * it last gave the painter and sends only changes, which is right only while nobody else alters
 * them; setPainter forgets all three. Text and outlines share the one remembered pen.
 */
#include "platform/gdi/painter_surface.h"

#include <QPaintEngine>

namespace platform {

QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

namespace {

// Widths 0 and 1 both become a cosmetic pen, one pixel wide whatever the painter's transform; a
// width of 3 stays 3 and scales with it.
QPen ToQPen(const RealPen& pen) {
    if (pen.style == PS_NULL) {
        return QPen(Qt::NoPen);
    }
    Qt::PenStyle style = pen.style == PS_DOT          ? Qt::DotLine
                         : pen.style == PS_DASH       ? Qt::DashLine
                         : pen.style == PS_DASHDOT    ? Qt::DashDotLine
                         : pen.style == PS_DASHDOTDOT ? Qt::DashDotDotLine
                                                      : Qt::SolidLine;
    // Flat caps leave the end point of a line undrawn.
    QPen q(QBrush(ToQColor(pen.color)), pen.width <= 1 ? 0 : pen.width, style, Qt::FlatCap,
           Qt::MiterJoin);
    q.setCosmetic(pen.width <= 1);
    return q;
}

bool SamePen(const RealPen& a, const RealPen& b) {
    return a.style == b.style && a.width == b.width && a.color == b.color;
}

} // namespace

// Forgetting the remembered state matters even when the same painter comes back reset: a pen equal
// to the remembered one would be skipped and the painter would draw with its default.
void PainterSurface::setPainter(QPainter* painter) {
    painter_ = painter;
    painterFont_ = nullptr;
    painterPenSet_ = false;
    painterBrushSet_ = false;
    if (painter_) {
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
}

// Tries the font used last, then the surface's own few, and only then the process-wide Realise.
// The shared_ptr in fonts_ keeps the result alive until it is dropped here.
RealisedFont& PainterSurface::realise(const RealFont& font) {
    const int16_t dpiY = fontDpiY();
    auto same = [&](const RealisedFont& r) {
        return r.pixelHeight == font.pixelHeight && r.dpiY == dpiY && r.desc == *font.desc;
    };
    if (lastFont_ && same(*lastFont_)) {
        return *lastFont_;
    }
    for (const auto& r : fonts_) {
        if (same(*r)) {
            lastFont_ = r.get();
            return *r;
        }
    }
    // At eight fonts the one added first goes, however lately it was used. Its address may be
    // given to a later font, so painterFont_ is cleared, or drawText would take that font for the
    // one already set. lastFont_ is set again below in any case.
    if (fonts_.size() >= 8) {
        if (painterFont_ == fonts_.front().get()) {
            painterFont_ = nullptr;
        }
        fonts_.erase(fonts_.begin());
    }
    fonts_.push_back(Realise(*font.desc, font.pixelHeight, dpiY));
    lastFont_ = fonts_.back().get();
    return *lastFont_;
}

TextBox PainterSurface::measure(const RealFont& font, std::string_view text) {
    RealisedFont& r = realise(font);
    return {r.run(text).width, r.ascent + r.descent, r.ascent};
}

void PainterSurface::usePen(const RealPen& pen) {
    // The flag is needed because the zeroed painterPen_ could equal a real pen that the painter
    // was never given.
    if (!painterPenSet_ || !SamePen(pen, painterPen_)) {
        painter_->setPen(ToQPen(pen));
        painterPen_ = pen;
        painterPenSet_ = true;
    }
}

void PainterSurface::useBrush(const BrushDesc& brush) {
    if (!painterBrushSet_ || !(brush == painterBrush_)) {
        painter_->setBrush(brush.style == kBrushNull ? QBrush(Qt::NoBrush)
                                                     : QBrush(ToQColor(brush.color)));
        painterBrush_ = brush;
        painterBrushSet_ = true;
    }
}

void PainterSurface::drawText(const RealFont& font, DevicePoint p, const TextBox& box,
                              std::string_view text, COLORREF color, const COLORREF* background) {
    if (!painter_) {
        return;
    }
    RealisedFont& r = realise(font);
    RealisedFont::Run& laidOut = r.run(text);
    if (background) {
        painter_->fillRect(QRect(p.x, p.y, box.width, box.height), ToQColor(*background));
    }
    if (painterFont_ != &r) {
        painter_->setFont(r.font);
        painterFont_ = &r;
    }
    usePen({PS_SOLID, 0, color});
    // Other engines, such as PDF, take the plain text.
    if (painter_->paintEngine()->type() == QPaintEngine::Raster && ++laidOut.drawn >= 2) {
        // The count reads 2 only at the second raster draw, so the layout is made once; later
        // draws raise it to 3 and set it back to 2, which also keeps it from overflowing.
        if (laidOut.drawn == 2) {
            laidOut.laidOut.setText(laidOut.text);
            laidOut.laidOut.setTextFormat(Qt::PlainText);
            laidOut.laidOut.prepare(QTransform(), r.font);
        }
        // A static text hangs from its top at the font's exact ascent; the box's
        // baseline lies at the rounded one.
        painter_->drawStaticText(QPointF(p.x, p.y + box.ascent - r.exactAscent), laidOut.laidOut);
        laidOut.drawn = 2;
    } else {
        painter_->drawText(QPoint(p.x, p.y + box.ascent), laidOut.text);
    }
}

void PainterSurface::drawLine(const RealPen& pen, DevicePoint from, DevicePoint to) {
    if (!painter_) {
        return;
    }
    usePen(pen);
    painter_->drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

// With left 10 and right 20 the QRect is 9 wide: a one-pixel outline covers columns 10 to 19, a
// fill without outline 10 to 18.
void PainterSurface::drawRectangle(const RealPen& pen, const BrushDesc& brush, DeviceRect r) {
    if (!painter_) {
        return;
    }
    usePen(pen);
    useBrush(brush);
    // An outlined QRect covers one pixel more than its size; the figure ends one pixel
    // before its right and bottom coordinates.
    painter_->drawRect(QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
}

void PainterSurface::drawPolygon(const RealPen& pen, const BrushDesc& brush,
                                 const std::vector<DevicePoint>& corners) {
    if (!painter_) {
        return;
    }
    usePen(pen);
    useBrush(brush);
    QPolygon polygon;
    for (DevicePoint p : corners) {
        polygon << QPoint(p.x, p.y);
    }
    painter_->drawPolygon(polygon);
}

} // namespace platform
