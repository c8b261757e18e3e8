// The SVG surface: what another reader makes of the document (rsvg-convert, from
// librsvg2-bin) matches the image surface's pixels, and each item carries no more than
// its style's class and its coordinates.
#include "platform/gdi/surfaces.h"
#include "platform/win.h"

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 240, kHeight = 160;

struct Label {
    int x, y;
    const char* text;
};
const Label kLabels[] = {{20, 20, "Tavrin/12"}, {120, 70, "Oskel Deep/307"}, {30, 120, "Mirr/4"}};

// A small map: a dotted grid, marks outlined and filled, a ship's triangle, a heavy line
// and labels on opaque boxes.
void DrawMap(HDC hdc) {
    HBRUSH white = CreateSolidBrush(0xFFFFFF);
    HBRUSH red = CreateSolidBrush(0x0000FF);
    HPEN none = CreatePen(PS_NULL, 0, 0);
    HPEN dots = CreatePen(PS_DOT, 0, 0x800000);
    HPEN black = CreatePen(PS_SOLID, 0, 0);
    HPEN heavy = CreatePen(PS_SOLID, 3, 0x008000);
    SelectObject(hdc, none);
    SelectObject(hdc, white);
    Rectangle(hdc, 0, 0, kWidth + 1, kHeight + 1);
    SelectObject(hdc, dots);
    for (int v = 10; v < kWidth; v += 50) {
        MoveTo(hdc, v, 0);
        LineTo(hdc, v, kHeight);
    }
    for (int v = 15; v < kHeight; v += 50) {
        MoveTo(hdc, 0, v);
        LineTo(hdc, kWidth, v);
    }
    SelectObject(hdc, black);
    for (int i = 0; i < 12; ++i) {
        Rectangle(hdc, 8 + 19 * i, 140 - 7 * i, 11 + 19 * i, 143 - 7 * i);
    }
    SelectObject(hdc, red);
    POINTL ship[] = {{200, 20}, {220, 40}, {185, 45}};
    Polygon(hdc, ship, 3);
    SelectObject(hdc, heavy);
    MoveTo(hdc, 150, 130);
    LineTo(hdc, 230, 130);
    LOGFONT log{};
    log.lfHeight = -17;
    log.lfWeight = 500;
    std::strcpy(log.lfFaceName, "Courier");
    HFONT font = CreateFontIndirect(&log);
    SelectObject(hdc, font);
    SetBkMode(hdc, OPAQUE);
    SetBkColor(hdc, 0xFFFFFF);
    for (const Label& label : kLabels) {
        TextOut(hdc, label.x, label.y, label.text, int16_t(std::strlen(label.text)));
    }
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    SelectObject(hdc, GetStockObject(WHITE_BRUSH));
    for (HGDIOBJ object : {HGDIOBJ(white), HGDIOBJ(red), HGDIOBJ(none), HGDIOBJ(dots),
                           HGDIOBJ(black), HGDIOBJ(heavy), HGDIOBJ(font)}) {
        DeleteObject(object);
    }
}

std::string Svg(const std::function<void(HDC)>& draw, const std::string& title = "") {
    QByteArray bytes;
    HDC hdc = platform::CreateSvgDC({kWidth, kHeight, 96, title}, &bytes);
    EXPECT_NE(hdc, 0);
    draw(hdc);
    DeleteDC(hdc);
    return bytes.toStdString();
}

QImage Png() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    HDC hdc = platform::CreateImageDC(&image, 96);
    DrawMap(hdc);
    DeleteDC(hdc);
    return image;
}

// What rsvg-convert draws of the document, on white; a null image when it fails.
QImage Rasterise(const std::string& svg) {
    QTemporaryDir dir;
    const QString in = dir.filePath("map.svg"), out = dir.filePath("map.png");
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) || file.write(svg.data(), qint64(svg.size())) < 0) {
        return {};
    }
    file.close();
    QProcess rsvg;
    rsvg.start("rsvg-convert", {"-w", QString::number(kWidth), "-h", QString::number(kHeight), "-b",
                                "white", "-o", out, in});
    if (!rsvg.waitForFinished(30000) || rsvg.exitCode() != 0) {
        ADD_FAILURE() << rsvg.readAllStandardError().toStdString();
        return {};
    }
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

bool Dark(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
           qGray(image.pixel(x, y)) < 160;
}

bool InAnyLabelBox(int x, int y) {
    for (const Label& label : kLabels) {
        if (x >= label.x - 2 && x < label.x + 160 && y >= label.y - 2 && y < label.y + 26) {
            return true;
        }
    }
    return false;
}

// The dark pixels of `a` outside the labels that have no dark pixel of `b` within
// `reach` pixels.
int Unmatched(const QImage& a, const QImage& b, int reach) {
    int unmatched = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!Dark(a, x, y) || InAnyLabelBox(x, y)) {
                continue;
            }
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy) {
                for (int dx = -reach; dx <= reach && !found; ++dx) {
                    found = Dark(b, x + dx, y + dy);
                }
            }
            unmatched += !found;
        }
    }
    return unmatched;
}

