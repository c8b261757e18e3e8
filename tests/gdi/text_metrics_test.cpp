// Fonts and their metrics are realised once for the process and shared by every context:
// what one context measured must hold for the next, and a text drawn for the first time
// must put the same pixels as one drawn again from its kept layout.
#include "platform/gdi/surfaces.h"
#include "platform/win.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

HFONT MakeFont(const char* face, int16_t height, int16_t weight = 400, bool italic = false) {
    LOGFONT log{};
    log.lfHeight = height;
    log.lfWeight = weight;
    log.lfItalic = italic ? 1 : 0;
    std::strcpy(log.lfFaceName, face);
    return CreateFontIndirect(&log);
}

// The texts, each drawn in turn down a fresh image on a context of its own.
QImage Draw(HFONT font, const std::vector<std::string>& texts) {
    QImage image(320, 40 * int(texts.size()), QImage::Format_RGB32);
    image.fill(Qt::white);
    HDC hdc = platform::CreateImageDC(&image, 96);
    HGDIOBJ old = SelectObject(hdc, font);
    int y = 4;
    for (const std::string& text : texts) {
        TextOut(hdc, 3, y, text.c_str(), int16_t(text.size()));
        y += 40;
    }
    SelectObject(hdc, old);
    DeleteDC(hdc);
    return image;
}

TEST(TextMetrics, FirstAndLaterDrawingsOfATextArePixelEqual) {
    struct Case {
        const char* face;
        int16_t height;
        int16_t weight;
        bool italic;
    };
    const std::vector<std::string> texts = {"Vormelin Reach/17", "1500", "Ky\x80zar \x93Tor\x94",
                                            "Wij Qq gg"};
    for (Case k : {Case{"Courier", -17, 500, false}, Case{"Arial", -13, 400, false},
                   Case{"Times New Roman", -24, 700, true}, Case{"Arial", 30, 400, false}}) {
        HFONT font = MakeFont(k.face, k.height, k.weight, k.italic);
        QImage first = Draw(font, texts);
        QImage second = Draw(font, texts);
        QImage third = Draw(font, texts);
        EXPECT_EQ(first, second) << k.face << " " << k.height;
        EXPECT_EQ(first, third) << k.face << " " << k.height;
        // Each text drawn twice on one context: the second from its layout.
        std::vector<std::string> twice = texts;
        twice.insert(twice.end(), texts.begin(), texts.end());
        QImage both = Draw(font, twice);
        EXPECT_EQ(both.copy(0, 0, 320, first.height()),
                  both.copy(0, first.height(), 320, first.height()))
            << k.face << " " << k.height;
        DeleteObject(font);
    }
}

// The default height belongs to the resolution: a font kept for one device must not be
// the one another device measures with.
TEST(TextMetrics, KeptPerResolution) {
    HFONT font = MakeFont("Courier", 0);
    std::vector<int> widths;
    for (int16_t dpi : {96, 192, 96}) {
        HDC hdc = platform::CreateNullDC(dpi, dpi, 1000, 1000);
        SelectObject(hdc, font);
        widths.push_back(LOWORD(GetTextExtent(hdc, "MMMMMMMMMM", 10)));
        SelectObject(hdc, GetStockObject(SYSTEM_FONT));
        DeleteDC(hdc);
    }
    EXPECT_NEAR(widths[1], 2 * widths[0], widths[0] * 0.1);
    EXPECT_EQ(widths[2], widths[0]);
    DeleteObject(font);
}

// Widths kept per text and font: the same text in two fonts, and texts that differ only
// past a shared start, each measure as their own.
TEST(TextMetrics, EachTextAndFontMeasuresAsItsOwn) {
    HFONT narrow = MakeFont("Arial", -12);
    HFONT wide = MakeFont("Arial", -24);
    HDC hdc = platform::CreateNullDC(96, 96, 1000, 1000);
    SelectObject(hdc, narrow);
    int a = LOWORD(GetTextExtent(hdc, "Sennar", 6));
    int ab = LOWORD(GetTextExtent(hdc, "Sennar Gate", 11));
    SelectObject(hdc, wide);
    int b = LOWORD(GetTextExtent(hdc, "Sennar", 6));
    SelectObject(hdc, narrow);
    EXPECT_EQ(LOWORD(GetTextExtent(hdc, "Sennar", 6)), a);
    EXPECT_GT(ab, a);
    EXPECT_NEAR(b, 2 * a, a * 0.15);
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    DeleteDC(hdc);
    DeleteObject(narrow);
    DeleteObject(wide);
}

