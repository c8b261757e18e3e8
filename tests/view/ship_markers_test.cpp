// Ships on the map against the recording surface: the marker, its colour by owner, its
// id, one marker for a shared spot, and nothing changed while ships are not shown.
#include "map_fixture.h"

#include "printer/label_font.h"
#include "view/map_renderer.h"
#include "view/ship_markers.h"

#include <algorithm>
#include <cstring>

namespace {

using platform::GdiOp;

class ShipMarkers : public MapTest {
  protected:
    void SetUp() override {
        MapTest::SetUp();
        options.bGrid = 0;
        options.bShips = 1;
        // The view: zoom 25 from (1000, 1000).
        Place(40, "Tarn", 1100, 1200, TA_LEFT | TA_BOTTOM);
    }
    void TearDown() override {
        DeleteLabelFont();
        MapTest::TearDown();
    }
    void Ship(int slot, uint16_t wID, uint16_t wRace, uint16_t x, uint16_t y) {
        auto* ships = static_cast<SHIPDATA*>(GlobalLock(hShips));
        ships[slot].wID = wID;
        ships[slot].wRace = wRace;
        ships[slot].xCoord = x;
        ships[slot].yCoord = y;
        GlobalUnlock(hShips);
    }
    // The brush colour each polygon was filled with, in drawing order.
    std::vector<COLORREF> Fills() const {
        std::vector<COLORREF> fills;
        for (const platform::GdiCall& call : Calls()) {
            if (call.op == GdiOp::Polygon) {
                fills.push_back(call.state.brush.color);
            }
        }
        return fills;
    }
    std::vector<std::string> CenteredTexts() const {
        std::vector<std::string> texts;
        for (const platform::GdiCall& call : Calls()) {
            if (call.op == GdiOp::TextOut && call.state.textAlign == (TA_CENTER | TA_TOP)) {
                texts.push_back(call.text);
            }
        }
        return texts;
    }
};

TEST_F(ShipMarkers, HiddenShipsLeaveTheDrawingAsItWas) {
    options.bShips = 0;
    const std::vector<std::string> without = Draw(10000, 8000);
    Ship(0, 7, 3, 1100, 1200);
    Ship(1, 8, 5, 1300, 1400);
    EXPECT_EQ(Draw(10000, 8000), without);
    options.bShips = 1;
    EXPECT_NE(Draw(10000, 8000), without);
}

TEST_F(ShipMarkers, TriangleUnderThePlanetWithTheIdBelowOverIt) {
    Ship(0, 7, 3, 1100, 1200);
    std::vector<std::string> drawn =
        Draw(10000, 8000, {GdiOp::Polygon, GdiOp::Rectangle, GdiOp::TextOut});
    // (1100, 1200) is (2500, 5000) in twips: the apex 150 above, the base 90 below. The
    // marker goes under the planet, the id over it.
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[0], "Polygon 2500 5150 2375 4910 2625 4910");
    EXPECT_EQ(drawn[1], "TextOut 2500 5000 \"Tarn/40\"");
    EXPECT_EQ(drawn[2], "Rectangle 2480 4980 2520 5020");
    EXPECT_EQ(drawn[3], "TextOut 2500 4900 \"7\"");
    EXPECT_EQ(Fills(), std::vector<COLORREF>{SHIP_COLORS[2]});
    // The ids stand without a box, and the planets keep theirs.
    const auto id = std::find_if(Calls().begin(), Calls().end(), [](const platform::GdiCall& c) {
        return c.op == GdiOp::TextOut && c.text == "7";
    });
    EXPECT_EQ(id->state.bkMode, TRANSPARENT);
    const auto label = std::find_if(Calls().begin(), Calls().end(), [](const platform::GdiCall& c) {
        return c.op == GdiOp::TextOut && c.text == "Tarn/40";
    });
    EXPECT_EQ(label->state.bkMode, OPAQUE);
    EXPECT_EQ(label->state.pen.color, 0u);
    EXPECT_EQ(label->state.brush.color, 0xFFFFFFu);
}

TEST_F(ShipMarkers, EachOwnerItsColour) {
    for (uint16_t race = 1; race <= 11; ++race) {
        Ship(race - 1, uint16_t(100 + race), race, uint16_t(1000 + 30 * race), 1200);
    }
    Draw(10000, 8000);
    EXPECT_EQ(Fills(), std::vector<COLORREF>(std::begin(SHIP_COLORS), std::end(SHIP_COLORS)));
    std::vector<COLORREF> distinct(std::begin(SHIP_COLORS), std::end(SHIP_COLORS));
    std::sort(distinct.begin(), distinct.end());
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end());
}

