#include "galaxy_fixture.h"

#include "model/name_placement.h"
#include "model/random.h"

#include <cstdio>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every planet apart from all others (x 300 and y 60 apart: out of reach), named P000 on.
class NamePlacementTest : public GalaxyTest {
  protected:
    void SetUp() override {
        GalaxyTest::SetUp();
        SpreadAndName();
    }
    void SpreadAndName() {
        for (int k = 0; k < NUM_PLANETS; ++k) {
            std::snprintf(Planet(k).szPlanetName, sizeof Planet(k).szPlanetName, "P%03d", k);
            Planet(k).xCoord = static_cast<uint16_t>(1000 + (k % 25) * 300);
            Planet(k).yCoord = static_cast<uint16_t>(1000 + (k / 25) * 60);
        }
    }
    void TearDown() override {
        SetRandomClock(nullptr);
        GalaxyTest::TearDown();
    }
    void Place(int k, uint16_t x, uint16_t y) {
        Planet(k).xCoord = x;
        Planet(k).yCoord = y;
    }
    void Name(int k, const std::string& name) { std::strcpy(Planet(k).szPlanetName, name.c_str()); }
    // The placement, on a clock that gives this seed, against PlacePairByPair.
    void ExpectWhatTheTurnsPairByPairGive(uint16_t seed);
};

TEST_F(NamePlacementTest, PlanetWithoutNeighbourGetsItsLabelCentredBelow) {
    OrderPlanetNames(hPlanets);
    for (int k = 0; k < NUM_PLANETS; ++k) {
        ASSERT_EQ(Planet(k).uiAlign, 6) << k;
    }
}

struct NeighbourCase {
    int dx, dy;     // neighbour relative to the planet
    uint16_t align; // the planet's label
};

TEST_F(NamePlacementTest, LabelTurnsAwayFromTheNearestNeighbourWithinReach) {
    const NeighbourCase cases[] = {
        {100, -10, 10},              // right and lower: left of and above
        {3, 0, 8},                   // less than 5 to the right counts as level: right of and above
        {-100, -10, 8},              // left and lower: right of and above
        {100, 10, 2},                // right and higher: left of and below
        {-4, 20, 0},                 // above: right of and below
        {0, 49, 0},     {0, 50, 6},  // reach straight up
        {0, -49, 8},    {0, -50, 6}, // and down
        {249, 0, 10},   {250, 0, 6}, // and to the right
        {-249, 0, 8},   {-250, 0, 6}, // and to the left
        {-5, 0, 8},     {5, 0, 10},
    };
    for (const NeighbourCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "neighbour at " << c.dx << "," << c.dy);
        Place(0, 20000, 20000);
        Place(1, static_cast<uint16_t>(20000 + c.dx), static_cast<uint16_t>(20000 + c.dy));
        OrderPlanetNames(hPlanets);
        EXPECT_EQ(Planet(0).uiAlign, c.align);
    }
}

TEST_F(NamePlacementTest, NearestNeighbourDecidesAndTheEarliestAmongEquals) {
    Place(5, 20000, 20000);
    Place(2, 19900, 20000); // left, dis 400
    Place(7, 20100, 20000); // right, dis 400: later in the table, so it does not decide
    Place(9, 20000, 40000);
    OrderPlanetNames(hPlanets);
    EXPECT_EQ(Planet(5).uiAlign, 8);

    Place(7, 20200, 20000); // right, dis 1600
    Place(2, 20000, 19970); // below, dis 900: nearer
    OrderPlanetNames(hPlanets);
    EXPECT_EQ(Planet(5).uiAlign, 8);
    Place(2, 20000, 20030); // above, dis 900
    OrderPlanetNames(hPlanets);
    EXPECT_EQ(Planet(5).uiAlign, 0);
}

TEST_F(NamePlacementTest, RemovedPlanetsTakePartOnBothSides) {
    Place(0, 20000, 20000);
    Place(1, 20100, 19990);
    Planet(1).bUnplaced = 1;
    OrderPlanetNames(hPlanets);
    EXPECT_EQ(Planet(0).uiAlign, 10);
    EXPECT_EQ(Planet(1).uiAlign, 0);
}

