// render and print with --ships, as a host runs them: the owners' colours at the ships'
// places and in the legend, and without the switch every picture as it is without ships.
#include "tests/support/galaxy_builder.h"
#include "tests/support/wmf_reader.h"
#include "tests/tools/sample_galaxy_cli.h"
#include "view/ship_markers.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PlacedShip {
    int slot;
    uint16_t id, race, x, y;
};

// Four ships of three owners in the range 1000 to 2000, none in its top-right quarter,
// where the legend goes; race 6 is named but owns none.
const PlacedShip kShips[] = {
    {0, 4321, 1, 1200, 1200},
    {1, 4322, 4, 1500, 1300},
    {2, 4323, 9, 1300, 1600},
    {3, 4324, 4, 1700, 1200},
};
const char* const kAdjectives[] = {"Corvane", "", "", "Halmish", "", "Teskari", "", "", "Ulvenic"};
constexpr uint16_t kUnusedRace = 6;

QRgb Rgb(COLORREF color) {
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// How many pixels of the colour lie in the rectangle.
int PixelsIn(const QImage& image, const QRect& area, QRgb color) {
    int n = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            n += image.pixel(x, y) == color;
        }
    }
    return n;
}

class ShipPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        GalaxyBuilder galaxy;
        galaxy.Range(1000, 2000, 1000, 2000).Name("Ossory drift"); // a name stores the range
        galaxy.Planet(1, "Anvel", 1100, 1900).Planet(2, "Bressit", 1900, 1100);
        for (uint16_t race = 1; race <= std::size(kAdjectives); ++race) {
            if (*kAdjectives[race - 1]) {
                galaxy.Race(race, "A race", "Many", kAdjectives[race - 1]);
            }
        }
        ASSERT_TRUE(QDir().mkpath(Dir("bare")));
        ASSERT_TRUE(galaxy.WriteFiles(Dir("bare").toStdString()));
        for (const PlacedShip& s : kShips) {
            SHIPDATA ship{};
            ship.wID = s.id;
            ship.wRace = s.race;
            ship.xCoord = s.x;
            ship.yCoord = s.y;
            galaxy.Ship(s.slot, ship);
        }
        ASSERT_TRUE(QDir().mkpath(Dir("ships")));
        ASSERT_TRUE(galaxy.WriteFiles(Dir("ships").toStdString()));
    }
    QString Dir(const char* sub) const { return temp.filePath(sub); }
    QByteArray Picture(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // render of the galaxy in sub with the switches, the picture's bytes.
    QByteArray Render(const char* sub, const QString& name, const QStringList& switches = {}) {
        const QString out = temp.filePath(name);
        const RunResult run = Galaxy(QStringList{"render"} + switches + QStringList{Dir(sub), out});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return Picture(out);
    }
    QTemporaryDir temp;
};

// Ships are drawn only when asked for: without --ships each picture of the galaxy with
// ships is byte for byte that of the same galaxy without them, and --ships where no ship
// stands adds nothing; with --ships on the galaxy with ships the picture differs.
TEST_F(ShipPictures, WithoutTheSwitchEveryPictureIsAsWithoutShips) {
    for (const char* type : {"png", "svg", "wmf"}) {
        SCOPED_TRACE(type);
        const QString name = QString("map.") + type;
        const QByteArray bare = Render("bare", "bare-" + name);
        ASSERT_FALSE(bare.isEmpty());
        EXPECT_EQ(Render("ships", "ships-" + name), bare);
        EXPECT_EQ(Render("bare", "bare-ships-" + name, {"--ships"}), bare);
        EXPECT_NE(Render("ships", "shown-" + name, {"--ships"}), bare);
    }
}

// At 288 dpi a twip is a fifth of a pixel; the map area's bottom-left corner lies inside
// the quarter-inch margin, at (72, 72 + 1600) pixels. Each marker's inside, 30 twips
// above the ship's point, has the owner's colour; the legend in the map area's top-right
// corner has every owner's colour; the race without ships has its colour nowhere.
TEST_F(ShipPictures, PngShowsTheOwnersColoursAtTheShipsAndInTheLegend) {
    const QStringList plain = {"--no-names", "--no-numbers", "--no-grid", "--dpi", "288"};
    QImage shown;
    ASSERT_TRUE(shown.loadFromData(Render("ships", "shown.png", plain + QStringList{"--ships"})));
    QImage hidden;
    ASSERT_TRUE(hidden.loadFromData(Render("ships", "hidden.png", plain)));
    ASSERT_EQ(shown.size(), QSize(1744, 1744));
    const QRect legendCorner(72 + 800, 72, 800, 800);
    for (const PlacedShip& s : kShips) {
        SCOPED_TRACE(s.id);
        const QRgb color = Rgb(SHIP_COLORS[s.race - 1]);
        const int px = 72 + (s.x - 1000) * 8 / 5;
        const int py = 72 + 1600 - ((s.y - 1000) * 8 + 30) / 5;
        EXPECT_EQ(shown.pixel(px, py), color);
        EXPECT_EQ(hidden.pixel(px, py), qRgb(255, 255, 255));
        EXPECT_GT(PixelsIn(shown, legendCorner, color), 100);
        EXPECT_EQ(PixelsIn(hidden, hidden.rect(), color), 0);
    }
    EXPECT_EQ(PixelsIn(shown, shown.rect(), Rgb(SHIP_COLORS[kUnusedRace - 1])), 0);
}

