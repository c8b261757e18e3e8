// zenorama-galaxy as a separate process: its files, its JSON, its exit codes.
#include "platform/codepage.h"
#include "run_galaxy.h"
#include "tests/support/galaxy_builder.h"
#include "tests/support/scratch_dir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs the program on galaxies in a scratch directory of the test's own. Dir gives a path as a
// command argument and Path one for looking at the files; both only build names, so a galaxy
// exists once a test has run new or written its files. InfoJson turns the output of info --json
// into an object and keeps the raw text for checks that parsing would hide.
class GalaxyCliTest : public ::testing::Test {
  protected:
    // With an empty path the names below would be relative and the galaxies would land in the
    // working directory.
    void SetUp() override { ASSERT_FALSE(dir_.empty()); }
    QString Dir(const char* sub = "galaxy") const {
        return QString::fromStdString((dir_ / sub).string());
    }
    fs::path Path(const char* file, const char* sub = "galaxy") const { return dir_ / sub / file; }

    // Uses EXPECT throughout because ASSERT cannot be used in a function that returns a value.
    // Output that does not parse gives an empty object, and the caller's own checks then fail as
    // well.
    QJsonObject InfoJson(const QString& dir) {
        const ProcessResult run = Galaxy({"info", "--json", dir});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        // QJsonObject does not keep the order of the keys, and it has already undone the escapes,
        // so tests of either need this text.
        json_ = run.out;
        return document.object();
    }

    // Declared before dir_, which is initialised from it; members are initialised in the order of
    // declaration.
    ScratchDir scratch_;
    const fs::path dir_ = scratch_.Path();
    std::string json_;
};

