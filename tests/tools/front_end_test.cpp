// zenorama-galaxy is a front end: the commands that draw nothing it runs itself, and what
// it does not, the full tool zenorama-galaxy-qt does, in the same process, and the user
// sees what the tool says.
#include "sample_galaxy_cli.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FrontEndTest : public SampleGalaxyCli {
  protected:
    // The front end copied into a folder of its own, bin/, with nothing beside it.
    QString LoneFrontEnd() {
        const fs::path bin = fs::canonical(temp.path().toStdString()) / "alone" / "bin";
        fs::create_directories(bin);
        fs::copy_file(ZENORAMA_GALAXY, bin / "zenorama-galaxy");
        return QString::fromStdString((bin / "zenorama-galaxy").string());
    }
};

} // namespace

TEST_F(FrontEndTest, CommandLinesGetWhatTheFullToolAnswers) {
    // A link to the front end from elsewhere finds the tool beside the front end itself.
    const QString link = Out("linked-galaxy");
    ASSERT_TRUE(QFile::link(ZENORAMA_GALAXY, link));
    const QStringList commandLines[] = {
        {"--version"},
        {"--help"},
        {"info", Dir()},
        {"info", "--json", Dir()},
        {"info", Out("missing")},
        {"frobnicate"},
        {},
    };
    for (const QStringList& arguments : commandLines) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const RunResult tool = RunProgram(ZENORAMA_GALAXY_QT, arguments);
        EXPECT_FALSE(tool.out.empty() && tool.err.empty());
        for (const QString& frontEnd : {QString(ZENORAMA_GALAXY), link}) {
            const RunResult run = RunProgram(frontEnd, arguments);
            EXPECT_EQ(run.exitCode, tool.exitCode);
            EXPECT_EQ(run.out, tool.out);
            EXPECT_EQ(run.err, tool.err);
        }
    }
}

// Every command that draws nothing runs in the front end's own process: without the full
// tool beside it, each still answers as the full tool does.
TEST_F(FrontEndTest, RunsTheCommandsThatDrawNothingWithoutTheFullTool) {
    const QString frontEnd = LoneFrontEnd();
    ASSERT_EQ(RunProgram(ZENORAMA_GALAXY_QT, {"export", Dir(), Out("planets.csv")}).exitCode, 0);
    const QStringList commandLines[] = {
        {"--version"},
        {"--help"},
        {},
        {"info", Dir()},
        {"info", "--json", Dir()},
        {"info", "--jsn", Dir()},
        {"check", Dir()},
        {"check", "--json", Dir()},
        {"diff", Dir(), Dir()},
        {"export", Dir(), "-"},
        {"export", "--format", "json", Dir(), "-"},
        {"races", Dir()},
        {"size", Dir()},
        {"import", "--dry-run", Dir(), Out("planets.csv")},
        {"generate", "--help"},
        {"generate", Dir(), "spiral", "--seed", "x"},
        {"new", Dir()},
    };
    for (const QStringList& arguments : commandLines) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const RunResult tool = RunProgram(ZENORAMA_GALAXY_QT, arguments);
        EXPECT_FALSE(tool.out.empty() && tool.err.empty());
        const RunResult run = RunProgram(frontEnd, arguments);
        EXPECT_EQ(run.exitCode, tool.exitCode);
        EXPECT_EQ(run.out, tool.out);
        EXPECT_EQ(run.err, tool.err);
    }
}

