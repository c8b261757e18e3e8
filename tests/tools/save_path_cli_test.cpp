// The path from a command's load to its save: one save sequence for every command, the
// x sum that --correct keeps whatever name placement moves, one seed for every draw of
// a run, and a save that refuses to overwrite files another saver changed since the load.
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "new_galaxy_fixture.h"
#include "platform/winbase.h"
#include "run_galaxy.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

class SavePathCli : public NewGalaxyTest {
  protected:
    int64_t XSum(const char* sub = "") const {
        const std::string coords = Contents(Path("XYPLAN.DAT", sub));
        int64_t sum = 0;
        for (size_t k = 0; k + 1 < coords.size(); k += 6) {
            sum += uint8_t(coords[k]) | uint8_t(coords[k + 1]) << 8;
        }
        return sum;
    }
    void CopyTo(const char* sub) const {
        std::filesystem::create_directory(Dir(sub).toStdString());
        for (const char* file : kGalaxyFiles) {
            std::filesystem::copy_file(Path(file), Path(file, sub));
        }
    }
    int64_t DiffXSum(const char* a, const char* b) const {
        const ProcessResult diff = Galaxy({"diff", "--json", Dir(a), Dir(b)});
        return QJsonDocument::fromJson(QByteArray::fromStdString(diff.out))
            .object()["xSumChange"]
            .toInteger(-999999);
    }
};

// A small rectangle puts many planets on one spot: name placement moves them apart, and
// moves again those that the correction then puts onto others.
struct CorrectCase {
    const char* what;
    QStringList options;
};

