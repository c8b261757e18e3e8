// zenorama-galaxy ships as a user runs it: the table of the ships in use on the terminal,
// as CSV read back by the import's record reader, and as JSON.
#include "galaxy_process.h"
#include "tests/support/galaxy_builder.h"
#include "tests/support/scratch_dir.h"
#include "toolbox/csv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Writes a galaxy with three known ships, and one without ships, into scratch folders, runs the
// ships command on them and compares the output with cells written out by hand. A ShipCase pairs
// the fields that Record turns into a SHIPDATA with the text the table must show. The order of the
// names here ties those cells to the CSV heading and the JSON keys, so a new column needs a name
// here, a cell in each case and a look at the positions in IsNumber. The last test needs no
// fixture: it holds the listing of a new sample galaxy against info --json.
const std::vector<std::string> kHeader = {
    "id",      "name", "owner", "x",         "y",         "hull",     "engine",     "beams",
    "torpedo", "fuel", "crew",  "colonists", "tritanium", "duranium", "molybdenum", "credits"};

// The columns that hold numbers, by position in kHeader.
bool IsNumber(size_t column) {
    // Name, owner, engine and torpedo are text even when a cell looks like a number: the ship in
    // slot 2 has owner "12", engine "0" and torpedo "11", and JSON must give all three as strings.
    return column != 1 && column != 2 && column != 6 && column != 8;
}

// A ship record whose every field differs from the others, so that a column that shows
// the wrong field shows the wrong number.
struct ShipFields {
    uint16_t id, race;
    const char* name;
    uint16_t x, y, hull, drive, beams, torp, fuel, crew, colonists, tri, dur, mol, money;
};

SHIPDATA Record(const ShipFields& f) {
    SHIPDATA ship{};
    ship.wID = f.id;
    ship.wRace = f.race;
    std::memcpy(ship.sCode, "q7z", 3);
    // Blanks fill the whole field first and the name is copied over them without its terminating
    // zero; the min cuts a name that is longer than the field. The expected cells hold no trailing
    // blanks, so the listing has to drop this padding while it keeps the leading blanks of the
    // name in slot 2.
    std::memset(ship.sName, ' ', sizeof ship.sName);
    std::memcpy(ship.sName, f.name, std::min(std::strlen(f.name), sizeof ship.sName));
    ship.xCoord = f.x;
    ship.yCoord = f.y;
    ship.wShipType = f.hull;
    ship.wDriveLevel = f.drive;
    ship.wBeamWeapons = f.beams;
    ship.wTorpLevel = f.torp;
    ship.wFuel = f.fuel;
    ship.wCrew = f.crew;
    ship.wColonists = f.colonists;
    ship.wTri = f.tri;
    ship.wDur = f.dur;
    ship.wMol = f.mol;
    ship.wMoney = f.money;
    // Fields beside the listed ones, which no column shows.
    ship.wWarp = 4001;
    // No expected cell holds a value from 4001 to 4006, so a column that reads one of these fields
    // fails its comparison.
    ship.wBeamLevel = 4002;
    ship.wTorps = 4003;
    ship.wTorpsBays = 4004;
    ship.wFighterBays = 4005;
    ship.wSupplies = 4006;
    return ship;
}

struct ShipCase {
    // The place in the ship table, which is separate from the id: slot 2 holds id 3 and slot 499
    // holds id 65535. The cases stand in rising slot order because the tests match row i of the
    // output to case i.
    int slot;
    ShipFields fields;
    // One cell per column, in the order of kHeader. The fields hold Windows-1252 bytes and the
    // cells UTF-8, so \xE9 in a name is \xC3\xA9 here.
    std::vector<std::string> cells; // as the table shows them, UTF-8
};