TEST_F(NamePlacementTest, PlanetsFarApartNeverCountAsNear) {
    // Squared differences that a 32-bit sum would wrap into small or negative values.
    Place(0, 0, 0);
    Place(1, 0, 65535);
    Place(2, 30000, 100);
    Place(3, 30000, 46441);
    Place(4, 65535, 30000);
    Place(5, 0, 30000);
    OrderPlanetNames(hPlanets);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(Planet(k).uiAlign, 6) << k;
    }
}

// Planets named before the placement, and the names they bear after it.
struct SuffixCase {
    const char* what;
    std::vector<std::pair<int, std::string>> before;
    std::vector<std::pair<int, std::string>> after;
};

TEST_F(NamePlacementTest, DuplicateNamesGetSuffixesInTableOrder) {
    const SuffixCase cases[] = {
        {"duplicates",
         {{10, "Orsk"},
          {20, "Orsk"},
          {30, "Orsk"},
          {40, "Orsk I"}, // already bears a suffixed form: it is the second "Orsk I"
          {50, "orsk"}},  // case counts
         {{10, "Orsk"}, {20, "Orsk I"}, {30, "Orsk I I"}, {40, "Orsk I I I"}, {50, "orsk"}}},
        {"empty names are duplicates too",
         {{3, ""}, {4, ""}, {5, ""}, {6, ""}},
         {{3, ""}, {4, " I"}, {5, " I I"}, {6, " I I I"}}},
        {"suffixes of long names replace their last characters",
         {{0, "NineteenCharacters!"},
          {1, "NineteenCharacters!"},
          {2, "NineteenCharacters!"},
          {10, "TwentyCharactersLong"},
          {11, "TwentyCharactersLong"},
          {12, "TwentyCharactersLong"},
          {20, "EighteenCharacters"},
          {21, "EighteenCharacters"}},
         {{0, "NineteenCharacters!"},
          {1, "NineteenCharacters I"},
          {2, "NineteenCharacte I I"},
          {10, "TwentyCharactersLong"},
          {11, "TwentyCharactersLo I"},
          {12, "TwentyCharacters I I"},
          {21, "EighteenCharacters I"}}},
    };
    for (const SuffixCase& c : cases) {
        SCOPED_TRACE(c.what);
        SpreadAndName();
        for (const auto& [k, name] : c.before) {
            Name(k, name);
        }
        OrderPlanetNames(hPlanets);
        for (const auto& [k, name] : c.after) {
            EXPECT_STREQ(Planet(k).szPlanetName, name.c_str()) << k;
        }
    }
}

TEST_F(NamePlacementTest, ManyDuplicatesStayWithinTwentyCharacters) {
    for (const char* base : {"TwentyCharactersLong", "Orsk", ""}) {
        SCOPED_TRACE(base);
        for (int k = 0; k < NUM_PLANETS; ++k) {
            Name(k, k < 15 ? base : "P" + std::to_string(k));
        }
        OrderPlanetNames(hPlanets);
        std::set<std::string> names;
        for (int k = 0; k < 15; ++k) {
            ASSERT_LE(std::strlen(Planet(k).szPlanetName), 20u) << k;
            names.insert(Planet(k).szPlanetName);
        }
        // The first eleven become distinct; a name of ten suffixes takes no more.
        EXPECT_EQ(names.size(), 11u);
        EXPECT_STREQ(Planet(10).szPlanetName, " I I I I I I I I I I");
        EXPECT_STREQ(Planet(14).szPlanetName, " I I I I I I I I I I");
    }
    EXPECT_STREQ(Planet(8).szPlanetName, " I I I I I I I I");
}

int64_t ClockAt5678() {
    return 0x5678;
} // draws give offsets +24, -32, then +6, -26
int64_t ClockAt14188() {
    return 14188;
} // draws give offsets 0, 0, then -6, +27