// A folder with three of the files gets an empty SHIP.HST, and the galaxy loads; the
// other files stay as they were, and an existing SHIP.HST is never touched.
TEST_F(GalaxyCliTest, ShipsOnlyWritesAMissingEmptyShipFileAndNothingElse) {
    ASSERT_EQ(Galaxy({"new", Dir()}).exitCode, 0);
    fs::remove(Path("SHIP.HST"));
    const std::string names = Contents(Path("PLANET.NM"));
    const ProcessResult made = Galaxy({"new", Dir(), "--ships-only"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    EXPECT_EQ(Contents(Path("SHIP.HST")), std::string(53502, '\0'));
    EXPECT_EQ(Contents(Path("PLANET.NM")), names);
    // Exactly the four galaxy files: no temporary or leftover file of the save may stay in the
    // directory.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "galaxy"), fs::directory_iterator()), 4);
    EXPECT_EQ(InfoJson(Dir())["shipCount"].toInt(), 0);

    // Four bytes are far from the proper 53502, yet even such a file counts as existing and is
    // kept.
    std::ofstream(Path("SHIP.HST"), std::ios::binary) << "kept";
    // --force, which lets a plain new overwrite, does not do so together with --ships-only.
    for (const QStringList& args : {QStringList{"new", Dir(), "--ships-only"},
                                    QStringList{"new", Dir(), "--ships-only", "--force"}}) {
        const ProcessResult refused = Galaxy(args);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_NE(refused.err.find("SHIP.HST exists"), std::string::npos) << refused.err;
        EXPECT_EQ(Contents(Path("SHIP.HST")), "kept");
    }
}

TEST_F(GalaxyCliTest, NewWritesAGalaxyThatInfoShowsWhole) {
    const ProcessResult made = Galaxy({"new", Dir()});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    // 500 names of 20 bytes; the next line is 500 records of 6 bytes.
    EXPECT_EQ(fs::file_size(Path("PLANET.NM")), 10000u);
    EXPECT_EQ(fs::file_size(Path("XYPLAN.DAT")), 3000u);
    EXPECT_EQ(fs::file_size(Path("RACE.NM")), 682u);
    EXPECT_EQ(fs::file_size(Path("SHIP.HST")), 53502u);

    const QJsonObject galaxy = InfoJson(Dir());
    // The keys in the order of the layout.
    size_t last = 0;
    // The keys are searched with their quotes, so "placed" is not found inside the "unplaced" of a
    // planet.
    for (const char* key : {"\"galaxyName\"", "\"range\"", "\"placed\"", "\"planets\"", "\"races\"",
                            "\"shipCount\"", "\"newShipId\"", "\"ships\""}) {
        const size_t at = json_.find(key);
        // Must stop here: npos is the largest size_t, so it would pass the order check and then
        // fail every key after it.
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, last) << key;
        last = at;
    }
    EXPECT_EQ(galaxy["galaxyName"].toString(), "Zenorama sample galaxy");
    const QJsonObject range = galaxy["range"].toObject();
    EXPECT_EQ(range["xFrom"].toInt(), 1000);
    EXPECT_EQ(range["xTo"].toInt(), 3000);
    EXPECT_EQ(range["yFrom"].toInt(), 1000);
    EXPECT_EQ(range["yTo"].toInt(), 3000);
    EXPECT_EQ(galaxy["placed"].toInt(), 500);

    const QJsonArray planets = galaxy["planets"].toArray();
    ASSERT_EQ(planets.size(), 500);
    std::set<QString> names;
    std::set<std::pair<int, int>> spots;
    for (qsizetype k = 0; k < planets.size(); ++k) {
        const QJsonObject planet = planets[k].toObject();
        EXPECT_EQ(planet["id"].toInt(), k + 1);
        const QString name = planet["name"].toString();
        EXPECT_FALSE(name.isEmpty());
        // Latin-1 has one byte for each character, so this bounds the name by the 20 bytes of its
        // field. The size in UTF-8 could be larger.
        EXPECT_LE(name.toLatin1().size(), 20);
        names.insert(name);
        const int x = planet["x"].toInt(), y = planet["y"].toInt();
        EXPECT_TRUE(x >= 1000 && x <= 3000 && y >= 1000 && y <= 3000) << x << "," << y;
        spots.insert({x, y});
        EXPECT_EQ(planet["unplaced"].toInt(), 0);
    }
    // Sets drop duplicates, so 500 entries mean that no two planets share a name, and below, that
    // no two share a spot.
    EXPECT_EQ(names.size(), 500u);
    EXPECT_EQ(spots.size(), 500u);
    // The range and the name in the spare bytes: 1000 = 0x03E8, 3000 = 0x0BB8.
    const int expected[] = {0xE8, 0x03, 0xB8, 0x0B, 0xE8, 0x03, 0xB8, 0x0B, 'Z', 'e'};
    // Planets 1 to 8 carry xFrom, xTo, yFrom and yTo, two bytes each with the low one first; the
    // galaxy's name starts at planet 9 with 'Z' and 'e'.
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(planets[k].toObject()["char1"].toInt(), expected[k]) << k;
    }

    const QJsonArray races = galaxy["races"].toArray();
    ASSERT_EQ(races.size(), 11);
    for (const auto& race : races) {
        for (const char* kind : {"long", "plural", "adjective"}) {
            EXPECT_FALSE(race.toObject()[kind].toString().isEmpty()) << kind;
        }
    }
    const QJsonArray ships = galaxy["ships"].toArray();
    EXPECT_GE(ships.size(), 3);
    EXPECT_EQ(galaxy["shipCount"].toInt(), ships.size());
    int highest = 0;
    for (const auto& value : ships) {
        const QJsonObject ship = value.toObject();
        EXPECT_GE(ship["race"].toInt(), 1);
        EXPECT_LE(ship["race"].toInt(), 11);
        EXPECT_FALSE(ship["name"].toString().isEmpty());
        EXPECT_EQ(ship["code"].toString().size(), 3);
        highest = std::max(highest, ship["id"].toInt());
    }
    // A new ship takes the number after the highest in use, not the count of ships plus one.
    EXPECT_EQ(galaxy["newShipId"].toInt(), highest + 1);

    const ProcessResult summary = Galaxy({"info", Dir()});
    EXPECT_EQ(summary.exitCode, 0);
    EXPECT_NE(summary.out.find("Zenorama sample galaxy"), std::string::npos);
    EXPECT_NE(summary.out.find("Placed 500 of 500"), std::string::npos);
}