// Owner by the race's adjective, or its number past race 11; the engine and torpedoes by
// the ship editor's names, or the level when the editor has no name for it; names with a
// comma, quotes, leading spaces, a Windows-1252 letter and a control sequence; slot order.
const ShipCase kShips[] = {
    {0,
     {7, 2, "Hale, \"Dusk\"", 1210, 1320, 15, 9, 3, 10, 410, 95, 12, 31, 32, 33, 6000},
     {"7", "Hale, \"Dusk\"", "Ombrine", "1210", "1320", "15", "Transwarp Drive", "3",
      "Mark 8 Phoont", "410", "95", "12", "31", "32", "33", "6000"}},
    {2,
     {3, 12,
      "  Lys\xE9"
      "a\x1B[2J",
      2000, 2100, 0, 0, 0, 11, 0, 1, 2, 3, 4, 5, 65535},
     {"3",
      "  Lys\xC3\xA9"
      "a\x1B[2J",
      "12", "2000", "2100", "0", "0", "0", "11", "0", "1", "2", "3", "4", "5", "65535"}},
    {499,
     {65535, 11, "Twenty Letters Named", 65535, 0, 300, 1, 65535, 0, 65534, 65533, 65532, 65531,
      65530, 65529, 65528},
     {"65535", "Twenty Letters Named", "Tess\xC3\xB6ran", "65535", "0", "300", "StarDrive 1",
      "65535", "No torps", "65534", "65533", "65532", "65531", "65530", "65529", "65528"}},
};

class ShipsCli : public ::testing::Test {
  protected:
    void SetUp() override {
        // gtest skips the test body after a fatal failure in SetUp, so no command runs on a folder
        // that was not made.
        ASSERT_FALSE(scratch_.Path().empty());
        GalaxyBuilder galaxy;
        // The adjective's \xF6 must come out as \xC3\xB6, which checks the conversion in the owner
        // column as well as in names. Race 12 owns the ship in slot 2 but gets no name here.
        galaxy.Race(2, "The Ombrine League", "Ombrines", "Ombrine")
            .Race(11, "The Quell of Tessor", "Tessori", "Tess\xF6ran")
            .Ship(1, 8, 0); // an empty slot between them
        for (const ShipCase& ship : kShips) {
            galaxy.Ship(ship.slot, Record(ship.fields));
        }
        // Just these two folders are made; RefusalsAndHelp counts on Dir("missing") not being
        // there.
        for (const char* sub : {"galaxy", "empty"}) {
            std::filesystem::create_directory(scratch_.PathOf(sub));
        }
        ASSERT_TRUE(galaxy.WriteFiles(scratch_.PathOf("galaxy")));
        ASSERT_TRUE(GalaxyBuilder().WriteFiles(scratch_.PathOf("empty")));
    }
    std::string Dir(const char* sub = "galaxy") const { return scratch_.PathOf(sub).string(); }
    // gtest builds a new fixture object for each test, so each one writes and reads its own
    // galaxies.
    ScratchDir scratch_;
};

