// XYMap of 500 placed planets with names, numbers and grid onto a 1920 x 1080 image at
// 96 dpi, and two floors: the same squares, labels, grid lines and values drawn straight
// with QPainter from a list made beforehand, the texts once with drawText (laid out at
// every call) and once as static texts laid out beforehand, as the image surface keeps
// them.
#include "bench/bench_galaxy.h"
#include "model/galaxy.h"
#include "model/galaxy_tables.h"
#include "model/name_placement.h"
#include "platform/null/headless.h"
#include "platform/qt/font_faces.h"
#include "platform/surfaces.h"
#include "platform/win.h"
#include "printer/label_font.h"
#include "view/display_options.h"
#include "view/map_renderer.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int16_t kDpi = 96;
// The map area in twips, 15 a pixel.
constexpr uint32_t kMaxX = kWidth * 1440 / kDpi, kMaxY = kHeight * 1440 / kDpi;

// Zoom 8: the whole default range, 16000 twips a side, fits the image's height.
DISPLAY_OPTIONS Options() {
    DISPLAY_OPTIONS options = DisplayOptions;
    options.iZoom = 8;
    options.xOffset = 1000;
    options.yOffset = 1000;
    return options;
}

void SetUpScreen(HDC hdc) {
    SetMapMode(hdc, MM_TWIPS);
    SetViewportOrg(hdc, 0, kHeight);
}

void BM_XYMap(benchmark::State& state) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    HDC hdc = platform::CreateImageDC(&image, kDpi);
    SetUpScreen(hdc);
    const DISPLAY_OPTIONS options = Options();
    for (auto _ : state) {
        XYMap(hdc, hPlanets, &options, kMaxX, kMaxY);
    }
    DeleteDC(hdc);
}
BENCHMARK(BM_XYMap)->Unit(benchmark::kMillisecond);

// One drawing step of the floor, in device pixels.
struct Step {
    enum Kind { Text, Line, Square } kind;
    QRect box;   // text box or square
    QPoint a, b; // baseline point of a text, or the ends of a line
    QString text;
    QStaticText laidOut;
    QPen pen;
    QColor color;
};

QFont LabelFont() {
    platform::FontDesc desc;
    desc.log = lfTemp;
    desc.log.lfHeight = static_cast<int16_t>(lfTemp.lfHeight * 20);
    return platform::RealizeFont(desc, -(260 * kDpi + 720) / 1440, kDpi);
}

QPoint Device(int16_t x, int16_t y) {
    auto scale = [](int v) { return (v * kDpi + (v >= 0 ? 720 : -720)) / 1440; };
    return QPoint(scale(x), kHeight - scale(y));
}

QColor Color(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The drawing calls XYMap makes, taken from a recording surface whose fixed metrics are
// those of the (monospaced) label font, turned into device steps.
std::vector<Step> FloorSteps(const QFont& font) {
    QFontMetrics m(font);
    platform::RecordingOptions metrics;
    metrics.dpi = kDpi;
    metrics.widthPx = kWidth;
    metrics.heightPx = kHeight;
    metrics.charWidth = m.horizontalAdvance('0');
    metrics.charHeight = m.ascent() + m.descent();
    metrics.ascent = m.ascent();
    HDC hdc = platform::CreateRecordingDC(metrics);
    SetUpScreen(hdc);
    const DISPLAY_OPTIONS options = Options();
    XYMap(hdc, hPlanets, &options, kMaxX, kMaxY);
    std::vector<Step> steps;
    QPoint at;
    for (const platform::GdiCall& c : *platform::RecordedCalls(hdc)) {
        QPoint p = Device(c.args[0], c.args[1]);
        switch (c.op) {
        case platform::GdiOp::TextOut: {
            QString text = QString::fromLatin1(c.text.data(), qsizetype(c.text.size()));
            int w = m.horizontalAdvance(text), h = m.ascent() + m.descent();
            UINT horizontal = c.state.textAlign & TA_CENTER,
                 vertical = c.state.textAlign & TA_BASELINE;
            int left = horizontal == TA_CENTER  ? p.x() - w / 2
                       : horizontal == TA_RIGHT ? p.x() - w
                                                : p.x();
            int top = vertical == TA_BASELINE ? p.y() - m.ascent()
                      : vertical == TA_BOTTOM ? p.y() - h
                                              : p.y();
            steps.push_back({Step::Text, QRect(left, top, w, h), QPoint(left, top + m.ascent()),
                             QPoint(), text, QStaticText(text), QPen(), Color(c.state.textColor)});
            break;
        }
        case platform::GdiOp::MoveTo:
            at = p;
            break;
        case platform::GdiOp::LineTo: {
            QPen pen(Color(c.state.pen.color), 0,
                     c.state.pen.style == PS_DOT ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap);
            steps.push_back({Step::Line, QRect(), at, p, QString(), QStaticText(), pen, QColor()});
            at = p;
            break;
        }
        case platform::GdiOp::Rectangle: {
            QPoint q = Device(c.args[2], c.args[3]);
            QRect r = QRect(p, q).normalized();
            steps.push_back({Step::Square, QRect(r.left(), r.top(), r.width() - 2, r.height() - 2),
                             QPoint(), QPoint(), QString(), QStaticText(), QPen(Qt::black, 0),
                             Qt::white});
            break;
        }
        default:
            break;
        }
    }
    DeleteDC(hdc);
    return steps;
}

void Floor(benchmark::State& state, bool staticText) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QFont font = LabelFont();
    std::vector<Step> steps = FloorSteps(font);
    const qreal exactAscent = QFontMetricsF(font).ascent();
    const int ascent = QFontMetrics(font).ascent();
    for (Step& s : steps) {
        s.laidOut.setTextFormat(Qt::PlainText);
        s.laidOut.prepare(QTransform(), font);
    }
    QPainter painter(&image);
    painter.setFont(font);
    painter.setBrush(Qt::white);
    for (auto _ : state) {
        for (const Step& s : steps) {
            switch (s.kind) {
            case Step::Text:
                painter.fillRect(s.box, Qt::white);
                painter.setPen(s.color);
                if (staticText) {
                    painter.drawStaticText(
                        QPointF(s.box.left(), s.box.top() + ascent - exactAscent), s.laidOut);
                } else {
                    painter.drawText(s.a, s.text);
                }
                break;
            case Step::Line:
                painter.setPen(s.pen);
                painter.drawLine(s.a, s.b);
                break;
            case Step::Square:
                painter.setPen(s.pen);
                painter.drawRect(s.box);
                break;
            }
        }
    }
    state.counters["steps"] = double(steps.size());
}

void BM_FloorDrawText(benchmark::State& state) {
    Floor(state, false);
}
BENCHMARK(BM_FloorDrawText)->Unit(benchmark::kMillisecond);

void BM_FloorStaticText(benchmark::State& state) {
    Floor(state, true);
}
BENCHMARK(BM_FloorStaticText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::HeadlessServices services;
    const GalaxyTables tables;
    MakeBenchGalaxy();
    OrderPlanetNames(hPlanets);
    MakeLabelFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DeleteObject(hfFont);
    return 0;
}
