// The front end's own render draws the very PNG the full tool draws, byte for byte; what
// it does not take, it leaves to the tool without a word or a file, and the user sees
// what the tool does.
#include "model/galaxy.h"
#include "platform/null/headless.h"
#include "tests/support/galaxy_builder.h"
#include "tests/support/program_state.h"
#include "tests/tools/sample_galaxy_cli.h"
#include "tools/galaxy/quick_render.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::optional<std::string> FileContents(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Planets spread over the default range with names in the letters of Windows-1252 beyond
// ASCII, the one of planet 1 given, and one without a name.
GalaxyBuilder OwnGalaxy(const char* firstName) {
    static const char* const kNames[] = {
        "Caf\xE9 Tor",   "Gro\xDFmark", "\xD8rnholt",    "\x80-Drift",  "\x8Cnora",
        "Kel\x97Varn",   "Quix\x99",    "\xC6th\xE9lis", "\xD1ombre",   "\xFEorr\xFF",
        "Zyl\xE2n \xB0", "\xC7ir\xF5",  "M\xFCr \xBD",   "\x8Aolv\x9C", "\x85nd",
    };
    GalaxyBuilder builder;
    builder.AllUnplaced().Planet(1, firstName, 1500, 1500);
    for (int k = 0; k < int(std::size(kNames)); ++k) {
        builder.Planet(k + 2, kNames[k], uint16_t(1050 + 127 * k), uint16_t(2950 - 131 * k));
    }
    return builder.Planet(40, "", 2000, 1100).Race(1, "The \xC9ventail Accord");
}

class QuickRenderTest : public SampleGalaxyCli {
  protected:
    // Written as the program writes a galaxy, on services of the test's own that are gone
    // again before a render makes its own.
    QString Write(const GalaxyBuilder& galaxy, const char* name) {
        const QString dir = Out(name);
        fs::create_directories(dir.toStdString());
        platform::HeadlessServices services;
        EXPECT_TRUE(galaxy.WriteFiles(dir.toStdString()));
        ResetProgramState();
        return dir;
    }

    // RenderPngQuickly in this process, which starts as the front end's does; what it
    // printed goes to `printed`.
    static std::optional<int> Quickly(const QStringList& arguments, std::string& printed) {
        {
            platform::HeadlessServices services;
            ResetProgramState();
        }
        std::vector<std::string> args = {"zenorama-galaxy"};
        for (const QString& argument : arguments) {
            args.push_back(argument.toStdString());
        }
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const std::optional<int> status = RenderPngQuickly(int(args.size()), argv.data());
        printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        return status;
    }
};

TEST_F(QuickRenderTest, DrawsThePngTheFullToolDraws) {
    const QString galaxies[] = {Dir(), Write(OwnGalaxy("\xC5sgard \xA9"), "own")};
    const QStringList options[] = {
        {},
        {"--zoom", "3"},
        {"--zoom=12"},
        {"--dpi", "150"},
        {"--dpi", "300"},
        {"--from", "1000,1000", "--size", "800,600"},
        {"--no-names"},
        {"--no-numbers"},
        {"--no-grid"},
        {"--no-names", "--no-numbers", "--no-grid"},
    };
    const QString quick = Out("quick.png"), full = Out("full.png");
    for (const QString& galaxy : galaxies) {
        for (const QStringList& option : options) {
            SCOPED_TRACE((galaxy + " " + option.join(' ')).toStdString());
            std::string printed;
            EXPECT_EQ(Quickly(QStringList{"render"} + option + QStringList{galaxy, quick}, printed),
                      0);
            EXPECT_EQ(printed, "");
            const RunResult tool = RunProgram(ZENORAMA_GALAXY_QT, QStringList{"render"} + option +
                                                                      QStringList{galaxy, full});
            ASSERT_EQ(tool.exitCode, 0) << tool.err;
            const std::optional<std::string> drawn = FileContents(quick);
            EXPECT_TRUE(drawn && drawn == FileContents(full));
            QFile::remove(quick);
            QFile::remove(full);
        }
    }
}

