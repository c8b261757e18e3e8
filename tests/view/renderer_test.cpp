// XYMap against the recording surface: 100 twips a character, 200 twips a line.
#include "map_fixture.h"

#include "printer/label_font.h"
#include "printer/printer_dc.h"
#include "view/map_renderer.h"

#include <algorithm>
#include <set>

namespace {

using platform::GdiOp;

class Renderer : public MapTest {
  protected:
    void SetUp() override {
        MapTest::SetUp();
        options.bGrid = 0;
    }
    void TearDown() override {
        xSheet = ySheet = 0;
        MapTest::TearDown();
    }
    // The texts written with the given alignment.
    std::vector<std::string> Texts(UINT align) const {
        std::vector<std::string> texts;
        for (const platform::GdiCall& call : Calls()) {
            if (call.op == GdiOp::TextOut && call.state.textAlign == align) {
                texts.push_back(call.text);
            }
        }
        return texts;
    }
    static std::vector<std::string> Numbers(int from, int step, int to) {
        std::vector<std::string> numbers;
        for (int v = from; v <= to; v += step) {
            numbers.push_back(std::to_string(v));
        }
        return numbers;
    }
};

TEST_F(Renderer, LabelIsNameSlashNumberAsTheFlagsSay) {
    struct Case {
        int16_t bNames, bIDs;
        std::vector<std::string> calls;
    };
    for (const Case& k :
         {Case{1, 1, {"SetTextAlign 6", "TextOut 25 25 \"Ith/12\"", "Rectangle 5 5 45 45"}},
          Case{1, 0, {"SetTextAlign 6", "TextOut 25 25 \"Ith\"", "Rectangle 5 5 45 45"}},
          Case{0, 1, {"SetTextAlign 6", "TextOut 25 25 \"12\"", "Rectangle 5 5 45 45"}},
          Case{0, 0, {"Rectangle 5 5 45 45"}}}) {
        Place(12, "Ith", 1001, 1001, TA_CENTER | TA_TOP);
        options.bNames = k.bNames;
        options.bIDs = k.bIDs;
        std::vector<std::string> drawn = Draw(10000, 8000);
        // Set-up: the label colour; the end: the caption.
        ASSERT_EQ(drawn.size(), k.calls.size() + 3) << k.bNames << k.bIDs;
        EXPECT_EQ(drawn.front(), "SetTextColor 0x000000");
        EXPECT_EQ(std::vector<std::string>(drawn.begin() + 1, drawn.end() - 2), k.calls)
            << k.bNames << k.bIDs;
        EXPECT_EQ(drawn[drawn.size() - 2], "SetTextAlign 0");
        EXPECT_EQ(drawn.back(), "TextOut 0 -180 \"\"");
    }
}

TEST_F(Renderer, UnnamedPlanetGetsOnlyItsSquare) {
    Place(7, "", 1100, 1200, TA_LEFT | TA_BOTTOM);
    options.bIDs = 0;
    EXPECT_EQ(Draw(10000, 8000, {GdiOp::TextOut, GdiOp::Rectangle}),
              (std::vector<std::string>{"Rectangle 2480 4980 2520 5020", "TextOut 0 -180 \"\""}));
}

TEST_F(Renderer, RemovedPlanetDrawsNothing) {
    Place(3, "Orsk", 1100, 1100);
    Remove(3);
    EXPECT_EQ(Draw(10000, 8000, {GdiOp::TextOut, GdiOp::Rectangle}),
              (std::vector<std::string>{"TextOut 0 -180 \"\""}));
}

// Zoom 25, offsets 1000: the left and bottom edges are out, the right and top edges in.
TEST_F(Renderer, PlanetsOnTheEdgesOfTheMapArea) {
    Place(1, "Left", 1000, 1200);   // Lx 0
    Place(2, "Right", 1400, 1200);  // Lx 10000 = W
    Place(3, "Beyond", 1401, 1200); // Lx 10025
    Place(4, "Bottom", 1200, 1000); // Ly 0
    Place(5, "Top", 1200, 1320);    // Ly 8000 = H
    Place(6, "Above", 1200, 1321);  // Ly 8025
    Place(7, "West", 999, 1200);    // Lx negative: too large as unsigned
    options.bIDs = 0;
    EXPECT_EQ(Draw(10000, 8000, {GdiOp::TextOut}),
              (std::vector<std::string>{"TextOut 10000 5000 \"Right\"", "TextOut 5000 8000 \"Top\"",
                                        "TextOut 0 -180 \"\""}));
}

TEST_F(Renderer, TheLabelFontIsSelectedAndGivenBack) {
    MakeLabelFont();
    EXPECT_EQ(lfTemp.lfHeight, -13);
    Place(12, "Ith", 1001, 1001);
    std::vector<std::string> drawn = Draw(10000, 8000, {GdiOp::SelectObject});
    EXPECT_EQ(drawn, (std::vector<std::string>{"SelectObject font \"Courier\" -260 500",
                                               "SelectObject stock 13"}));
    // The recording surface ends with the font it started with.
    EXPECT_EQ(SelectObject(hdc, GetStockObject(SYSTEM_FONT)), GetStockObject(SYSTEM_FONT));
    DeleteObject(hfFont);
    hfFont = 0;
}

TEST_F(Renderer, GridValuesAtZoom25And10) {
    options.bGrid = 1;
    options.xOffset = 0;
    options.yOffset = 0;
    struct Case {
        int16_t zoom;
        int step, last;
    };
    for (Case k : {Case{25, 100, 10000}, Case{10, 150, 9900}}) {
        options.iZoom = k.zoom;
        Draw(400000, 400000);
        // x values hang from the top edge; 0 has no line (Lx is not above its width).
        EXPECT_EQ(Texts(TA_CENTER | TA_TOP), Numbers(k.step, k.step, k.last)) << k.zoom;
        EXPECT_EQ(Texts(TA_LEFT | TA_BASELINE), Numbers(0, k.step, k.last)) << k.zoom;
        // The extent is taken for every value, drawn or not.
        auto extents = std::count_if(Calls().begin(), Calls().end(),
                                     [](const auto& c) { return c.op == GdiOp::GetTextExtent; });
        EXPECT_EQ(extents, k.last / k.step + 1) << k.zoom;
    }
}

// Zoom 25 over a map 5000 by 4000 twips from (1000, 1000): values 1000, 1100, 1200.
TEST_F(Renderer, GridLinesAndValuesKeepClearOfTheEdges) {
    options.bGrid = 1;
    std::vector<std::string> drawn =
        Draw(5000, 4000,
             {GdiOp::SelectObject, GdiOp::SetTextColor, GdiOp::SetTextAlign, GdiOp::TextOut,
              GdiOp::MoveTo, GdiOp::LineTo});
    EXPECT_EQ(drawn, (std::vector<std::string>{
                         "SetTextColor 0x000000",
                         "SelectObject pen 2 0 0x800000",
                         "SetTextColor 0x800000",
                         // 1000: no vertical line at Lx 0; its value left of the line at y 0.
                         "MoveTo 400 0",
                         "LineTo 5000 0",
                         "SetTextAlign 24",
                         "TextOut 0 -66 \"1000\"",
                         // 1100: the vertical line stops h under the top, the value hangs there.
                         "MoveTo 2500 0",
                         "LineTo 2500 3800",
                         "SetTextAlign 6",
                         "TextOut 2500 4000 \"1100\"",
                         "MoveTo 400 2500",
                         "LineTo 5000 2500",
                         "SetTextAlign 24",
                         "TextOut 0 2434 \"1100\"",
                         // 1200: on the right edge; its horizontal line would be above H - h.
                         "MoveTo 5000 0",
                         "LineTo 5000 3800",
                         "SetTextAlign 6",
                         "TextOut 5000 4000 \"1200\"",
                         "SelectObject stock 7",
                         "SetTextAlign 0",
                         "TextOut 0 -180 \"\"",
                     }));
}

TEST_F(Renderer, HorizontalLineNearTheTopHasNoValue) {
    options.bGrid = 1;
    // H 2700: 1100 lies at Ly 2500, within 360 of the top but not above H - h.
    std::vector<std::string> drawn = Draw(5000, 2700, {GdiOp::MoveTo, GdiOp::LineTo});
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "MoveTo 0 2500"), drawn.end());
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "MoveTo 400 2500"), drawn.end());
    EXPECT_EQ(Texts(TA_LEFT | TA_BASELINE), (std::vector<std::string>{"1000"}));
}