TEST_F(ShipsCli, CsvReadsBackFieldByFieldWithTheImportsReader) {
    const GalaxyRun run = RunGalaxy({"ships", "--csv", Dir()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::vector<std::vector<std::string>> records;
    CsvReader reader(run.out);
    CsvRecord record;
    size_t fieldCount = 0;
    CsvError error;
    CsvReader::Result result;
    // The loop stops at the end of the input and at a malformed record alike; the check of result
    // after it tells the two apart and reports the reader's line and reason.
    while ((result = reader.Next(record, fieldCount, error)) == CsvReader::Result::kRecord) {
        EXPECT_EQ(fieldCount, kHeader.size()) << "line " << record.line;
        records.push_back(record.fields);
    }
    ASSERT_EQ(result, CsvReader::Result::kEnd) << error.line << ": " << error.reason;
    // Fatal, because the loop below indexes records by ship. The heading is record 0, so ship i is
    // record i + 1.
    ASSERT_EQ(records.size(), 1 + std::size(kShips));
    EXPECT_EQ(records[0], kHeader);
    for (size_t i = 0; i < std::size(kShips); ++i) {
        SCOPED_TRACE("slot " + std::to_string(kShips[i].slot));
        for (size_t c = 0; c < kHeader.size(); ++c) {
            EXPECT_EQ(records[i + 1][c], kShips[i].cells[c]) << kHeader[c];
        }
    }
    // RFC 4180: every record ends in CRLF, and no line ends without it.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1 + std::ssize(kShips));
    // The first LF must be the second byte of the first CRLF. With no LF at all the two sides are
    // npos and 0, so that fails too.
    EXPECT_EQ(run.out.find("\n"), run.out.find("\r\n") + 1);
    EXPECT_EQ(run.out.substr(run.out.size() - 2), "\r\n");
}

TEST_F(ShipsCli, JsonHoldsTheSameTableWithNumbersAsNumbers) {
    const GalaxyRun run = RunGalaxy({"ships", "--json", Dir()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonArray ships = document.object().value("ships").toArray();
    ASSERT_EQ(ships.size(), std::ssize(kShips));
    for (qsizetype i = 0; i < ships.size(); ++i) {
        const ShipCase& expected = kShips[i];
        SCOPED_TRACE("slot " + std::to_string(expected.slot));
        const QJsonObject ship = ships[i].toObject();
        // The equal size together with the lookup of each heading below means that the object has
        // these keys and no others.
        EXPECT_EQ(ship.size(), std::ssize(kHeader));
        for (size_t c = 0; c < kHeader.size(); ++c) {
            const QJsonValue value = ship.value(QString::fromStdString(kHeader[c]));
            if (IsNumber(c)) {
                ASSERT_TRUE(value.isDouble()) << kHeader[c];
                // Compared as text so that both kinds of column share the same cells: the number
                // 1210 becomes "1210".
                EXPECT_EQ(std::to_string(value.toInteger()), expected.cells[c]) << kHeader[c];
            } else {
                ASSERT_TRUE(value.isString()) << kHeader[c];
                EXPECT_EQ(value.toString().toStdString(), expected.cells[c]) << kHeader[c];
            }
        }
    }
}

// One line a ship under the headings, in slot order; every line as long as the others,
// so that each column lines up; control bytes of a name escaped, as info shows names.
TEST_F(ShipsCli, TerminalLinesLineUpAndEscapeControls) {
    const GalaxyRun run = RunGalaxy({"ships", Dir()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find('\x1B'), std::string::npos);
    std::vector<std::string> lines;
    // Text after the last LF is not collected, so the line count below also fails when the last
    // line lacks its line end.
    for (size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos; at = end + 1) {
        lines.push_back(run.out.substr(at, end - at));
    }
    ASSERT_EQ(lines.size(), 1 + std::size(kShips)) << run.out;
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which gives characters:
    // of \xC3\xA9 just the first byte counts. Byte lengths would differ between lines that do line
    // up.
    auto characters = [](const std::string& utf8) {
        return std::count_if(utf8.begin(), utf8.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    for (const std::string& line : lines) {
        EXPECT_EQ(characters(line), characters(lines[0])) << line;
    }
    // Texts start under their headings, numbers end under theirs (line 1 is ASCII).
    const std::string& heading = lines[0];
    const std::string& first = lines[1];
    EXPECT_EQ(first.find("Hale, \"Dusk\""), heading.find("name")) << first;
    EXPECT_EQ(first.find("Ombrine"), heading.find("owner")) << first;
    EXPECT_EQ(first.find("Transwarp Drive"), heading.find("engine")) << first;
    EXPECT_EQ(first.find("Mark 8 Phoont"), heading.find("torpedo")) << first;
    // Both sides are the position just past the last character: the 4 digits of 1210 on the left,
    // the single x of the heading on the right.
    EXPECT_EQ(first.find("1210") + 4, heading.find("x ") + 1) << first;
    EXPECT_EQ(first.find("6000") + 4, heading.size()) << first;
    // The id 65535 in the last line makes this column five wide, so 7 stands at index 4 and the
    // heading id at index 3; both end at 5.
    EXPECT_EQ(first.find("7") + 1, heading.find("id") + 2) << first;
    EXPECT_NE(lines[2].find("  Lys\xC3\xA9"
                            "a\\x1b[2J"),
              std::string::npos)
        << lines[2];
    // rfind from position 0 tests for a prefix. This name is the longest as shown, 20 characters
    // against 14 for the escaped one, so just the gap of two blanks parts it from the owner.
    EXPECT_EQ(lines[3].rfind("65535  Twenty Letters Named  Tess\xC3\xB6ran", 0), 0u) << lines[3];
}

TEST_F(ShipsCli, AGalaxyWithoutShipsGivesTheHeadingsAlone) {
    const struct {
        const char* option;
        std::string out;
    } cases[] = {
        {"--csv",
         "id,name,owner,x,y,hull,engine,beams,torpedo,fuel,crew,colonists,tritanium,duranium,"
         "molybdenum,credits\r\n"},
        {"--json", "{\"ships\":[]}\n"},
    };
    // The whole output is compared, so the CSV heading spelled out above has to change together
    // with kHeader.
    for (const auto& c : cases) {
        const GalaxyRun run = RunGalaxy({"ships", c.option, Dir("empty")});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
    const GalaxyRun text = RunGalaxy({"ships", Dir("empty")});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 1) << text.out;
    // Without rows the columns are as narrow as their headings, so id starts the line instead of
    // being pushed right by a long id.
    EXPECT_EQ(text.out.rfind("id  name  owner", 0), 0u) << text.out;
}

TEST_F(ShipsCli, RefusalsAndHelp) {
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"ships", "--csv", "--json", Dir()}, 2, "--csv and --json do not go together"},
        {{"ships", Dir(), Dir()}, 2, "ships takes one directory at most"},
        {{"ships", "--tsv", Dir()}, 2, "Unknown option 'tsv'"},
        {{"ships", Dir("missing")}, 1, "PLANET.NM"},
    };
    for (const auto& c : cases) {
        // The trace names a case by its second argument, so each row needs at least two.
        SCOPED_TRACE(c.arguments[1]);
        const GalaxyRun run = RunGalaxy(c.arguments);
        // Wrong usage exits with 2, a galaxy that cannot be loaded with 1; either way the message
        // goes to standard error and standard output stays empty.
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    const GalaxyRun help = RunGalaxy({"ships", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("Usage: zenorama-galaxy ships [OPTIONS] [DIR]\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--csv"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--json"), std::string::npos) << help.out;
    const GalaxyRun general = RunGalaxy({"--help"});
    EXPECT_NE(general.out.find("  ships    [DIR]"), std::string::npos) << general.out;
}

// The sample galaxy's ships as info --json gives them: ids, names, places, and each
// owner's adjective from the race names.
TEST(ShipsOfTheSampleGalaxy, AgreeWithInfo) {
    ScratchDir scratch;
    const std::string dir = scratch.PathOf("sample").string();
    ASSERT_EQ(RunGalaxy({"new", dir}).exitCode, 0);
    const GalaxyRun info = RunGalaxy({"info", "--json", dir});
    const GalaxyRun ships = RunGalaxy({"ships", "--json", dir});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    ASSERT_EQ(ships.exitCode, 0) << ships.err;
    const QJsonObject galaxy =
        QJsonDocument::fromJson(QByteArray::fromStdString(info.out)).object();
    const QJsonArray expected = galaxy.value("ships").toArray();
    const QJsonArray races = galaxy.value("races").toArray();
    const QJsonArray listed = QJsonDocument::fromJson(QByteArray::fromStdString(ships.out))
                                  .object()
                                  .value("ships")
                                  .toArray();
    // A fixed count keeps the test from passing on two empty lists.
    ASSERT_EQ(expected.size(), 6);
    ASSERT_EQ(listed.size(), expected.size());
    for (qsizetype i = 0; i < listed.size(); ++i) {
        const QJsonObject a = expected[i].toObject();
        const QJsonObject b = listed[i].toObject();
        for (const char* key : {"id", "name", "x", "y"}) {
            EXPECT_EQ(a.value(key), b.value(key)) << key << " of ship " << i;
        }
        // info gives the owner as a race number counted from 1, while the races array counts from
        // 0: race 1 is element 0.
        EXPECT_EQ(b.value("owner"),
                  races[a.value("race").toInt() - 1].toObject().value("adjective"));
    }
}

} // namespace
