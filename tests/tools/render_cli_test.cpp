// zenorama-galaxy render as a user runs it: the pictures it writes and its refusals.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

struct RunResult {
    int exitCode;
    std::string err;
};

RunResult Galaxy(const QStringList& arguments) {
    QProcess process;
    process.start(ZENORAMA_GALAXY, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.readAllStandardError().toStdString()};
}

int CountPixels(const QImage& image, QRgb color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixel(x, y) == color;
        }
    }
    return n;
}

class RenderCli : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        ASSERT_EQ(Galaxy({"new", Dir()}).exitCode, 0);
    }
    QString Dir() const { return temp.filePath("galaxy"); }
    QString Out(const char* name) const { return temp.filePath(name); }
    QTemporaryDir temp;
};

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
        {{"render", Dir(), Out("a.jpg")}, 2, "must end in .png or .svg"},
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

} // namespace