TEST_F(Renderer, VerticalLinesCloseToTheLeftEdge) {
    options.bGrid = 1;
    options.bYNumbers = 0;
    metrics.charWidth = 50; // "1000" is 200 wide
    struct Case {
        int32_t xOffset;
        bool line;
    };
    // Lx 250: the line without its value. Lx 200, not above the width: no line at all.
    for (Case k : {Case{990, true}, Case{992, false}}) {
        options.xOffset = k.xOffset;
        std::vector<std::string> drawn = Draw(5000, 4000, {GdiOp::MoveTo});
        std::string at = "MoveTo " + std::to_string((1000 - k.xOffset) * 25) + " 0";
        EXPECT_EQ(std::find(drawn.begin(), drawn.end(), at) != drawn.end(), k.line) << at;
        std::vector<std::string> values = Texts(TA_CENTER | TA_TOP);
        EXPECT_EQ(std::find(values.begin(), values.end(), "1000"), values.end());
        EXPECT_NE(std::find(values.begin(), values.end(), "1100"), values.end());
    }
}

TEST_F(Renderer, NoSheetMarksWithoutAPrinter) {
    options.bMarkSheets = 1;
    xSheet = 200;
    ySheet = 0;
    EXPECT_EQ(Draw(100000, 100000, {GdiOp::SelectObject, GdiOp::MoveTo}),
              std::vector<std::string>{});
}