// Planets 3 and 8 at one point: the later one moves by the next two draws, unless they
// leave it where it was; then the earlier one moves by the two after them.
TEST_F(NamePlacementTest, CoincidentPlanetsMoveApart) {
    const struct {
        int64_t (*clock)();
        uint16_t at;
        uint16_t x3, y3, x8, y8;
    } cases[] = {
        {ClockAt5678, 20, 20, 20, 44, 65524}, // 20 - 32, wrapped
        {ClockAt14188, 2000, 1994, 2027, 2000, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        SpreadAndName();
        SetRandomClock(c.clock);
        Place(3, c.at, c.at);
        Place(8, c.at, c.at);
        OrderPlanetNames(hPlanets);
        EXPECT_EQ(Planet(3).xCoord, c.x3);
        EXPECT_EQ(Planet(3).yCoord, c.y3);
        EXPECT_EQ(Planet(8).xCoord, c.x8);
        EXPECT_EQ(Planet(8).yCoord, c.y8);
    }
}

int64_t clockSeconds = 0;
int64_t SteppingClock() {
    return clockSeconds;
}

TEST_F(NamePlacementTest, OffsetsLieBetweenMinus50And49) {
    SetRandomClock(SteppingClock);
    std::set<int> offsets;
    for (clockSeconds = 0; clockSeconds < 200; ++clockSeconds) {
        Place(3, 2000, 2000);
        Place(8, 2000, 2000);
        OrderPlanetNames(hPlanets);
        const int moved = Planet(8).xCoord == 2000 && Planet(8).yCoord == 2000 ? 3 : 8;
        for (int offset : {Planet(moved).xCoord - 2000, Planet(moved).yCoord - 2000}) {
            ASSERT_GE(offset, -50);
            ASSERT_LE(offset, 49);
            offsets.insert(offset);
        }
    }
    EXPECT_EQ(offsets.size(), 100u); // every offset from -50 to 49 occurs
}

// The placement as the turns describe it, pair by pair: in planet i's turn every other
// planet j in table order is measured, takes a suffix when it bears i's name (the names
// here are short enough never to give up characters), and moves by two draws when it
// stands at i's point.
void PlacePairByPair(PLANET* planets, uint16_t seed) {
    SeedRandom(seed);
    for (int i = 0; i < NUM_PLANETS; ++i) {
        const int32_t xi = planets[i].xCoord, yi = planets[i].yCoord;
        uint16_t align = 6;
        int64_t best = 2500;
        for (int j = 0; j < NUM_PLANETS; ++j) {
            if (j == i) {
                continue;
            }
            PLANET& pj = planets[j];
            const int32_t xDif = (xi - pj.xCoord) / 5, yDif = yi - pj.yCoord;
            const int64_t dis = int64_t{xDif} * xDif + int64_t{yDif} * yDif;
            if (dis < best) {
                best = dis;
                align = static_cast<uint16_t>((xDif < 0 ? 2 : 0) | (yDif >= 0 ? 8 : 0));
            }
            if (std::strcmp(pj.szPlanetName, planets[i].szPlanetName) == 0) {
                std::strcat(pj.szPlanetName, " I");
            }
            if (pj.xCoord == xi && pj.yCoord == yi) {
                pj.xCoord = static_cast<uint16_t>(pj.xCoord + NextRandom() % 100 - 50);
                pj.yCoord = static_cast<uint16_t>(pj.yCoord + NextRandom() % 100 - 50);
            }
        }
        planets[i].uiAlign = align;
    }
}

void NamePlacementTest::ExpectWhatTheTurnsPairByPairGive(uint16_t seed) {
    std::vector<PLANET> expected(&Planet(0), &Planet(0) + NUM_PLANETS);
    PlacePairByPair(expected.data(), seed);
    const int16_t nextDraw = NextRandom();

    OrderPlanetNames(hPlanets);
    EXPECT_EQ(NextRandom(), nextDraw);
    for (int k = 0; k < NUM_PLANETS; ++k) {
        SCOPED_TRACE(k);
        ASSERT_STREQ(Planet(k).szPlanetName, expected[size_t(k)].szPlanetName);
        ASSERT_EQ(Planet(k).xCoord, expected[size_t(k)].xCoord);
        ASSERT_EQ(Planet(k).yCoord, expected[size_t(k)].yCoord);
        ASSERT_EQ(Planet(k).uiAlign, expected[size_t(k)].uiAlign);
    }
}

int64_t ClockAt777() {
    return 777;
}

// Crowded, coincident and far-flung galaxies, with names repeated and already suffixed:
// the placement gives every planet the name, point and label side of the turns taken
// pair by pair, and draws as often.
TEST_F(NamePlacementTest, GivesWhatTheTurnsPairByPairGive) {
    const struct {
        const char* what;
        int points;        // distinct points drawn from (0: any)
        int width, height; // of the area they lie in
        uint16_t x, y;     // its lower left corner
    } layouts[] = {
        {"crowded, many equally near", 0, 400, 120, 20000, 20000},
        {"crowded on few points", 40, 600, 150, 20000, 20000},
        {"few points at the edges, moving across them", 12, 60, 60, 65500, 0},
        {"sparse, nearest neighbours about at the edge of reach", 0, 9000, 1800, 1000, 1000},
        {"over the whole range", 0, 65536, 65536, 0, 0},
    };
    const char* pool[] = {"Ara", "Ara I", "Bel", "", "Cor I I", "Cor"};
    SetRandomClock(ClockAt777);
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.what);
        std::mt19937 draw(1234);
        std::vector<std::pair<uint16_t, uint16_t>> points;
        for (int p = 0; p < (layout.points ? layout.points : NUM_PLANETS); ++p) {
            points.emplace_back(static_cast<uint16_t>(layout.x + draw() % layout.width),
                                static_cast<uint16_t>(layout.y + draw() % layout.height));
        }
        for (int k = 0; k < NUM_PLANETS; ++k) {
            const auto [x, y] = points[draw() % points.size()];
            Place(k, x, y);
            Name(k, k % 37 == 0 ? pool[k / 37 % 6] : "N" + std::to_string(k));
        }
        ExpectWhatTheTurnsPairByPairGive(777);
    }
}