TEST_F(GalaxyCliTest, JsonCarriesEveryByteOfTheNames) {
    // Bytes that a careless path would lose: some the code page leaves undefined, the quote and
    // backslash that JSON must escape, control characters and a trailing run of high bytes. There
    // is no NUL among them, so c_str() passes all 14.
    const std::string odd = "\x80\x81\x9D\xFF\"\\\x01\t \xE9\x7F\x8D\x8F\x90";
    fs::create_directories(dir_ / "odd");
    ASSERT_TRUE(GalaxyBuilder()
                    .Planet(1, odd.c_str(), 0, 0)
                    .Race(5, "", "\x8A\xC6")
                    .Name("Caf\xE9 \x93galaxy\x94")
                    .WriteFiles(dir_ / "odd"));

    const QJsonObject galaxy = InfoJson(Dir("odd"));
    // Converts a JSON string back to the code page, so the comparison is made on the bytes stored
    // in the file.
    const auto ansi = [](const QJsonValue& value) {
        return platform::Utf8ToAnsi(value.toString().toStdString());
    };
    // Arrays count from 0 and ids from 1: planet 1 is element 0, and race 5 below is element 4.
    EXPECT_EQ(ansi(galaxy["planets"].toArray()[0].toObject()["name"]), odd);
    EXPECT_EQ(ansi(galaxy["races"].toArray()[4].toObject()["plural"]), "\x8A\xC6");
    EXPECT_EQ(ansi(galaxy["galaxyName"]), "Caf\xE9 \x93galaxy\x94");
    // The round trip alone would also pass if both directions shared the same wrong mapping, so
    // one name is compared in Unicode: 0x93 and 0x94 are the curly quotes.
    EXPECT_EQ(galaxy["galaxyName"].toString(), QString::fromUtf8("Caf\u00E9 \u201Cgalaxy\u201D"));
    EXPECT_EQ(galaxy["shipCount"].toInt(), 0);
    EXPECT_EQ(galaxy["ships"].toArray().size(), 0);
    // Not one control character reaches the terminal as it is: DEL and the C1 controls
    // that undefined bytes stand for are escaped, like those below 0x20.
    for (size_t i = 0; i < json_.size(); ++i) {
        // char may be signed, and then bytes from 0x80 up would be negative and count as below
        // 0x20.
        const auto byte = static_cast<unsigned char>(json_[i]);
        // U+0080 to U+009F are C2 80 to C2 9F in UTF-8, so a C2 followed by less than A0 is a raw
        // C1 control. C2 A0 and above are printable or spaces and may pass.
        const bool c1 =
            byte == 0xC2 && i + 1 < json_.size() && static_cast<unsigned char>(json_[i + 1]) < 0xA0;
        EXPECT_FALSE((byte < 0x20 && byte != '\n') || byte == 0x7F || c1) << i << json_;
    }
}