// The clipboard's picture with ships: a marker per ship and one per owner in the legend,
// filled with the owner's colour, and the owners' names at the top-right corner.
TEST_F(ShipPictures, WmfCarriesTheMarkersAndTheLegend) {
    std::string error;
    const QByteArray bytes = Render("ships", "shown.wmf", {"--ships"});
    const std::optional<wmf::File> file =
        wmf::Read(std::vector<uint8_t>(bytes.begin(), bytes.end()), error);
    ASSERT_TRUE(file) << error;
    std::vector<uint32_t> fills;
    for (const wmf::Polygon& polygon : file->polygons) {
        fills.push_back(polygon.brush.color);
    }
    // The markers by spot (x, then y), then the legend in race order.
    const std::vector<uint32_t> expected = {SHIP_COLORS[0], SHIP_COLORS[8], SHIP_COLORS[3],
                                            SHIP_COLORS[3], SHIP_COLORS[0], SHIP_COLORS[3],
                                            SHIP_COLORS[8]};
    EXPECT_EQ(fills, expected);
    // 1000 units at 8 twips: 8000 twips a side, y downwards from the top edge.
    for (const char* adjective : {"Corvane", "Halmish", "Ulvenic"}) {
        bool found = false;
        for (const wmf::Text& text : file->texts) {
            found = found || (text.text == adjective && text.x > 4000 && text.y < 1500);
        }
        EXPECT_TRUE(found) << adjective;
    }
}

TEST_F(ShipPictures, SvgCarriesTheOwnersColoursAndNames) {
    const std::string shown = Render("ships", "shown.svg", {"--ships"}).toStdString();
    const std::string hidden = Render("ships", "hidden.svg").toStdString();
    for (uint16_t race : {1, 4, 9, int(kUnusedRace)}) {
        SCOPED_TRACE(race);
        const QRgb rgb = Rgb(SHIP_COLORS[race - 1]);
        // The colour as the document writes it, in its style sheet or on an item.
        const std::string fill =
            QString("#%1").arg(rgb & 0xFFFFFF, 6, 16, QChar('0')).toStdString();
        EXPECT_EQ(shown.find(fill) != std::string::npos, race != kUnusedRace) << fill;
        EXPECT_EQ(hidden.find(fill), std::string::npos) << fill;
        const std::string name = std::string(">") + kAdjectives[race - 1] + "<";
        EXPECT_EQ(shown.find(name) != std::string::npos, race != kUnusedRace) << name;
        EXPECT_EQ(hidden.find(name), std::string::npos) << name;
    }
}

// print --ships: the markers' ids on the sheets where the ships stand, the legend on
// page (1,1) alone; without the switch neither. pdftotext parts the pages with form feeds.
TEST_F(ShipPictures, PrintShowsShipsOnEverySheetAndTheLegendOnTheFirst) {
    auto pages = [&](const QStringList& switches) {
        const QString out = temp.filePath("map.pdf");
        const RunResult run = Galaxy(
            QStringList{"print", "--no-names", "--no-numbers", "--no-grid", Dir("ships"), out} +
            switches);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const std::string text = RunProgram("pdftotext", {out, "-"}).out;
        std::vector<std::string> split;
        for (size_t at = 0, end; (end = text.find('\f', at)) != std::string::npos; at = end + 1) {
            split.push_back(text.substr(at, end - at));
        }
        return split;
    };
    const std::vector<std::string> shown = pages({"--ships"});
    const std::vector<std::string> hidden = pages({});
    ASSERT_GT(shown.size(), 1u);
    ASSERT_EQ(shown.size(), hidden.size());
    ASSERT_NE(shown[0].find("Page (1,1)"), std::string::npos) << shown[0];
    auto pageOf = [](const std::vector<std::string>& sheets, const std::string& text) {
        std::vector<size_t> found;
        for (size_t p = 0; p < sheets.size(); ++p) {
            if (sheets[p].find(text) != std::string::npos) {
                found.push_back(p + 1);
            }
        }
        return found;
    };
    for (const char* adjective : {"Corvane", "Halmish", "Ulvenic"}) {
        EXPECT_EQ(pageOf(shown, adjective), std::vector<size_t>{1}) << adjective;
        EXPECT_TRUE(pageOf(hidden, adjective).empty()) << adjective;
    }
    EXPECT_TRUE(pageOf(shown, kAdjectives[kUnusedRace - 1]).empty());
    for (const PlacedShip& s : kShips) {
        const std::string id = std::to_string(s.id);
        EXPECT_FALSE(pageOf(shown, id).empty()) << id;
        EXPECT_TRUE(pageOf(hidden, id).empty()) << id;
    }
    // The ship at x 1700 lies beyond the first column of sheets, 1000 to about 1450.
    EXPECT_TRUE(pageOf({shown[0]}, "4324").empty()) << shown[0];
}

} // namespace
