// zenorama-galaxy render as a user runs it: the pictures it writes and its refusals. A
// .wmf picture is read back by our metafile reader and by wmf2svg.
#include "model/galaxy_tables.h"
#include "tests/support/galaxy_builder.h"
#include "tests/support/pictured_planets.h"
#include "tests/support/wmf2svg.h"
#include "tests/support/wmf_reader.h"
#include "tests/tools/sample_galaxy_cli.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

int CountPixels(const QImage& image, QRgb color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixel(x, y) == color;
        }
    }
    return n;
}

class RenderCli : public SampleGalaxyCli {};

// The sample galaxy spans 2000 units: at zoom 8 16000 twips, with a quarter inch
// around, 16720 twips or 1115 pixels at 96 dpi.
TEST_F(RenderCli, PngOfTheWholeRange) {
    RunResult run = Galaxy({"render", Dir(), Out("map.png")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QImage map(Out("map.png"));
    ASSERT_FALSE(map.isNull());
    EXPECT_EQ(map.size(), QSize(1115, 1115));
    EXPECT_GT(CountPixels(map, qRgb(0, 0, 0x80)), 1000); // the dotted grid
    EXPECT_EQ(CountPixels(map, qRgb(0, 0x80, 0)), 0);    // no sheets without a printer

    ASSERT_EQ(Galaxy({"render", "--no-grid", "--dpi", "192", Dir(), Out("plain.png")}).exitCode, 0);
    QImage plain(Out("plain.png"));
    EXPECT_EQ(plain.size(), QSize(2229, 2229));
    EXPECT_EQ(CountPixels(plain, qRgb(0, 0, 0x80)), 0);
}

// Without text and grid only the squares remain: at 288 dpi 40 twips are 8 pixels, an
// outline of 28 pixels for each of the 500 planets (a few overlap).
TEST_F(RenderCli, SquaresAreFortyTwips) {
    RunResult run = Galaxy({"render", "--no-names", "--no-numbers", "--no-grid", "--dpi", "288",
                            Dir(), Out("squares.png")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QImage squares(Out("squares.png"));
    int black = CountPixels(squares, qRgb(0, 0, 0));
    EXPECT_LE(black, 500 * 28);
    EXPECT_GT(black, 500 * 28 * 9 / 10);
}

TEST_F(RenderCli, SvgOfAPart) {
    RunResult run = Galaxy({"render", "--zoom", "25", "--from", "1500,1500", "--size", "400,300",
                            Dir(), Out("part.svg")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ifstream in(Out("part.svg").toStdString());
    std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("viewBox=\"0 0 715 548\""), std::string::npos); // 10720 x 8220 twips
    EXPECT_NE(svg.find(">1600</text>"), std::string::npos);            // a grid value
    EXPECT_NE(svg.find("Nimbus Mono PS"), std::string::npos);          // the Courier stand-in
}

TEST_F(RenderCli, RefusalsNameWhatIsWrong) {
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{"render", "--zoom", "0", Dir(), Out("a.png")}, 2, "--zoom value '0'"},
        {{"render", "--zoom", "x", Dir(), Out("a.png")}, 2, "--zoom value 'x'"},
        {{"render", "--dpi", "5000", Dir(), Out("a.png")}, 2, "--dpi value '5000'"},
        {{"render", "--from", "1,2,3", Dir(), Out("a.png")}, 2, "--from value '1,2,3'"},
        {{"render", "--size", "0,10", Dir(), Out("a.png")}, 2, "--size value '0,10'"},
        {{"render", "--zoom", "25", Dir(), Out("a.png")}, 2, "at most 1309 units"},
        {{"render", Dir(), Out("a.jpg")}, 2, "must end in .png, .svg or .wmf"},
        {{"render"}, 2, "picture to write"},
        {{"render", Out("missing"), Out("a.png")}, 1, "PLANET.NM"},
        {{"render", Dir(), Out("no-such-dir/a.png")}, 1, "a.png: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        RunResult run = Galaxy(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_FALSE(QFile::exists(Out("a.png")));
}

std::vector<uint8_t> ReadFile(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A sample galaxy whose planet 1 lies on the range's bottom-left corner and planet 2 on
// its top-right one, in the range the test gives.
class RenderWmf : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(temp.isValid()); }
    // 500 planets over the range, planet 1 on its bottom-left corner and planet 2 on its
    // top-right one, written as the galaxy's files and put into the tables.
    void MakeGalaxy(uint16_t wFrom, uint16_t wTo) {
        const uint16_t side = uint16_t(wTo - wFrom);
        GalaxyBuilder galaxy;
        galaxy.Range(wFrom, wTo, wFrom, wTo).Name("Kelvar reach"); // a name stores the range
        for (int id = 1; id <= NUM_PLANETS; ++id) {
            const uint16_t x = id == 1 ? wFrom : id == 2 ? wTo : uint16_t(wFrom + id * 7919 % side);
            const uint16_t y = id == 1 ? wFrom : id == 2 ? wTo : uint16_t(wFrom + id * 4813 % side);
            galaxy.Planet(id, ("Kelvar " + std::to_string(id)).c_str(), x, y);
        }
        ASSERT_TRUE(QDir().mkpath(Dir()));
        ASSERT_TRUE(galaxy.WriteFiles(Dir().toStdString()));
        galaxy.Fill();
    }
    std::vector<wmf::Planet> Expected(int32_t zoom, bool names = true) const {
        return PicturedPlanets(hPlanets, zoom, names);
    }
    // render with the switches to the picture `name`, read back by our reader.
    std::optional<wmf::File> Render(const char* name, const QStringList& switches = {}) {
        RunResult run = Galaxy(QStringList{"render"} + switches + QStringList{Dir(), Out(name)});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::string error;
        std::optional<wmf::File> file = wmf::Read(ReadFile(Out(name)), error);
        EXPECT_TRUE(file) << error;
        return file;
    }
    // What wmf2svg makes of the picture, checked against the planets; "" when it holds.
    std::string ReadByWmf2Svg(const char* name, const std::vector<wmf::Planet>& expected) {
        std::string error;
        std::optional<wmf::Svg> svg = wmf::Wmf2Svg(ReadFile(Out(name)), error);
        return svg ? wmf::CheckPlanets(*svg, expected) : error;
    }
    QString Dir() const { return temp.filePath("galaxy"); }
    QString Out(const char* name) const { return temp.filePath(name); }
    QTemporaryDir temp;
    GalaxyTables tables;
};

// The default range at 8 twips a unit: 16000 twips a side; the planet on the bottom-left
// corner is not drawn, the one on the top-right corner is, at the file's (16000, 0).
TEST_F(RenderWmf, TheWholeRangeAtTheClipboardsScale) {
    MakeGalaxy(1000, 3000);
    std::optional<wmf::File> file = Render("map.wmf");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->right, 16000);
    EXPECT_EQ(file->bottom, 16000);
    EXPECT_EQ(file->inch, 1440);

    const std::vector<wmf::Planet> expected = Expected(8);
    ASSERT_EQ(file->rectangles.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const wmf::Rectangle& r = file->rectangles[i];
        ASSERT_EQ(r.left + 20, expected[i].x) << i;
        ASSERT_EQ(r.top + 20, expected[i].y) << i;
        ASSERT_EQ(r.right - r.left, 40) << i;
        ASSERT_EQ(r.bottom - r.top, 40) << i;
    }
    EXPECT_EQ(expected.front().label, "Kelvar 2/2"); // planet 1 is left out
    EXPECT_EQ(expected.front().x, 16000);
    EXPECT_EQ(expected.front().y, 0);
    // The grid at zoom 8 steps 200 units: its x values hang from the top edge.
    for (const char* value : {"1200", "2000", "3000"}) {
        bool found = false;
        for (const wmf::Text& t : file->texts) {
            found = found || (t.text == value && t.y == 0 && t.x == (std::stoi(value) - 1000) * 8);
        }
        EXPECT_TRUE(found) << value;
    }

    if (!wmf::HaveWmf2Svg()) {
        GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
    }
    EXPECT_EQ(ReadByWmf2Svg("map.wmf", expected), "");
}

// The display switches of render reach the picture.
TEST_F(RenderWmf, DisplaySwitchesAsForThePictures) {
    MakeGalaxy(1000, 3000);
    std::optional<wmf::File> file = Render("plain.wmf", {"--no-names", "--no-grid"});
    ASSERT_TRUE(file);
    const std::vector<wmf::Planet> expected = Expected(8, false);
    ASSERT_EQ(file->texts.size(), expected.size()); // numbers only, no grid values
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(file->texts[i].text, expected[i].label);
    }
    EXPECT_TRUE(file->lines.empty());
}

// The widest range the galaxy size dialog allows, 9980 units, at 3 twips a unit.
TEST_F(RenderWmf, AWideRangeAtASmallerScale) {
    MakeGalaxy(10, 9990);
    std::optional<wmf::File> file = Render("wide.wmf");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->right, 29940);
    EXPECT_EQ(file->bottom, 29940);
    const std::vector<wmf::Planet> expected = Expected(3);
    ASSERT_EQ(file->rectangles.size(), expected.size());
    EXPECT_EQ(file->rectangles.front().right, 29940 + 20);
    if (wmf::HaveWmf2Svg()) {
        EXPECT_EQ(ReadByWmf2Svg("wide.wmf", expected), "");
    }
}

TEST_F(RenderWmf, ZoomFromAndSizeAreRefused) {
    MakeGalaxy(1000, 3000);
    for (const QStringList& option :
         {QStringList{"--zoom", "8"}, {"--from", "1000,1000"}, {"--size", "100,100"}}) {
        RunResult run = Galaxy(QStringList{"render"} + option + QStringList{Dir(), Out("a.wmf")});
        SCOPED_TRACE(option.join(' ').toStdString());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(option.front().toStdString() + " does not go with a .wmf"),
                  std::string::npos)
            << run.err;
    }
    EXPECT_FALSE(QFile::exists(Out("a.wmf")));
}

} // namespace