TEST_F(SavePathCli, GenerateCorrectKeepsTheXSumWhateverNamePlacementMoves) {
    const std::vector<CorrectCase> cases = {
        {"a small rectangle", {"rect", "--width", "100", "--height", "100", "--seed", "7"}},
        {"a small rectangle, another seed",
         {"rect", "--width", "100", "--height", "100", "--seed", "31"}},
        {"a tight spiral",
         {"spiral", "--start", "10", "--end", "10", "--random", "1", "--seed", "5"}},
    };
    CopyTo("loaded");
    const int64_t loaded = XSum();
    for (const CorrectCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ProcessResult run =
            Galaxy(QStringList{"generate", Dir()} + c.options + QStringList{"--correct"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("Checksum corrected: the sum of the x coordinates is kept.\n"),
                  std::string::npos)
            << run.out;
        EXPECT_EQ(XSum(), loaded);
        EXPECT_EQ(DiffXSum("loaded", ""), 0);
    }
}

TEST_F(SavePathCli, GenerateWithoutCorrectSaysTheChangeItWrites) {
    const int64_t loaded = XSum();
    const ProcessResult run =
        Galaxy({"generate", Dir(), "rect", "--width", "100", "--height", "100", "--seed", "7"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string said = "The sum of the x coordinates changed by " +
                             std::to_string(XSum() - loaded) + "; --correct keeps it.\n";
    EXPECT_NE(XSum(), loaded);
    EXPECT_NE(run.out.find(said), std::string::npos) << run.out;
}

// Waits until the clock's second has just turned, so that the next run reads another one.
void WaitForTheNextSecond() {
    const auto now = std::chrono::system_clock::now();
    const auto next = std::chrono::ceil<std::chrono::seconds>(now);
    std::this_thread::sleep_until(next + std::chrono::milliseconds(50));
}

TEST_F(SavePathCli, TheSameSeedWritesTheSameBytesInAnotherSecond) {
    CopyTo("second");
    const QStringList options = {"rect", "--width", "100", "--height", "100", "--seed", "7"};
    ASSERT_EQ(Galaxy(QStringList{"generate", Dir()} + options).exitCode, 0);
    WaitForTheNextSecond();
    ASSERT_EQ(Galaxy(QStringList{"generate", Dir("second")} + options).exitCode, 0);
    EXPECT_EQ(Files("second"), Files());
}

TEST_F(SavePathCli, ImportCorrectKeepsTheXSumWhenAPlanetLandsOnAnother) {
    CopyTo("loaded");
    const int64_t loaded = XSum();
    // Planet 2 onto planet 1's spot: the save moves one of them apart again.
    const std::string csv = Galaxy({"export", Dir(), "-"}).out;
    const size_t row = csv.find("\r\n1,") + 2;
    const std::string first = csv.substr(row, csv.find("\r\n", row) - row);
    const size_t nameEnd = first.find(',', 2);
    const std::string spot = first.substr(nameEnd + 1, first.rfind(',') - nameEnd - 1);
    const std::string table = "id,x,y\r\n2," + spot + "\r\n";
    std::FILE* out = std::fopen((Dir() + "/edit.csv").toUtf8().constData(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(table.data(), 1, table.size(), out);
    std::fclose(out);

    const ProcessResult run = Galaxy({"import", "--correct", Dir(), Dir() + "/edit.csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Name placement: planet"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("x sum as saved: +0\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("--correct does that here"), std::string::npos) << run.out;
    EXPECT_EQ(XSum(), loaded);
    EXPECT_EQ(DiffXSum("loaded", ""), 0);
}

// Another saver's change between this process's load and its save, as two command lines
// overlap: this one loads as every saving command does, the other (a real run of the tool)
// saves, then this one saves.
struct OverlapCase {
    const char* what;
    QStringList other; // the other command line, DIR after its command
    const char* changed;
};

TEST_F(SavePathCli, ASaveRefusesFilesAnotherSaverChangedSinceTheLoad) {
    const std::vector<OverlapCase> cases = {
        {"races --set", {"races", "--set", "2,long,Keepers of Umbrel"}, "RACE.NM"},
        {"size", {"size", "--x", "900,3100"}, "XYPLAN.DAT"},
        {"generate", {"generate", "rect", "--seed", "3"}, "XYPLAN.DAT"},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(ReadPlanetsIn(Dir().toUtf8().constData(), hPlanets), 0);
        QStringList other = c.other;
        other.insert(1, Dir());
        const ProcessResult saved = Galaxy(other);
        ASSERT_EQ(saved.exitCode, 0) << saved.err;
        const std::vector<std::string> theirs = Files();

        EXPECT_EQ(WritePlanetsIn(Dir().toUtf8().constData(), hPlanets), 1);
        EXPECT_STREQ(GetChangedGalaxyFiles(), c.changed);
        EXPECT_EQ(std::string(GetGalaxyFileError()),
                  std::string(c.changed) + ": changed by another program since the galaxy was "
                                           "loaded");
        EXPECT_EQ(Files(), theirs);

        // Told to, the save overwrites them; what it wrote then counts as loaded.
        EXPECT_EQ(OverwritePlanetsIn(Dir().toUtf8().constData(), hPlanets), 0);
        EXPECT_NE(Files(), theirs);
        EXPECT_EQ(WritePlanetsIn(Dir().toUtf8().constData(), hPlanets), 0);
        EXPECT_STREQ(GetChangedGalaxyFiles(), "");
    }
}

TEST_F(SavePathCli, ASaveGoesThroughWhenTheFilesHoldWhatWasLoaded) {
    ASSERT_EQ(ReadPlanetsIn(Dir().toUtf8().constData(), hPlanets), 0);
    // A look, and files written again with the same bytes, change nothing.
    ASSERT_EQ(Galaxy({"info", Dir()}).exitCode, 0);
    const std::string races = Contents(Path("RACE.NM"));
    std::filesystem::remove(Path("RACE.NM"));
    std::FILE* out = std::fopen(Path("RACE.NM").c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(races.data(), 1, races.size(), out);
    std::fclose(out);
    EXPECT_EQ(WritePlanetsIn(Dir().toUtf8().constData(), hPlanets), 0) << GetGalaxyFileError();
}

TEST_F(SavePathCli, AFileRemovedSinceTheLoadCountsAsChanged) {
    ASSERT_EQ(ReadPlanetsIn(Dir().toUtf8().constData(), hPlanets), 0);
    std::filesystem::remove(Path("SHIP.HST"));
    EXPECT_EQ(WritePlanetsIn(Dir().toUtf8().constData(), hPlanets), 1);
    EXPECT_STREQ(GetChangedGalaxyFiles(), "SHIP.HST");
    EXPECT_FALSE(std::filesystem::exists(Path("SHIP.HST")));
}

// A save that fails (the folder mounted read-only, in a mount namespace of its own) says
// so and leaves standard output without the outcome it would have had: no new range, no
// generated galaxy.
TEST_F(SavePathCli, ACommandWhoseSaveFailsPrintsNoOutcome) {
    if (std::system("unshare --mount --propagation private true 2>/dev/null") != 0) {
        GTEST_SKIP() << "no mount namespace of our own here";
    }
    const std::vector<std::string> before = Files();
    for (const QString& command : {QString("size -x 600,3400"), QString("generate --seed 3"),
                                   QString("generate --seed 3 --correct")}) {
        SCOPED_TRACE(command.toStdString());
        const QString dir = "'" + Dir() + "'";
        const QString tail = command.startsWith("generate") ? " rect" : "";
        const ProcessResult run = RunProcess(
            "unshare", {"--mount", "--propagation", "private", "sh", "-c",
                        "mount --bind " + dir + " " + dir + " && mount -o remount,bind,ro " + dir +
                            " && exec '" ZENORAMA_GALAXY "' " + command + " " + dir + tail});
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find("Read-only file system"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Files(), before);
    }
}

// Files shorter or longer than their fixed sizes still load, and info and check say which.
TEST_F(SavePathCli, InfoAndCheckNameTheFilesOfOtherSizes) {
    std::filesystem::resize_file(Path("PLANET.NM"), 9980);
    std::filesystem::resize_file(Path("SHIP.HST"), 53600);
    std::filesystem::resize_file(Path("RACE.NM"), 0);
    const std::vector<std::string> lines = {"PLANET.NM has 9980 bytes instead of 10000.",
                                            "RACE.NM has 0 bytes instead of 682.",
                                            "SHIP.HST has 53600 bytes instead of 53502."};
    const ProcessResult info = Galaxy({"info", Dir()});
    EXPECT_EQ(info.exitCode, 0) << info.err;
    const ProcessResult check = Galaxy({"check", Dir()});
    EXPECT_EQ(check.exitCode, 1) << check.err;
    for (const std::string& line : lines) {
        EXPECT_NE(info.out.find(line), std::string::npos) << line << "\nin\n" << info.out;
        EXPECT_NE(check.out.find(line), std::string::npos) << line << "\nin\n" << check.out;
    }
    std::filesystem::resize_file(Path("PLANET.NM"), 10000);
    std::filesystem::resize_file(Path("SHIP.HST"), 53502);
    std::filesystem::resize_file(Path("RACE.NM"), 682);
    EXPECT_EQ(Galaxy({"info", Dir()}).out.find("bytes instead of"), std::string::npos);
}

} // namespace