// What the commands that save write is the same, byte for byte, whichever executable
// runs them: the front end without Qt, or the full tool.
TEST_F(FrontEndTest, CommandsThatSaveWriteWhatTheFullToolWrites) {
    // One planet renamed and moved; its x moved by 1000 for --correct to take back.
    std::ofstream(Out("planets.csv").toStdString())
        << "id,name,x,y,placed\r\n7,Brisk Harbour,2234,2345,1\r\n";
    const QStringList commandLines[] = {
        {"generate", "GALAXY", "spiral", "--seed", "7", "--rotations", "3"},
        {"generate", "GALAXY", "rect", "--seed", "9", "--correct"},
        {"size", "GALAXY", "--x", "500,3500"},
        {"races", "GALAXY", "--set", "3,long,The Nerrow Pact"},
        {"import", "GALAXY", Out("planets.csv")},
        {"import", "--correct", "GALAXY", Out("planets.csv")},
    };
    const char* const files[] = {"PLANET.NM", "XYPLAN.DAT", "RACE.NM", "SHIP.HST"};
    for (const QStringList& commandLine : commandLines) {
        SCOPED_TRACE(commandLine.join(' ').toStdString());
        fs::path written[2];
        int k = 0;
        for (const QString& program : {QString(ZENORAMA_GALAXY), QString(ZENORAMA_GALAXY_QT)}) {
            written[k] = fs::path(Out(k == 0 ? "by-front-end" : "by-full-tool").toStdString());
            fs::remove_all(written[k]);
            ASSERT_EQ(Galaxy({"new", QString::fromStdString(written[k].string())}).exitCode, 0);
            QStringList arguments = commandLine;
            arguments.replaceInStrings("GALAXY", QString::fromStdString(written[k].string()));
            const RunResult run = RunProgram(program, arguments);
            EXPECT_EQ(run.exitCode, 0) << run.err;
            ++k;
        }
        std::string fresh;
        std::string changed;
        for (const char* file : files) {
            // EXPECT_TRUE: the bytes would flood the log.
            EXPECT_TRUE(Contents(written[0] / file) == Contents(written[1] / file)) << file;
            fresh += Contents(fs::path(Dir().toStdString()) / file);
            changed += Contents(written[0] / file);
        }
        EXPECT_TRUE(changed != fresh) << "the command changed nothing";
    }
}

TEST_F(FrontEndTest, WithoutTheFullToolSaysWhatItCannotRun) {
    const QString frontEnd = LoneFrontEnd();
    const fs::path tool = fs::path(frontEnd.toStdString()).parent_path().parent_path() / "libexec" /
                          "zenorama" / "zenorama-galaxy-qt";
    struct Case {
        bool toolThere; // a file that is not executable
        const char* error;
    };
    for (const Case& c :
         {Case{false, "No such file or directory"}, Case{true, "Permission denied"}}) {
        SCOPED_TRACE(c.error);
        if (c.toolThere) {
            fs::create_directories(tool.parent_path());
            std::ofstream(tool) << "#!/bin/sh\necho ran\n";
        }
        const RunResult run = RunProgram(frontEnd, {"print", Dir(), Out("sheets.pdf")});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "zenorama-galaxy: cannot run " + tool.string() + ": " + c.error + "\n");
    }
}

// Without /proc (a chroot that lacks it) the front end finds the tool by the name it was
// started by, as the shell found it: by its path or through PATH. Each run unmounts /proc
// in a mount namespace of its own, which takes root.
TEST_F(FrontEndTest, FindsTheToolWithoutProc) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' runtime in the programs needs /proc itself";
#endif
    if (std::system("unshare --mount --propagation private true 2>/dev/null") != 0) {
        GTEST_SKIP() << "no mount namespace of our own here";
    }
    const RunResult tool = RunProgram(ZENORAMA_GALAXY_QT, {"print", "--help"});
    const QString frontEnd = ZENORAMA_GALAXY;
    const QString folder = QFileInfo(frontEnd).absolutePath();
    const QString scripts[] = {
        "umount -l /proc && exec '" + frontEnd + "' print --help",
        "umount -l /proc && PATH='" + folder + "':$PATH exec zenorama-galaxy print --help",
    };
    for (const QString& script : scripts) {
        SCOPED_TRACE(script.toStdString());
        const RunResult run =
            RunProgram("unshare", {"--mount", "--propagation", "private", "sh", "-c", script});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, tool.out);
    }
}