// The bounding box of the ink inside one label's box.
QRect LabelInk(const QImage& image, const Label& label) {
    QRect box;
    for (int y = label.y; y < label.y + 24 && y < image.height(); ++y) {
        for (int x = label.x; x < label.x + 158 && x < image.width(); ++x) {
            if (Dark(image, x, y)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

class SvgSurface : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("rsvg-convert").isEmpty()) {
            GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
        }
    }
};

TEST_F(SvgSurface, AnotherReaderDrawsTheMarksWhereTheImageHasThem) {
    const QImage png = Png();
    const QImage svg = Rasterise(Svg(DrawMap));
    ASSERT_FALSE(svg.isNull());
    ASSERT_EQ(svg.size(), png.size());
    int dark = 0;
    for (int y = 0; y < png.height(); ++y) {
        for (int x = 0; x < png.width(); ++x) {
            dark += Dark(png, x, y) && !InAnyLabelBox(x, y);
        }
    }
    ASSERT_GT(dark, 300);
    // Grid dots, marks, the triangle and the heavy line: each within a pixel, both ways.
    EXPECT_EQ(Unmatched(png, svg, 1), 0);
    EXPECT_EQ(Unmatched(svg, png, 1), 0);
    // Most of them on the very same pixels.
    EXPECT_LT(Unmatched(png, svg, 0), dark / 10);
    for (const Label& label : kLabels) {
        QRect a = LabelInk(png, label), b = LabelInk(svg, label);
        ASSERT_FALSE(a.isEmpty()) << label.text;
        ASSERT_FALSE(b.isEmpty()) << label.text;
        EXPECT_NEAR(a.left(), b.left(), 2) << label.text;
        EXPECT_NEAR(a.right(), b.right(), 2) << label.text;
        EXPECT_NEAR(a.top(), b.top(), 2) << label.text;
        EXPECT_NEAR(a.bottom(), b.bottom(), 2) << label.text;
    }
}

// Items that look alike share one class of the style sheet; an item is its class and
// its coordinates.
TEST(SvgDocument, OneStylePerKindOfItem) {
    const std::string svg = Svg([](HDC hdc) {
        HPEN black = CreatePen(PS_SOLID, 0, 0);
        SelectObject(hdc, black);
        for (int i = 0; i < 100; ++i) {
            Rectangle(hdc, i, i, i + 3, i + 3);
            TextOut(hdc, i, 2 * i, "Pell/9", 6);
        }
        SelectObject(hdc, GetStockObject(BLACK_PEN));
        DeleteObject(black);
    });
    const std::string style =
        svg.substr(svg.find("<style>"), svg.find("</style>") - svg.find("<style>"));
    std::ptrdiff_t classes = std::count(style.begin(), style.end(), '{');
    EXPECT_EQ(classes, 3) << style; // the marks, the labels' boxes, the labels
    EXPECT_NE(svg.find("<path class=\"a\" d=\"M0.5 0.5h2v2h-2z\"/>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<path class=\"a\" d=\"M99.5 99.5h2v2h-2z\"/>"), std::string::npos);
    const std::string body = svg.substr(svg.find("</style>"));
    EXPECT_LT(body.size(), 100u * 160) << body.substr(0, 400);
}

TEST(SvgDocument, TextAndTitleAreEscapedUtf8) {
    const std::string svg =
        Svg([](HDC hdc) { TextOut(hdc, 5, 5, "Fen & <Dor> \x80\x93x\x94", 16); },
            "Keth \"Nine\" & more");
    EXPECT_NE(svg.find(">Fen &amp; &lt;Dor&gt; \u20ac\u201cx\u201d</text>"), std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<title>Keth &quot;Nine&quot; &amp; more</title>"), std::string::npos);
    EXPECT_NE(svg.find("viewBox=\"0 0 240 160\""), std::string::npos);
    EXPECT_NE(svg.find("width=\"63.5mm\" height=\"42.33mm\""), std::string::npos);
}

// XML has no place for the controls below a space but tab, line feed and carriage return,
// not even as references: a name that holds one is drawn with a space there, as the image
// surface draws it, so that every reader still takes the document.
TEST(SvgDocument, ControlCharactersInTextLeaveTheDocumentWellFormed) {
    const std::string svg =
        Svg([](HDC hdc) { TextOut(hdc, 5, 5, "Bell\x07\x1b[1m/3", 11); }, "Old\x01Rim");
    QXmlStreamReader reader(QByteArray::fromStdString(svg));
    while (!reader.atEnd()) {
        reader.readNext();
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString() << "\n" << svg;
    EXPECT_NE(svg.find(">Bell  [1m/3</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<title>Old Rim</title>"), std::string::npos);
}

} // namespace
