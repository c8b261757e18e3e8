/*
 * Turns recorded GDI calls into a flat list of device-pixel steps and replays that list with
 * QPainter. A recording surface takes its metrics from the label font, and FloorSteps converts the
 * recorded calls once, so that DrawFloor can be repeated without converting coordinates. The same
 * font has to go through the whole path, since text boxes, baselines and prepared layouts depend
 * on it.
 */
#include "bench/floor.h"

#include "platform/gdi/font_faces.h"
#include "platform/surfaces.h"
#include "platform/win.h"
#include "printer/label_font.h"

#include <QFontMetrics>

namespace {

QColor Color(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

} // namespace

QFont LabelFontAt(int16_t dpi) {
    platform::FontDesc desc;
    desc.log = lfTemp;
    desc.log.lfHeight = static_cast<int16_t>(lfTemp.lfHeight * 20);
    // 260 twips in whole pixels, rounded: at 96 dpi (24960 + 720) / 1440 gives 17, passed as -17.
    return platform::RealizeFont(desc, -(260 * dpi + 720) / 1440, dpi);
}

platform::RecordingOptions MetricsOf(const QFont& font, int16_t dpi, int32_t widthPx,
                                     int32_t heightPx) {
    QFontMetrics m(font);
    platform::RecordingOptions metrics;
    metrics.dpi = dpi;
    metrics.widthPx = widthPx;
    metrics.heightPx = heightPx;
    metrics.charWidth = m.horizontalAdvance('0');
    metrics.charHeight = m.ascent() + m.descent();
    metrics.ascent = m.ascent();
    return metrics;
}

std::vector<FloorStep> FloorSteps(const std::vector<platform::GdiCall>& calls, const QFont& font,
                                  int16_t dpi, int yOrigin) {
    QFontMetrics m(font);
    // The half is added away from zero because integer division truncates: at 96 dpi 100 twips
    // give 7 and -100 give -7, where adding 720 to both would give -6.
    auto scale = [dpi](int v) { return (v * dpi + (v >= 0 ? 720 : -720)) / 1440; };
    auto device = [&](int16_t x, int16_t y) { return QPoint(scale(x), yOrigin - scale(y)); };
    std::vector<FloorStep> steps;
    QPoint at;
    for (const platform::GdiCall& c : calls) {
        QPoint p = device(c.args[0], c.args[1]);
        switch (c.op) {
        case platform::GdiOp::TextOut: {
            QString text = QString::fromLatin1(c.text.data(), qsizetype(c.text.size()));
            int w = m.horizontalAdvance(text), h = m.ascent() + m.descent();
            // One mask serves each direction, because TA_CENTER contains the bit of TA_RIGHT and
            // TA_BASELINE that of TA_BOTTOM; no bit set means left or top.
            UINT horizontal = c.state.textAlign & TA_CENTER,
                 vertical = c.state.textAlign & TA_BASELINE;
            int left = horizontal == TA_CENTER  ? p.x() - w / 2
                       : horizontal == TA_RIGHT ? p.x() - w
                                                : p.x();
            int top = vertical == TA_BASELINE ? p.y() - m.ascent()
                      : vertical == TA_BOTTOM ? p.y() - h
                                              : p.y();
            steps.push_back({FloorStep::Text, QRect(left, top, w, h),
                             QPoint(left, top + m.ascent()), QPoint(), text, QStaticText(text),
                             QPen(), Color(c.state.textColor)});
            break;
        }
        case platform::GdiOp::MoveTo:
            at = p;
            break;
        case platform::GdiOp::LineTo: {
            // Width 0 is a one-pixel cosmetic pen; the flat cap leaves out the end point, as GDI's
            // LineTo does.
            QPen pen(Color(c.state.pen.color), 0,
                     c.state.pen.style == PS_DOT ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap);
            steps.push_back(
                {FloorStep::Line, QRect(), at, p, QString(), QStaticText(), pen, QColor()});
            at = p;
            break;
        }
        case platform::GdiOp::Rectangle: {
            QPoint q = device(c.args[2], c.args[3]);
            // QRect counts both corners, and an outline covers one pixel more than its width: from
            // x 10 to 20 the width 11 becomes 9, drawn on pixels 10 to 19, without the right edge,
            // as in GDI.
            QRect r = QRect(p, q).normalized();
            steps.push_back({FloorStep::Square,
                             QRect(r.left(), r.top(), r.width() - 2, r.height() - 2), QPoint(),
                             QPoint(), QString(), QStaticText(), QPen(Qt::black, 0), Qt::white});
            break;
        }
        default:
            break;
        }
    }
    for (FloorStep& s : steps) {
        // Plain text keeps a name with markup characters from being read as rich text; preparing
        // here keeps the layout out of the drawing.
        s.laidOut.setTextFormat(Qt::PlainText);
        s.laidOut.prepare(QTransform(), font);
    }
    return steps;
}

void DrawFloor(QPainter& painter, const std::vector<FloorStep>& steps, const QFont& font,
               bool staticText) {
    // Static text is placed by its top, drawText by its baseline. With ascents of 15 and 14.6 the
    // top moves down 0.4, so that both baselines agree.
    const qreal exactAscent = QFontMetricsF(font).ascent();
    const int ascent = QFontMetrics(font).ascent();
    painter.setFont(font);
    painter.setBrush(Qt::white);
    for (const FloorStep& s : steps) {
        switch (s.kind) {
        case FloorStep::Text:
            painter.fillRect(s.box, Qt::white);
            painter.setPen(s.color);
            if (staticText) {
                painter.drawStaticText(QPointF(s.box.left(), s.box.top() + ascent - exactAscent),
                                       s.laidOut);
            } else {
                painter.drawText(s.a, s.text);
            }
            break;
        case FloorStep::Line:
            painter.setPen(s.pen);
            painter.drawLine(s.a, s.b);
            break;
        case FloorStep::Square:
            painter.setPen(s.pen);
            painter.drawRect(s.box);
            break;
        }
    }
}