TEST_F(ShipMarkers, ShipsOnOneSpotMakeOneMarkerWithTheLowestIdAndTheCount) {
    Ship(0, 9, 4, 1300, 1300);
    Ship(1, 5, 2, 1300, 1300);
    Ship(2, 12, 4, 1300, 1300);
    Ship(3, 6, 1, 1301, 1300);
    Draw(10000, 8000);
    EXPECT_EQ(CenteredTexts(), (std::vector<std::string>{"5 \xD7"
                                                         "3",
                                                         "6"}));
    EXPECT_EQ(Fills(), (std::vector<COLORREF>{SHIP_COLORS[1], SHIP_COLORS[0]}));
}

TEST_F(ShipMarkers, OnlyOwnedShipsInsideTheViewAreDrawn) {
    Ship(0, 1, 0, 1200, 1200);  // an empty slot
    Ship(1, 2, 12, 1200, 1200); // no such race
    Ship(2, 3, 1, 1000, 1200);  // on the left edge, as a planet there is not drawn
    Ship(3, 4, 1, 1400, 1321);  // above the top edge of 8000 twips
    Ship(4, 5, 1, 1400, 1320);  // on the top edge
    Draw(10000, 8000);
    EXPECT_EQ(CenteredTexts(), std::vector<std::string>{"5"});
}

TEST_F(ShipMarkers, IdsInTheLabelFontsSizeAtALighterWeight) {
    MakeLabelFont(); // 13 points, weight 500
    Ship(0, 7, 3, 1100, 1200);
    Draw(10000, 8000);
    const auto id = std::find_if(Calls().begin(), Calls().end(), [](const platform::GdiCall& c) {
        return c.op == GdiOp::TextOut && c.text == "7";
    });
    ASSERT_NE(id, Calls().end());
    EXPECT_EQ(id->state.font.log.lfHeight, -260);
    EXPECT_EQ(id->state.font.log.lfWeight, 300);
    const auto label = std::find_if(Calls().begin(), Calls().end(), [](const platform::GdiCall& c) {
        return c.op == GdiOp::TextOut && c.text == "Tarn/40";
    });
    EXPECT_EQ(label->state.font.log.lfWeight, 500);
}