// A4-like sheet, 200 by 280 mm: 9760 by 12800 twips, at zoom 8 steps of 1220 and 1600
// galaxy units from the range's corner (1000, 1000) up to 3000.
TEST_F(Renderer, SheetColumnsAndRows) {
    options.bMarkSheets = 1;
    options.iZoom = 8;
    xSheet = 200;
    ySheet = 280;
    std::vector<std::string> drawn =
        Draw(20000, 20000,
             {GdiOp::SelectObject, GdiOp::SetTextColor, GdiOp::SetTextAlign, GdiOp::TextOut,
              GdiOp::MoveTo, GdiOp::LineTo});
    EXPECT_EQ(drawn, (std::vector<std::string>{
                         "SetTextColor 0x000000",    "SelectObject pen 0 0 0x008000",
                         "SetTextColor 0x008000",    "SetTextAlign 0",
                         "TextOut 0 18560 \"1\"",    "MoveTo 0 0",
                         "LineTo 0 20000",           "SetTextAlign 0",
                         "TextOut 9760 18560 \"2\"", "MoveTo 9760 0",
                         "LineTo 9760 20000",        "SetTextAlign 14",
                         "TextOut 1440 0 \"1\"",     "MoveTo 0 0",
                         "LineTo 20000 0",           "SetTextAlign 14",
                         "TextOut 1440 12800 \"2\"", "MoveTo 0 12800",
                         "LineTo 20000 12800",       "SelectObject stock 7",
                         "SetTextAlign 0",           "TextOut 0 -180 \"\"",
                     }));
}

TEST_F(Renderer, SheetColumnsLeftOfTheViewStillCount) {
    options.bMarkSheets = 1;
    options.iZoom = 8;
    options.xOffset = 2000;
    xSheet = 200;
    ySheet = 280;
    options.bYNumbers = 0; // no rows at all then
    Draw(20000, 20000);
    EXPECT_EQ(Texts(TA_LEFT | TA_TOP), (std::vector<std::string>{"2", ""}));
    EXPECT_EQ(Texts(TA_CENTER | TA_BOTTOM), std::vector<std::string>{});
}

// 26 mm across at zoom 17 and 52 mm down at zoom 33 give a step of 0: that axis gets
// no marks and the drawing still ends.
TEST_F(Renderer, SheetStepOfZeroDrawsNoMarksForThatAxis) {
    options.bMarkSheets = 1;
    struct Case {
        uint16_t x, y;
        int16_t zoom;
        size_t columns, rows;
    };
    // Rows at zoom 17: steps of 752 from 1000. Columns at zoom 33: steps of 295, four of
    // them within 30000 twips.
    for (Case k : {Case{26, 280, 17, 0, 3}, Case{200, 52, 33, 4, 0}, Case{26, 52, 36, 0, 0}}) {
        xSheet = k.x;
        ySheet = k.y;
        options.iZoom = k.zoom;
        options.xOffset = 1000;
        options.yOffset = 1000;
        Draw(30000, 30000);
        size_t columns = Texts(TA_LEFT | TA_TOP).size() - 1; // less the caption
        EXPECT_EQ(columns, k.columns) << k.x << "x" << k.y << " zoom " << k.zoom;
        EXPECT_EQ(Texts(TA_CENTER | TA_BOTTOM).size(), k.rows)
            << k.x << "x" << k.y << " zoom " << k.zoom;
    }
}

TEST_F(Renderer, CaptionInTheColourOfTheLastLayer) {
    strcpy(options.szText, "Sheet 1/2");
    xSheet = 200;
    ySheet = 280;
    struct Case {
        int16_t bGrid, bMarkSheets;
        COLORREF color;
    };
    for (Case k : {Case{0, 0, 0x000000}, Case{1, 0, crGridColor}, Case{1, 1, crSheetColor},
                   Case{0, 1, crSheetColor}}) {
        options.bGrid = k.bGrid;
        options.bMarkSheets = k.bMarkSheets;
        Draw(5000, 4000);
        const platform::GdiCall& caption = Calls().back();
        EXPECT_EQ(platform::Describe(caption), "TextOut 0 -180 \"Sheet 1/2\"");
        EXPECT_EQ(caption.state.textColor, k.color) << k.bGrid << k.bMarkSheets;
        EXPECT_EQ(caption.state.textAlign, 0u);
        EXPECT_EQ(GetTextAlign(hdc), 0u);
        EXPECT_EQ(GetTextColor(hdc), k.color);
    }
}

} // namespace