// What the front end does not draw itself it leaves alone: no file, nothing printed. The
// user then gets from the front end exactly what the full tool gives.
TEST_F(QuickRenderTest, LeavesTheRestToTheFullTool) {
    const QString out = Out("map.png");
    struct Case {
        const char* why;
        QStringList arguments;
    };
    const Case cases[] = {
        {"zoom out of range", {"render", "--zoom", "99", Dir(), out}},
        {"zoom not a number", {"render", "--zoom", "abc", Dir(), out}},
        {"an unknown option", {"render", "--colour", "red", Dir(), out}},
        {"help", {"render", "--help", Dir(), out}},
        {"short help", {"render", "-h", Dir(), out}},
        {"an option twice", {"render", "--dpi", "96", "--dpi", "96", Dir(), out}},
        {"three positional arguments", {"render", Dir(), Dir(), out}},
        {"squares under two pixels", {"render", "--dpi", "48", Dir(), out}},
        {"an SVG", {"render", Dir(), Out("map.svg")}},
        {"a metafile", {"render", Dir(), Out("map.wmf")}},
        {"no galaxy there", {"render", Out("missing"), out}},
        {"a control byte in a name", {"render", Write(OwnGalaxy("Esc\x1Bpe"), "escape"), out}},
        {"a soft hyphen", {"render", Write(OwnGalaxy("Soft\xADline"), "soft-hyphen"), out}},
        {"a no-break space", {"render", Write(OwnGalaxy("Wide\xA0Gap"), "no-break"), out}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const QString written = c.arguments.last();
        std::string printed;
        EXPECT_EQ(Quickly(c.arguments, printed), std::nullopt);
        EXPECT_EQ(printed, "");
        EXPECT_FALSE(QFile::exists(written));

        RunResult tool = RunProgram(ZENORAMA_GALAXY_QT, c.arguments);
        // The tool's usage names the program as its argv[0], which the front end hands on.
        for (std::string* text : {&tool.out, &tool.err}) {
            for (size_t at; (at = text->find(ZENORAMA_GALAXY_QT)) != std::string::npos;) {
                text->replace(at, std::strlen(ZENORAMA_GALAXY_QT), ZENORAMA_GALAXY);
            }
        }
        const std::optional<std::string> toolFile = FileContents(written);
        QFile::remove(written);
        const RunResult frontEnd = RunProgram(ZENORAMA_GALAXY, c.arguments);
        EXPECT_EQ(frontEnd.exitCode, tool.exitCode);
        EXPECT_EQ(frontEnd.out, tool.out);
        EXPECT_EQ(frontEnd.err, tool.err);
        EXPECT_TRUE(FileContents(written) == toolFile);
        QFile::remove(written);
    }
}

// The host's font settings hold for the front end too: where they ask for text drawn
// otherwise than the raster surface draws it, the picture is the full tool's.
TEST_F(QuickRenderTest, FollowsTheHostsFontSettings) {
    const QString plain = Out("plain.png"), quick = Out("quick.png"), full = Out("full.png");
    ASSERT_EQ(RunProgram(ZENORAMA_GALAXY, {"render", Dir(), plain}).exitCode, 0);
    struct Case {
        const char* why;
        const char* edit;
    };
    const Case cases[] = {
        {"full hinting", "<edit name='hintstyle' mode='assign'><const>hintfull</const></edit>"},
        {"no antialiasing", "<edit name='antialias' mode='assign'><bool>false</bool></edit>"},
    };
    const QString config = Out("fonts.conf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::ofstream(config.toStdString())
            << "<?xml version='1.0'?>\n<!DOCTYPE fontconfig SYSTEM 'fonts.dtd'>\n<fontconfig>\n"
            << "<include ignore_missing='yes'>/etc/fonts/fonts.conf</include>\n"
            << "<match target='font'>" << c.edit << "</match>\n</fontconfig>\n";
        qputenv("FONTCONFIG_FILE", config.toLocal8Bit());
        const RunResult frontEnd = RunProgram(ZENORAMA_GALAXY, {"render", Dir(), quick});
        const RunResult tool = RunProgram(ZENORAMA_GALAXY_QT, {"render", Dir(), full});
        qunsetenv("FONTCONFIG_FILE");
        ASSERT_EQ(frontEnd.exitCode, 0) << frontEnd.err;
        ASSERT_EQ(tool.exitCode, 0) << tool.err;
        const std::optional<std::string> drawn = FileContents(quick);
        EXPECT_TRUE(drawn && drawn == FileContents(full));
        EXPECT_TRUE(drawn != FileContents(plain)); // the setting shows in the picture
    }
}

} // namespace