// Rows and columns of planets just in reach of each other, across every offset of a row or
// a column to the map's cells.
TEST_F(NamePlacementTest, NeighboursJustInReachCountAnywhereOnTheMap) {
    SetRandomClock(ClockAt777);
    for (int k = 0; k < NUM_PLANETS; ++k) {
        Place(k, static_cast<uint16_t>(1000 + k % 25 * 249),
              static_cast<uint16_t>(1000 + k / 25 * 300));
    }
    ExpectWhatTheTurnsPairByPairGive(777);
    for (int k = 0; k < NUM_PLANETS; ++k) {
        Place(k, static_cast<uint16_t>(1000 + k / 25 * 300),
              static_cast<uint16_t>(1000 + k % 25 * 49));
    }
    ExpectWhatTheTurnsPairByPairGive(777);
}

// Planet 5 moves in planet 0's turn onto the point of planets 3, 7 and 9 (the first two
// draws give +24, -32); in planet 3's turn the three others move in table order.
TEST_F(NamePlacementTest, PlanetMovedOntoOthersMovesOnInTableOrder) {
    SetRandomClock(ClockAt5678);
    for (int k : {0, 5}) {
        Place(k, 2000, 2000);
    }
    for (int k : {3, 7, 9}) {
        Place(k, 2024, 1968);
    }
    ExpectWhatTheTurnsPairByPairGive(0x5678);
    EXPECT_NE(Planet(5).xCoord, 2024);
}

std::vector<HCURSOR> cursorCalls;
HCURSOR RecordCursor(HCURSOR hCursor) {
    cursorCalls.push_back(hCursor);
    return cursorCalls.size() == 1 ? 77 : 0;
}

TEST_F(NamePlacementTest, HourglassIsShownAndTheFormerCursorComesBack) {
    cursorCalls.clear();
    SetNamePlacementCursor(RecordCursor, 12);
    OrderPlanetNames(hPlanets);
    SetNamePlacementCursor(nullptr, 0);
    EXPECT_EQ(cursorCalls, (std::vector<HCURSOR>{12, 77}));
}

} // namespace