TEST_F(ShipMarkers, LegendListsTheOwnersInRaceOrder) {
    std::strcpy(szRaceNames[1][RACE_ADJECTIVE], "Ombrine");
    std::strcpy(szRaceNames[3][RACE_ADJECTIVE], "Quillan");
    Ship(0, 9, 4, 1300, 1300);
    Ship(1, 5, 2, 1300, 1300);
    Ship(2, 3, 4, 1700, 1300);
    Draw(10000, 8000);
    platform::ClearRecordedCalls(hdc);
    DrawShipLegend(hdc, GatherShipSpots(), 10000, 8000);
    EXPECT_EQ(Fills(), (std::vector<COLORREF>{SHIP_COLORS[1], SHIP_COLORS[3]}));
    std::vector<std::string> names;
    for (const platform::GdiCall& call : Calls()) {
        if (call.op == GdiOp::TextOut) {
            names.push_back(call.text);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Ombrine", "Quillan"}));
}

// A picture that stands alone draws the ships once: the markers under the planets, the
// ids over them, the caption, then the legend, which names every owner, also one whose
// only ship shares a spot with a lower id of another owner's.
TEST_F(ShipMarkers, AStandAlonePictureHasMarkersIdsAndLegend) {
    std::strcpy(szRaceNames[1][RACE_ADJECTIVE], "Ombrine");
    std::strcpy(szRaceNames[2][RACE_ADJECTIVE], "Pellish");
    std::strcpy(szRaceNames[3][RACE_ADJECTIVE], "Quillan");
    std::strcpy(options.szText, "Map");
    Ship(0, 7, 3, 1100, 1200);
    Ship(1, 9, 4, 1300, 1300);
    Ship(2, 5, 2, 1300, 1300);
    Draw(10000, 8000);
    platform::ClearRecordedCalls(hdc);
    XYMapWithShipLegend(hdc, hPlanets, &options, 10000, 8000);
    std::vector<std::string> drawn;
    for (const platform::GdiCall& call : Calls()) {
        if (call.op == GdiOp::Polygon || call.op == GdiOp::Rectangle || call.op == GdiOp::TextOut) {
            drawn.push_back(platform::Describe(call));
        }
    }
    // (1100, 1200) is (2500, 5000) in twips, (1300, 1300) is (7500, 7500). The legend's box
    // is 60 + 250 + 60 + 7 characters + 60 wide, 60 + 3 lines of 280 + 60 high.
    const std::vector<std::string> expected = {
        "Polygon 2500 5150 2375 4910 2625 4910",
        "Polygon 7500 7650 7375 7410 7625 7410",
        "TextOut 2500 5000 \"Tarn/40\"",
        "Rectangle 2480 4980 2520 5020",
        "TextOut 2500 4900 \"7\"",
        "TextOut 7500 7400 \"5 \xD7"
        "2\"",
        "TextOut 0 -180 \"Map\"",
        "Rectangle 8870 8000 10000 7040",
        "Polygon 9055 7920 8930 7680 9180 7680",
        "TextOut 9240 7710 \"Ombrine\"",
        "Polygon 9055 7640 8930 7400 9180 7400",
        "TextOut 9240 7430 \"Pellish\"",
        "Polygon 9055 7360 8930 7120 9180 7120",
        "TextOut 9240 7150 \"Quillan\"",
    };
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(Fills(), (std::vector<COLORREF>{SHIP_COLORS[2], SHIP_COLORS[1], SHIP_COLORS[1],
                                              SHIP_COLORS[2], SHIP_COLORS[3]}));
    // XYMap alone is the same picture without the legend.
    const std::vector<std::string> map =
        Draw(10000, 8000, {GdiOp::Polygon, GdiOp::Rectangle, GdiOp::TextOut});
    EXPECT_EQ(map, std::vector<std::string>(expected.begin(), expected.begin() + 7));
}

// With the grid's x values along the top edge the legend hangs just below them instead of
// covering the one at the right.
TEST_F(ShipMarkers, TheLegendHangsBelowTheTopGridValues) {
    options.bGrid = 1;
    Ship(0, 7, 3, 1100, 1200);
    for (bool bNumbers : {false, true}) {
        SCOPED_TRACE(bNumbers ? "x values shown" : "no x values");
        options.bXNumbers = bNumbers ? 1 : 0;
        Draw(10000, 8000);
        platform::ClearRecordedCalls(hdc);
        XYMapWithShipLegend(hdc, hPlanets, &options, 10000, 8000);
        int32_t lValueHeight = 0;
        int32_t lLegendTop = -1;
        for (const platform::GdiCall& call : Calls()) {
            if (call.op == GdiOp::TextOut && call.state.textAlign == (TA_CENTER | TA_TOP) &&
                call.args[1] == 8000) {
                lValueHeight = HIWORD(
                    GetTextExtent(hdc, call.text.c_str(), static_cast<int16_t>(call.text.size())));
            }
            if (call.op == GdiOp::Rectangle && call.args[2] == 10000) {
                lLegendTop = call.args[1];
            }
        }
        EXPECT_EQ(lValueHeight > 0, bNumbers);
        EXPECT_EQ(lLegendTop, 8000 - lValueHeight);
    }
}

TEST_F(ShipMarkers, NoLegendWithoutOwnedShips) {
    Ship(0, 1, 0, 1200, 1200);
    Draw(10000, 8000);
    platform::ClearRecordedCalls(hdc);
    DrawShipLegend(hdc, GatherShipSpots(), 10000, 8000);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ShipMarkers, APointOnAMarkerFindsTheSlotOfItsLowestId) {
    Ship(3, 9, 4, 1300, 1300); // (7500, 7500) in twips
    Ship(5, 5, 2, 1300, 1300);
    Ship(8, 11, 1, 1310, 1300); // 250 twips to the right: the markers overlap
    Ship(9, 12, 0, 1200, 1200); // an empty slot has no marker
    struct Case {
        int32_t lx, ly;
        int slot;
    };
    for (Case k : {Case{7500, 7500, 5}, Case{7500 - SHIP_MARK_HALF, 7500, 5},
                   Case{7500, 7500 + SHIP_MARK_UP, 5}, Case{7500, 7500 - SHIP_MARK_DOWN, 5},
                   Case{7700, 7500, 8}, Case{7500 - SHIP_MARK_HALF - 1, 7500, -1},
                   Case{7500, 7500 + SHIP_MARK_UP + 1, -1}, Case{5000, 5000, -1}}) {
        EXPECT_EQ(ShipSlotAt(&options, k.lx, k.ly), k.slot) << k.lx << "," << k.ly;
    }
}

} // namespace
