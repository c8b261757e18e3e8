/*
 * Draws text, lines and rectangles through a QPainter in device pixels, and measures text even
 * when no painter is set. Both measuring and text drawing go through realise, which keeps a small
 * cache of fonts with their metrics. painterFont_ points at the cached font the painter currently
 * holds, so it has to be cleared whenever the painter changes or the cache moves its elements.
 */
#include "platform/qt/painter_surface.h"

#include "platform/codepage.h"
#include "platform/qt/font_faces.h"

namespace platform {

// A single byte in that range, such as 0x80 for the euro sign, sends the whole text through
// AnsiToUnicode; other texts take the direct Latin-1 path.
QString AnsiToQString(std::string_view text) {
    // Windows-1252 equals Latin-1 outside 0x80..0x9F.
    bool latin1 = true;
    for (char c : text) {
        // char may be signed, in which case 0x80 would be negative and fail the range test.
        unsigned char b = static_cast<unsigned char>(c);
        latin1 = latin1 && !(b >= 0x80 && b < 0xA0);
    }
    if (latin1) {
        return QString::fromLatin1(text.data(), qsizetype(text.size()));
    }
    std::u32string u = AnsiToUnicode(text);
    return QString::fromUcs4(u.data(), qsizetype(u.size()));
}

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

void PainterSurface::setPainter(QPainter* painter) {
    painter_ = painter;
    // A different painter brings its own font, so the next drawText must set one again.
    painterFont_ = nullptr;
    if (painter_) {
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
}

// The reference holds only until the next call, which may erase or reallocate. At eight fonts the
// one added first goes, however recently it was used, since a hit does not reorder the list.
PainterSurface::Realised& PainterSurface::realise(const RealFont& font) {
    for (Realised& r : fonts_) {
        if (r.pixelHeight == font.pixelHeight && r.desc == *font.desc) {
            return r;
        }
    }
    if (fonts_.size() >= 8) {
        // Erasing the front shifts the rest down, so the old pointer could match a different font.
        painterFont_ = nullptr;
        fonts_.erase(fonts_.begin());
    }
    QFont q = RealizeFont(*font.desc, font.pixelHeight, caps().dpiY);
    fonts_.push_back({*font.desc, font.pixelHeight, q, QFontMetrics(q)});
    painterFont_ = nullptr; // the vector may have moved
    return fonts_.back();
}

// The height leaves out line spacing: ascent 12 and descent 3 give 15.
TextBox PainterSurface::measure(const RealFont& font, std::string_view text) {
    const QFontMetrics& m = realise(font).metrics;
    return {m.horizontalAdvance(AnsiToQString(text)), m.ascent() + m.descent(), m.ascent()};
}

void PainterSurface::usePen(const QPen& pen) {
    if (painter_->pen() != pen) {
        painter_->setPen(pen);
    }
}

// p is the top left corner, while Qt places text by its baseline: with p.y 100 and an ascent of
// 12, the text is drawn at 112.
void PainterSurface::drawText(const RealFont& font, DevicePoint p, const TextBox& box,
                              std::string_view text, COLORREF color,
                              const COLORREF* background) {
    if (!painter_) {
        return;
    }
    const Realised& r = realise(font);
    if (background) {
        painter_->fillRect(QRect(p.x, p.y, box.width, box.height), ToQColor(*background));
    }
    if (painterFont_ != &r) {
        painter_->setFont(r.font);
        painterFont_ = &r;
    }
    usePen(QPen(ToQColor(color)));
    painter_->drawText(QPoint(p.x, p.y + box.ascent), AnsiToQString(text));
}

namespace {

QPen ToQPen(const RealPen& pen) {
    if (pen.style == PS_NULL) {
        return QPen(Qt::NoPen);
    }
    Qt::PenStyle style = pen.style == PS_DOT       ? Qt::DotLine
                         : pen.style == PS_DASH    ? Qt::DashLine
                         : pen.style == PS_DASHDOT ? Qt::DashDotLine
                         : pen.style == PS_DASHDOTDOT ? Qt::DashDotDotLine
                                                      : Qt::SolidLine;
    // Flat caps leave the end point of a line undrawn.
    QPen q(QBrush(ToQColor(pen.color)), pen.width <= 1 ? 0 : pen.width, style, Qt::FlatCap,
           Qt::MiterJoin);
    // A cosmetic pen stays one pixel wide under any painter scaling; wider pens scale.
    q.setCosmetic(pen.width <= 1);
    return q;
}

} // namespace

void PainterSurface::drawLine(const RealPen& pen, DevicePoint from, DevicePoint to) {
    if (!painter_) {
        return;
    }
    usePen(ToQPen(pen));
    painter_->drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

// With left 10 and right 20 the QRect is 9 wide; a one-pixel outline covers 10 to 19, and without
// a pen the fill covers 10 to 18.
void PainterSurface::drawRectangle(const RealPen& pen, const BrushDesc& brush, DeviceRect r) {
    if (!painter_) {
        return;
    }
    QPen q = ToQPen(pen);
    usePen(q);
    painter_->setBrush(brush.style == kBrushNull ? QBrush(Qt::NoBrush)
                                                 : QBrush(ToQColor(brush.color)));
    // An outlined QRect covers one pixel more than its size; the figure ends one pixel
    // before its right and bottom coordinates.
    painter_->drawRect(QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
}

} // namespace platform