TEST_F(GalaxyCliTest, NewRefusesToOverwriteWithoutForce) {
    ASSERT_EQ(Galaxy({"new", Dir()}).exitCode, 0);
    const std::string fresh = Contents(Path("XYPLAN.DAT"));
    std::ofstream(Path("XYPLAN.DAT"), std::ios::binary) << "the user's own galaxy";

    const ProcessResult refused = Galaxy({"new", Dir()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("PLANET.NM"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
    // A refusal must leave the files alone, not just report an error after writing some of them.
    EXPECT_EQ(Contents(Path("XYPLAN.DAT")), "the user's own galaxy");

    fs::remove(Path("PLANET.NM")); // any one of the four is enough to refuse
    EXPECT_EQ(Galaxy({"new", Dir()}).exitCode, 1);

    const ProcessResult forced = Galaxy({"new", "--force", Dir()});
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    EXPECT_EQ(Contents(Path("XYPLAN.DAT")), fresh); // the same sample every time
}

// One command line and its outcome: 0 for success, 1 when the galaxy or its files are at fault, 2
// when the command line is.
struct ExitCase {
    QStringList arguments;
    int exitCode;
    const char* message; // in stderr, or in stdout for help
};

TEST_F(GalaxyCliTest, ExitCodesTellSuccessGalaxyErrorsAndUsageErrors) {
    ASSERT_EQ(Galaxy({"new", Dir()}).exitCode, 0);
    std::ofstream(dir_ / "plain-file") << "x";
    // A directory where a galaxy file belongs makes the save fail even with --force.
    fs::create_directories(dir_ / "blocked" / "XYPLAN.DAT");
    const QString missing = Dir("missing");
    const QString plain = Dir("plain-file");
    const ExitCase cases[] = {
        {{"--help"}, 0, "Commands:"},
        {{"info", "--help"}, 0, "--json"},
        {{"new", "--help"}, 0, "--force"},
        {{"info", Dir()}, 0, "Zenorama sample galaxy"},
        {{}, 2, "no command"},
        {{"frobnicate"}, 2, "unknown command 'frobnicate'"},
        {{"info", "--jsn", Dir()}, 2, "jsn"},
        {{"info", Dir(), Dir()}, 2, "one directory"},
        {{"new"}, 2, "one directory"},
        {{"info", missing}, 1, "PLANET.NM: No such file or directory"},
        {{"new", Dir("plain-file") + "/sub"}, 1, "plain-file"},
        {{"new", "--force", Dir("blocked")}, 1, "XYPLAN.DAT: Is a directory"},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProcessResult run = Galaxy(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        const std::string& text = c.exitCode == 0 ? run.out : run.err;
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
        // On failure stdout stays empty, so a script that reads it never takes an error for a
        // result.
        if (c.exitCode != 0) {
            EXPECT_TRUE(run.out.empty()) << run.out;
        }
    }
    // PLANET.NM could have been written, but the save failed on XYPLAN.DAT; a failed save must not
    // leave part of a galaxy behind.
    EXPECT_FALSE(fs::exists(dir_ / "blocked" / "PLANET.NM"));
}

TEST_F(GalaxyCliTest, VersionIsTheProjectVersion) {
    const ProcessResult run = Galaxy({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    // PROJECT_VERSION is a string literal that the compiler joins to its neighbours, and the whole
    // output is compared, newline included.
    EXPECT_EQ(run.out, "zenorama-galaxy " PROJECT_VERSION "\n");
}

// Run without a runtime directory (as root often is), the commands still say nothing
// beyond their own output.
TEST_F(GalaxyCliTest, SuccessfulCommandsWriteNothingToStderr) {
    QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
    bare.remove("XDG_RUNTIME_DIR");
    // The order matters: new creates the galaxy that the other three commands read.
    for (const QStringList& arguments :
         {QStringList{"new", Dir()}, QStringList{"info", Dir()},
          QStringList{"render", "--zoom", "2", Dir(), Dir("map.png")},
          QStringList{"render", "--zoom", "2", Dir(), Dir("map.svg")}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProcessResult run = Galaxy(arguments, bare);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
    }
}

// The drawing commands make a runtime directory of their own when there is none, and
// leave nothing of it behind, whether they drew or stopped at a usage error.
TEST_F(GalaxyCliTest, DrawingCommandsRemoveTheirOwnRuntimeDirectory) {
    ASSERT_EQ(Galaxy({"new", Dir()}).exitCode, 0);
    fs::create_directory(dir_ / "tmp");
    QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
    bare.remove("XDG_RUNTIME_DIR");
    // Points temporary files at an empty directory of the test's own, where anything left behind
    // shows up.
    bare.insert("TMPDIR", Dir("tmp"));
    for (const QStringList& arguments :
         {QStringList{"render", "--zoom", "2", Dir(), Dir("map.svg")},
          QStringList{"print", "--zoom", "25", Dir(), Dir("map.pdf")},
          QStringList{"render", "--zoom", "0", Dir(), Dir("map.png")}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProcessResult run = Galaxy(arguments, bare);
        // contains compares whole arguments, so only the run with --zoom 0 expects the usage error
        // 2; the 25 of the print command does not match.
        EXPECT_EQ(run.exitCode, arguments.contains("0") ? 2 : 0) << run.err;
        // Checked after each run, so the trace names the command that left something.
        EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
    }
    // Shows that the first two commands really drew, since an empty tmp would also follow from
    // doing nothing.
    EXPECT_TRUE(fs::exists(dir_ / "map.svg"));
    EXPECT_TRUE(fs::exists(dir_ / "map.pdf"));
}

} // namespace