// The widths kept per font outgrow their table and start again after some thousands of
// texts: every text, old or new, asked for once or twice in a row, keeps its own width.
TEST(TextMetrics, WidthsHoldWhileTheirTableGrowsAndStartsAgain) {
    HFONT font = MakeFont("Arial", -15);
    HDC hdc = platform::CreateNullDC(96, 96, 1000, 1000);
    SelectObject(hdc, font);
    auto width = [&](const std::string& text) {
        return LOWORD(GetTextExtent(hdc, text.c_str(), int16_t(text.size())));
    };
    const int wide = width("WWWWWWWW"), narrow = width("i");
    ASSERT_GT(wide, narrow);
    for (int i = 0; i < 5000; ++i) {
        // A new text each time (the table grows, and once starts again), then the same
        // text again, then a text asked for at the start.
        const std::string text = std::to_string(i) + (i % 2 ? "WWWWWWWW" : "i");
        const int first = width(text);
        ASSERT_EQ(width(text), first) << text;
        ASSERT_GT(first, i % 2 ? wide : narrow) << text;
        ASSERT_EQ(width(i % 2 ? "i" : "WWWWWWWW"), i % 2 ? narrow : wide) << text;
    }
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    DeleteDC(hdc);
    DeleteObject(font);
}

// A printer context keeps the extents it measured: after its font or its mapping changed
// it measures as a fresh printer context in the same font and mapping does.
TEST(TextMetrics, APrinterMeasuresAnewWhenItsFontOrMappingChanges) {
    QTemporaryDir dir;
    auto printer = [&] {
        return platform::CreatePdfPrinterDC({}, dir.filePath("extents.pdf").toStdString());
    };
    HFONT small = MakeFont("Courier", -13), large = MakeFont("Courier", -26);
    struct Step {
        HFONT font;
        int16_t mapMode;
        int16_t windowExt, viewportExt; // of MM_ANISOTROPIC
    };
    const Step steps[] = {{small, MM_TEXT, 0, 0},
                          {large, MM_TEXT, 0, 0},
                          {small, MM_TEXT, 0, 0},
                          {small, MM_TWIPS, 0, 0},
                          {large, MM_TWIPS, 0, 0},
                          {large, MM_ANISOTROPIC, 1000, 2000},
                          {large, MM_ANISOTROPIC, 1000, 500},
                          {large, MM_ANISOTROPIC, 2000, 500},
                          {small, MM_TEXT, 0, 0}};
    auto set = [](HDC hdc, const Step& k) {
        SelectObject(hdc, k.font);
        SetMapMode(hdc, k.mapMode);
        if (k.mapMode == MM_ANISOTROPIC) {
            SetWindowExt(hdc, k.windowExt, k.windowExt);
            SetViewportExt(hdc, k.viewportExt, k.viewportExt);
        }
    };
    HDC kept = printer();
    for (const Step& k : steps) {
        set(kept, k);
        HDC fresh = printer();
        set(fresh, k);
        for (const char* text : {"100", "2500", "Vormelin Reach"}) {
            const auto n = int16_t(std::strlen(text));
            EXPECT_EQ(GetTextExtent(kept, text, n), GetTextExtent(fresh, text, n))
                << text << " mode " << k.mapMode << " extents " << k.windowExt << " "
                << k.viewportExt;
        }
        SelectObject(fresh, GetStockObject(SYSTEM_FONT));
        DeleteDC(fresh);
    }
    SelectObject(kept, GetStockObject(SYSTEM_FONT));
    DeleteDC(kept);
    DeleteObject(small);
    DeleteObject(large);
}

} // namespace
