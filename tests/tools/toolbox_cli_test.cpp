// export, import, check and diff run as a user runs them, on galaxies made with `new`
// and then given, in this process, what each test is about.
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_name.h"
#include "model/galaxy_tables.h"
#include "platform/winbase.h"
#include "run_galaxy.h"
#include "tests/support/interrupted_save.h"
#include "tests/support/program_state.h"
#include "tests/support/scratch_dir.h"
#include "toolbox/galaxy_snapshot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

// Bytes() compares just these four files, so an extra file left in the galaxy folder goes unseen
// by it. The interrupted-save test lists the whole folder for that reason.
const char* const kFiles[] = {"PLANET.NM", "XYPLAN.DAT", "RACE.NM", "SHIP.HST"};

using GalaxyBytes = std::map<std::string, std::string>;

// Text that does not parse is recorded as a failure and yields an empty object. Lookups on it then
// give 0 or an empty array, so the check in here is what keeps broken output from passing for an
// empty result.
QJsonObject Json(const std::string& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << text;
    return document.object();
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The commands run as processes of their own, while Edit works on the global tables of the test
// process. The two meet only in the files under dir_, so a change made in the tables counts for a
// command once it has been saved there.
class ToolboxCli : public ::testing::Test {
  protected:
    // A failed ASSERT here makes gtest skip the test body, so no test runs on a galaxy that was
    // never made.
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());
        ASSERT_TRUE(tables_.ok());
        const ProcessResult made = Galaxy({"new", Dir()});
        ASSERT_EQ(made.exitCode, 0) << made.err;
    }
    // The planet table, race names and range that Edit loads are globals and would otherwise carry
    // over into the next test of this process.
    void TearDown() override { ResetProgramState(); }
    QString Dir(const char* sub = "galaxy") const {
        return QString::fromStdString((dir_ / sub).string());
    }
    QString File(const char* name) const { return Dir(name); }
    GalaxyBytes Bytes(const char* sub = "galaxy") const {
        GalaxyBytes bytes;
        for (const char* name : kFiles) {
            bytes[name] = Contents(dir_ / sub / name);
        }
        return bytes;
    }
    // The target must not exist yet: without an overwrite option fs::copy throws on the first file
    // already there. Tests therefore give each copy a new folder name.
    void Copy(const char* from, const char* to) const {
        fs::copy(dir_ / from, dir_ / to, fs::copy_options::recursive);
    }
    // Loads the galaxy, lets edit change the tables, and saves it back.
    void Edit(const char* sub, const std::function<void(PLANET*, SHIPDATA*)>& edit) const {
        // An earlier Edit may have left another range in the globals, as the diff test does with
        // an upper x of 3200 before it edits a further copy. That must not leak into the galaxy
        // read next.
        ResetGalaxyRange();
        // ASSERT leaves only this helper, not the test that called it. After a failed read neither
        // the edit nor the save takes place, and the test goes on with the files as they were.
        ASSERT_EQ(ReadPlanetsIn((dir_ / sub).c_str(), hPlanets), 0) << GetGalaxyFileError();
        auto* planets = static_cast<PLANET*>(GlobalLock(hPlanets));
        auto* ships = static_cast<SHIPDATA*>(GlobalLock(hShips));
        // The pointers hold only until the unlocks below, so an edit that needs a name later has
        // to copy it out.
        edit(planets, ships);
        GlobalUnlock(hShips);
        GlobalUnlock(hPlanets);
        // The tables are stored as the edit left them: double names and places outside the range
        // survive this save, which is what lets the tests hand such galaxies to the commands.
        ASSERT_EQ(WritePlanetsIn((dir_ / sub).c_str(), hPlanets), 0) << GetGalaxyFileError();
    }
    void WriteText(const char* name, const std::string& text) const {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before a command is started on it.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    // Reads the saved file, not the tables, and so shows what a command wrote. A planet takes six
    // bytes, x and y in the first four, and ids count from 1: planet 300 has x at byte 1794 and y
    // at 1796.
    std::array<uint16_t, 2> At(int id, const char* sub = "galaxy") const {
        const std::string coords = Contents(dir_ / sub / "XYPLAN.DAT");
        const auto word = [&](size_t at) {
            // Low byte first. The bytes go through uint8_t because a signed char of 0x80 or more
            // would spread its sign over the high byte: DC 05 must give 0x05DC, 1500.
            return uint16_t(uint8_t(coords[at]) | uint8_t(coords[at + 1]) << 8);
        };
        return {word(size_t(id - 1) * 6), word(size_t(id - 1) * 6 + 2)};
    }
    // The sum needs 32 bits: with x at 1000 or more, 66 planets already pass what 16 bits hold. It
    // is the figure that the checksum correction has to bring back to its old value.
    int32_t XSum(const char* sub = "galaxy") const {
        int32_t sum = 0;
        for (int id = 1; id <= NUM_PLANETS; ++id) {
            sum += At(id, sub)[0];
        }
        return sum;
    }

    ScratchDir scratch_;
    // Initialised from scratch_, so it has to stay declared after it.
    const fs::path dir_ = scratch_.Path();
    GalaxyTables tables_;
};

// Clears the field first so that nothing of a longer old name stays behind the new one. No
// terminator is copied, which lets a name fill the whole field; a longer one would run into the
// next member, so callers keep within its size.
void SetName(PLANET& planet, const char* name) {
    std::memset(planet.szPlanetName, 0, sizeof planet.szPlanetName);
    std::memcpy(planet.szPlanetName, name, std::strlen(name));
}

TEST_F(ToolboxCli, ExportThenImportOfAnUnchangedGalaxyChangesNoByte) {
    // Names a table finds hard, marks the program never writes, and the problems that the
    // save's name placement would act on: none of them may make the import write.
    Edit("galaxy", [](PLANET* p, SHIPDATA*) {
        SetName(p[10], "Comma, and \"quotes\"");
        SetName(p[11], "Line\r\nbreak");
        // 0x81 and 0x9D have no character in Windows-1252. A conversion that put a substitute for
        // them would change the name on its way through the table.
        SetName(p[12], "\x01\t\x81\x9D\xFF\x80\xE9");
        SetName(p[13], "");
        SetName(p[21], "\x7F\x8D\x8F\x90\x1B[2J");
        // Twenty bytes with a leading space: trimming or cutting the name by one character would
        // show up as a rename.
        SetName(p[14], " ABCDEFGHIJKLMNOPQRS");
        // Nonzero but not 1. The table's placed column only says yes or no, so the import must not
        // take the stored 2 for a change and write 1 over it.
        p[15].bUnplaced = 2;
        // Planets 17 and 18 now share a name, which a save with name placement would resolve by a
        // rename.
        SetName(p[16], p[17].szPlanetName);
        p[18].xCoord = p[19].xCoord;
        p[18].yCoord = p[19].yCoord;
        // Outside the range of 1000 to 3000. Import refuses such a value when it is new, but one
        // equal to what the galaxy already holds has to pass.
        p[20].xCoord = 5000;
        p[300].Char1 = 0x5A; // behind the galaxy name's terminator
    });
    const GalaxyBytes before = Bytes();
    for (const char* table : {"planets.csv", "planets.json"}) {
        SCOPED_TRACE(table);
        const ProcessResult exported = Galaxy({"export", Dir(), File(table)});
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        // With --correct the import would also be free to shift planets, and the edits above did
        // alter x values. As no row differs from the galaxy, it must not get that far.
        const ProcessResult imported = Galaxy({"import", "--correct", Dir(), File(table)});
        EXPECT_EQ(imported.exitCode, 0) << imported.err;
        EXPECT_EQ(imported.out, "No planet changes; nothing written.\n");
        EXPECT_EQ(Bytes(), before);
    }
    // The same through standard output and input.
    const ProcessResult csv = Galaxy({"export", Dir(), "-"});
    // Compares with the file that the first pass of the loop wrote, so this has to come after the
    // loop. Neither piped call names a format, and with no file extension to go by both use CSV.
    EXPECT_EQ(csv.out, Contents(dir_ / "planets.csv"));
    const ProcessResult piped =
        Galaxy({"import", Dir(), "-"}, QProcessEnvironment::systemEnvironment(),
               QByteArray::fromStdString(csv.out));
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_EQ(Bytes(), before);
}

TEST_F(ToolboxCli, ImportReadsBackTheJsonThatExportWrites) {
    Copy("galaxy", "other");
    Edit("other", [](PLANET* p, SHIPDATA*) {
        SetName(p[0], "Caf\xE9 \x81\x8D\x8F\x90\x9D\xFF");
        SetName(p[1], "Quote \" and \\ back");
        // Moves planet 3 and so changes the x sum; the import below runs without --correct, so the
        // place has to arrive exactly as exported.
        p[2].xCoord = 1500;
        p[2].yCoord = 2500;
        p[3].bUnplaced = 1;
    });
    ASSERT_EQ(Galaxy({"export", Dir("other"), File("other.json")}).exitCode, 0);
    const ProcessResult imported = Galaxy({"import", Dir(), File("other.json")});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_TRUE(Has(imported.out, "planet 1: renamed")) << imported.out;
    const ProcessResult diff = Galaxy({"diff", "--json", Dir("other"), Dir()});
    EXPECT_EQ(Json(diff.out)["planets"].toArray().size(), 0) << diff.out;
}

TEST_F(ToolboxCli, ExportWritesTheTableAndTheInfoDocument) {
    const ProcessResult csv = Galaxy({"export", Dir(), "-"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_TRUE(csv.out.starts_with("id,name,x,y,placed\r\n1,"));
    // One line end for the header and one for each planet. This count holds only because no name
    // in the sample contains a line break.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), NUM_PLANETS + 1);
    const ProcessResult json = Galaxy({"export", "--format", "json", Dir(), "-"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(json.out, Galaxy({"info", "--json", Dir()}).out);

    // Exit code 2 stands for a command line that makes no sense, 1 for a file or folder that
    // cannot be read or written. In both cases standard output stays empty, so a pipe never
    // receives the message as data.
    const struct {
        QStringList arguments;
        int exitCode;
        const char* message;
    } refusals[] = {
        {{"export", Dir(), File("planets.txt")}, 2, "must end in .csv or .json"},
        {{"export", "--format", "xml", Dir(), "-"}, 2, "invalid --format value 'xml'"},
        {{"export", Dir()}, 2, "the file to write"},
        {{"export", Dir("missing"), "-"}, 1, "PLANET.NM"},
        {{"export", Dir(), File("no-such-dir/planets.csv")}, 1, "cannot write"},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProcessResult run = Galaxy(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(Has(run.err, c.message)) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(ToolboxCli, ImportRefusalsNameLineAndFieldAndWriteNothing) {
    const GalaxyBytes before = Bytes();
    WriteText("bad.csv", "id,name,x,y\r\n1,Here,1500,1500\r\n2,There,4000,1500\r\n"
                         "1,Again,1500,1500\r\n3,\"Far too long a name here\",1500,1500\r\n");
    const ProcessResult csv = Galaxy({"import", Dir(), File("bad.csv")});
    EXPECT_EQ(csv.exitCode, 2);
    EXPECT_EQ(csv.out, "");
    EXPECT_TRUE(Has(csv.err, "bad.csv: line 3, field x: 4000 is outside the galaxy range x 1000 "
                             "to 3000"))
        << csv.err;
    EXPECT_TRUE(Has(csv.err, "line 4, field id: planet 1 comes a second time (first on line 2)"))
        << csv.err;
    EXPECT_TRUE(Has(csv.err, "line 5, field name: the name has 24 characters")) << csv.err;
    EXPECT_TRUE(Has(csv.err, "nothing written")) << csv.err;

    WriteText("bad.json",
              "{\"planets\": [\n{\"id\": 1, \"x\": 1500},\n{\"id\": 2, \"y\": 999}\n]}");
    const ProcessResult json = Galaxy({"import", Dir(), File("bad.json")});
    EXPECT_EQ(json.exitCode, 2);
    EXPECT_TRUE(Has(json.err, "line 3, field y: 999 is outside")) << json.err;

    // A table that cannot be opened gives 1, unlike the 2 for one that was read and found wrong.
    const ProcessResult missing = Galaxy({"import", Dir(), File("none.csv")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(Has(missing.err, "cannot read")) << missing.err;
    EXPECT_EQ(Bytes(), before);
}

// The exported row of a planet, split at its commas (the sample's names have none).
std::vector<std::string> ExportedRow(const std::string& csv, int id) {
    // The line end in front ties the id to the start of a row, so 300 is not found inside a
    // coordinate. The header gives even planet 1 a line end before it, and the 2 added below steps
    // over it. The id must be in the export.
    const std::string start = "\r\n" + std::to_string(id) + ",";
    const size_t at = csv.find(start) + 2;
    const std::string line = csv.substr(at, csv.find("\r\n", at) - at);
    std::vector<std::string> fields;
    for (size_t from = 0;;) {
        const size_t comma = line.find(',', from);
        // On the last field comma is npos, and the huge length is cut by substr to what is left.
        // The field is thus stored before the loop returns.
        fields.push_back(line.substr(from, comma - from));
        if (comma == std::string::npos) {
            return fields;
        }
        from = comma + 1;
    }
}

// Puts no quotes around fields, so it fits only names without commas, quotes or line breaks, and
// needs the five columns of an export.
std::string Row(const std::vector<std::string>& f) {
    return f[0] + "," + f[1] + "," + f[2] + "," + f[3] + "," + f[4] + "\r\n";
}

TEST_F(ToolboxCli, ImportTellsWhatChangedAndSavesAsTheProgramDoes) {
    const std::string csv = Galaxy({"export", Dir(), "-"}).out;
    std::vector<std::string> moved = ExportedRow(csv, 300), renamed = ExportedRow(csv, 301),
                             removed = ExportedRow(csv, 302), twin = ExportedRow(csv, 303);
    const std::string oldName = renamed[1], twinName = ExportedRow(csv, 304)[1];
    // The step of 100 and 50 gives a distance of sqrt(12500), the 111.8 expected below, and adds
    // 100 to the x sum.
    const int x = std::stoi(moved[2]) + 100, y = std::stoi(moved[3]) + 50;
    moved[2] = std::to_string(x);
    moved[3] = std::to_string(y);
    renamed[1] = "Nova Tessaly";
    removed[4] = "0";
    twin[1] = twinName;
    WriteText("edit.csv",
              "id,name,x,y,placed\r\n" + Row(moved) + Row(renamed) + Row(removed) + Row(twin));
    const int32_t sum = XSum();
    // Both copies are taken before any import: one is the reference for the final diff, the other
    // receives the import without correction.
    Copy("galaxy", "original");
    Copy("galaxy", "uncorrected");
    const GalaxyBytes before = Bytes();

    const ProcessResult dry = Galaxy({"import", "--dry-run", Dir(), File("edit.csv")});
    EXPECT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_EQ(Bytes(), before);
    // The row in moved already holds the new place, so the old one is read from csv again. The x
    // sum rises by just 100, since removing planet 302 leaves its coordinates in the file. Planet
    // 303 keeps the name it was given, and 304, the later holder, gets the suffix.
    for (const std::string& line : std::vector<std::string>{
             "planet 300 \"" + moved[1] + "\": moved from " + ExportedRow(csv, 300)[2] + "," +
                 ExportedRow(csv, 300)[3] + " to " + moved[2] + "," + moved[3] +
                 ", distance 111.8\n",
             "planet 301: renamed \"" + oldName + "\" to \"Nova Tessaly\"\n",
             "planet 302 \"" + removed[1] + "\": removed\n", "x sum: +100\n",
             "Name placement: planet 304: renamed \"" + twinName + "\" to \"" + twinName + " I\"\n",
             std::string("Dry run: nothing written.\n")}) {
        EXPECT_TRUE(Has(dry.out, line)) << line << "\nin\n" << dry.out;
    }

    const ProcessResult plain = Galaxy({"import", Dir("uncorrected"), File("edit.csv")});
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_TRUE(Has(plain.out, "the program asks to correct it")) << plain.out;
    EXPECT_EQ(XSum("uncorrected"), sum + 100);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(At(300, "uncorrected"), (std::array<uint16_t, 2>{uint16_t(x), uint16_t(y)}));

    const ProcessResult corrected = Galaxy({"import", "--correct", Dir(), File("edit.csv")});
    EXPECT_EQ(corrected.exitCode, 0) << corrected.err;
    // Planet 300 raised the sum by 100 and a corrected planet gives back one unit, hence 100
    // planets.
    EXPECT_TRUE(Has(corrected.out, "Checksum correction: 100 planets moved in x\n"))
        << corrected.out;
    EXPECT_TRUE(Has(corrected.out, "x sum as saved: +0\n")) << corrected.out;
    EXPECT_TRUE(Has(corrected.out, "Saved the galaxy in ")) << corrected.out;
    EXPECT_EQ(XSum(), sum);
    // The correction moves the first hundred planets one unit left, not planet 300.
    EXPECT_EQ(At(300), (std::array<uint16_t, 2>{uint16_t(x), uint16_t(y)}));
    EXPECT_EQ(At(1)[0], At(1, "original")[0] - 1);
    EXPECT_EQ(At(101), At(101, "original"));

    const QJsonObject diff = Json(Galaxy({"diff", "--json", Dir("original"), Dir()}).out);
    EXPECT_EQ(diff["xSumChange"].toInt(), 0);
    EXPECT_EQ(diff["races"].toArray().size(), 0);
    EXPECT_EQ(diff["ships"].toArray().size(), 0);
    // 100 corrected, 300 moved, 301 and 303 and 304 renamed, 302 removed.
    EXPECT_EQ(diff["planets"].toArray().size(), 105);
    // The name shared by 303 and 304 was resolved by the save, so check finds nothing left.
    EXPECT_EQ(Galaxy({"check", Dir()}).exitCode, 0);
}

struct Problem {
    const char* kind;
    const char* key; // the planet or ship it names; "" for none
    // The number the JSON report holds under key; not looked at when key is empty.
    int value;
    const char* text;
};

// Takes the text and JSON results for one galaxy. The JSON problems must come in the order given,
// while the text only has to contain each part somewhere.
void ExpectProblems(const ProcessResult& text, const ProcessResult& json,
                    const std::vector<Problem>& expected) {
    EXPECT_EQ(text.exitCode, 1) << text.err;
    EXPECT_EQ(json.exitCode, 1) << json.err;
    const QJsonObject report = Json(json.out);
    const QJsonArray problems = report["problems"].toArray();
    EXPECT_EQ(report["count"].toInt(), int(expected.size()));
    // Must be an ASSERT: the loop below indexes problems by the expected count.
    ASSERT_EQ(problems.size(), qsizetype(expected.size())) << json.out;
    for (size_t i = 0; i < expected.size(); ++i) {
        const Problem& p = expected[i];
        SCOPED_TRACE(p.kind);
        const QJsonObject found = problems[qsizetype(i)].toObject();
        EXPECT_EQ(found["kind"].toString().toStdString(), p.kind);
        if (*p.key) {
            EXPECT_EQ(found[p.key].toInt(), p.value);
        }
        EXPECT_TRUE(Has(text.out, p.text)) << text.out;
    }
    // The string stops before a plural s, so it fits one problem as well as several.
    EXPECT_TRUE(Has(text.out, std::to_string(expected.size()) + " problem")) << text.out;
}

TEST_F(ToolboxCli, CheckFindsEachProblemOnce) {
    const ProcessResult sample = Galaxy({"check", Dir()});
    EXPECT_EQ(sample.exitCode, 0) << sample.err;
    EXPECT_EQ(sample.out, "No problems found.\n");
    EXPECT_EQ(Json(Galaxy({"check", "--json", Dir()}).out)["count"].toInt(), 0);

    std::string twin;
    Edit("galaxy", [&](PLANET* p, SHIPDATA* s) {
        // Copied into a std::string because the table is unlocked by the time the name is
        // compared.
        twin = p[9].szPlanetName;
        SetName(p[19], p[9].szPlanetName); // planet 20 named as planet 10
        p[30].xCoord = p[29].xCoord;       // planet 31 on planet 30's spot
        p[30].yCoord = p[29].yCoord;
        p[39].xCoord = 3500; // planet 40 outside the range
        s[1].wRace = 12;     // ship 2 of no race
        s[2].xCoord = 900;   // ship 3 outside the range
        s[3].wRace = 0;      // slot 4 empty before ship 5
        // The copy comes before the old slot is emptied; the other way round slot 9 would receive
        // race 0 and count as empty too. The ship keeps its id, so the report calls it ship 6 in
        // slot 9.
        s[8] = s[5];         // slots 6 to 8 empty before ship 6, moved to slot 9
        s[5].wRace = 0;
    });
    ExpectProblems(Galaxy({"check", Dir()}), Galaxy({"check", "--json", Dir()}),
                   {{"duplicate name", "planet", 20, "the program renames it"},
                    {"coincident planets", "planet", 31, "on the same spot as planet 30"},
                    {"planet outside the range", "planet", 40, "outside the galaxy range"},
                    {"ship of no race", "ship", 2, "owned by race 12"},
                    {"ship outside the range", "ship", 3, "ship 3 (slot 3) at 900,"},
                    {"gap among ship slots", "fromSlot", 4, "ship slots 4 to 4: empty before"},
                    {"gap among ship slots", "fromSlot", 6,
                     "ship slots 6 to 8: empty before ship 6 (slot 9)"}});
    EXPECT_TRUE(Has(Galaxy({"check", Dir()}).out, "\"" + twin + " I\""));

    // A stored range the map cannot use says so once, instead of a line for every planet.
    Edit("galaxy", [](PLANET* p, SHIPDATA* s) {
        // The lower bound now lies above the upper one. The globals are changed first and then
        // packed into the planet table, which is what the save is given.
        wGalaxyXFrom = 3000;
        wGalaxyXTo = 1000;
        PackGalaxyRange(p);
        // From here the problems of the first round are undone, apart from planet 40 at 3500 and
        // ship 3 at 900. With no usable range to measure against, those two must not be reported.
        s[1].wRace = 1;
        s[3].wRace = 1;
        s[5] = s[8];
        s[8].wRace = 0;
        SetName(p[19], "Unique at last");
        p[30].xCoord = uint16_t(p[30].xCoord + 1);
    });
    ExpectProblems(Galaxy({"check", Dir()}), Galaxy({"check", "--json", Dir()}),
                   {{"unusable range", "xFrom", 3000, "stored, but the map cannot use it"}});

    // Check keeps 1 for problems found, so a galaxy it cannot read gives 2.
    const ProcessResult unreadable = Galaxy({"check", Dir("missing")});
    EXPECT_EQ(unreadable.exitCode, 2);
    EXPECT_TRUE(Has(unreadable.err, "PLANET.NM")) << unreadable.err;
}

// Two ships in use with one id: each later one names the slot of the first.
TEST_F(ToolboxCli, CheckReportsTwoShipsWithOneId) {
    Edit("galaxy", [](PLANET*, SHIPDATA* s) {
        s[4].wID = s[1].wID; // slot 5 takes the id of slot 2
        s[5].wID = s[1].wID; // and slot 6 too
        s[6].wID = s[0].wID; // an empty slot's id is no ship's
        s[6].wRace = 0;
    });
    // Both ships go by id 2, so the JSON tells them apart by slot. Slot 6 is compared with slot 2,
    // the first holder, and not with slot 5.
    ExpectProblems(
        Galaxy({"check", Dir()}), Galaxy({"check", "--json", Dir()}),
        {{"two ships with one id", "slot", 5, "ship 2 (slot 5): the same id as the ship in slot 2"},
         {"two ships with one id", "slot", 6,
          "ship 2 (slot 6): the same id as the ship in slot 2"}});
}

// A name that holds a control character, wherever the galaxy keeps it, is a problem.
TEST_F(ToolboxCli, CheckReportsControlCharactersInNames) {
    Edit("galaxy", [](PLANET* p, SHIPDATA* s) {
        StoreGalaxyName("Sky\x1b");
        SetName(p[6], "Bell\x07");
        std::strcpy(szRaceNames[3][RACE_PLURAL], "Tab\tbed");
        // Seven bytes without a terminator, so the end of the old name, Quiet Ember, stays behind
        // them. That is why the text expected below has no closing quote after it.
        std::memcpy(s[1].sName, "Rub\x7Fout", 7);
    });
    ExpectProblems(
        Galaxy({"check", Dir()}), Galaxy({"check", "--json", Dir()}),
        {{"control character in a name", "", 0,
          "galaxy name \"Sky\\u001B\": the name holds a control character (byte 0x1B)"},
         {"control character in a name", "planet", 7, "planet 7 \"Bell\\u0007\": the name holds"},
         {"control character in a name", "race", 4, "race 4 plural name \"Tab\\u0009bed\""},
         {"control character in a name", "slot", 2, "(slot 2) \"Rub\\u007Fout"}});
}

// A save cut off before any new file took its place: check reports it and, like export and
// diff, leaves it as it is; import, which saves, completes it first.
TEST_F(ToolboxCli, AnInterruptedSaveIsReportedAndLeftToTheCommandsThatSave) {
    // Changes nothing, but loads the galaxy that `new` made in another process into the tables
    // here, which the interrupted save needs.
    Edit("galaxy", [](PLANET*, SHIPDATA*) {});
    // Set after Edit has saved, so the new name is in the tables only and the galaxy's own files
    // still hold the old one.
    std::strcpy(static_cast<PLANET*>(GlobalLock(hPlanets))[0].szPlanetName, "Saved at last");
    GlobalUnlock(hPlanets);
    std::vector<uint8_t> images[4];
    ASSERT_TRUE(LeaveInterruptedSave(dir_ / "galaxy", 0, "commit", images));
    std::map<std::string, std::string> folder;
    // Takes whatever lies in the folder, not just the four galaxy files, so that a file added or
    // removed beside them shows as well.
    const auto Folder = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(dir_ / "galaxy")) {
            files[entry.path().filename().string()] = Contents(entry.path());
        }
        return files;
    };
    folder = Folder();

    ExpectProblems(Galaxy({"check", Dir()}), Galaxy({"check", "--json", Dir()}),
                   {{"interrupted save", "", 0, "the next load or save will complete it"}});
    // The name comes from the unfinished save: export shows the galaxy as it will be once
    // completed, without completing it.
    EXPECT_TRUE(Has(Galaxy({"export", Dir(), "-"}).out, "\r\n1,Saved at last,"));
    EXPECT_EQ(Galaxy({"diff", Dir(), Dir()}).exitCode, 0);
    WriteText("rename.csv", "id,name\n2,Second\n");
    EXPECT_EQ(Galaxy({"import", "--dry-run", Dir(), File("rename.csv")}).exitCode, 0);
    EXPECT_EQ(Galaxy({"info", Dir()}).exitCode, 0);
    EXPECT_EQ(Galaxy({"size", Dir()}).exitCode, 0);
    // Compared after the commands that only read and the dry run, and before the import that is
    // allowed to change the folder.
    EXPECT_EQ(Folder(), folder);

    const ProcessResult imported = Galaxy({"import", Dir(), File("rename.csv")});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_TRUE(Has(imported.err, "was completed")) << imported.err;
    EXPECT_EQ(Galaxy({"check", Dir()}).exitCode, 0);
    // The name from the completed save is still there after the import, which therefore worked on
    // the completed galaxy and not on the old files.
    EXPECT_TRUE(Has(Galaxy({"export", Dir(), "-"}).out, "\r\n1,Saved at last,1"));
}

TEST_F(ToolboxCli, DiffTellsEachGroupAndExitsByEquality) {
    const ProcessResult self = Galaxy({"diff", Dir(), Dir()});
    EXPECT_EQ(self.exitCode, 0) << self.err;
    EXPECT_EQ(self.out, "The galaxies are equal.\n");
    EXPECT_EQ(Json(Galaxy({"diff", "--json", Dir(), Dir()}).out)["equal"].toBool(), true);

    // Copied before planet 54 is taken off the map in the first galaxy, so the diff sees it as
    // placed in the second.
    Copy("galaxy", "edited");
    Edit("galaxy", [](PLANET* p, SHIPDATA*) { p[53].bUnplaced = 1; }); // placed in the copy
    Edit("edited", [](PLANET* p, SHIPDATA* s) {
        StoreGalaxyName("Another sky");
        wGalaxyXTo = 3200;
        PackGalaxyRange(p);
        // Steps of 30 and 40 give a distance of exactly 50, which is why the JSON value can be
        // compared without a tolerance. The x sum changes by 30.
        p[49].xCoord = uint16_t(p[49].xCoord + 30); // planet 50 moves 50 units
        p[49].yCoord = uint16_t(p[49].yCoord + 40);
        SetName(p[50], "Renamed one");
        p[51].bUnplaced = 1;
        std::strcpy(szRaceNames[2][RACE_PLURAL], "Wanderers");
        s[0].wCrew = uint16_t(s[0].wCrew + 5);
        // Fills the field with twenty characters padded by spaces; the report is expected to show
        // the name without the padding.
        std::memcpy(s[0].sName, "New name            ", 20);
        s[1].wRace = 0; // ship 2 gone
        // Ships are matched by id: with its old one the copy would be a second ship 3 and not an
        // added ship.
        s[10] = s[2];   // a ship 99 added
        s[10].wID = 99;
    });
    const ProcessResult text = Galaxy({"diff", Dir(), Dir("edited")});
    EXPECT_EQ(text.exitCode, 1) << text.err;
    for (const char* part :
         {"Galaxy:\ngalaxy name: \"Zenorama sample galaxy\" to \"Another sky\"\n",
          "galaxy range: was x 1000 to 3000, y 1000 to 3000; now x 1000 to 3200, y 1000 to 3000\n",
          "Planets:\n", ": moved from ", ", distance 50.0\n", "planet 51: renamed ",
          "\": removed\n", "\": placed\n", "Races:\nrace 3 plural name: ", " to \"Wanderers\"\n",
          "Ships:\nship 1 (slot 1) \"New name\": crew ", "name \"Long Patience\" to \"New name\"",
          "ship 2 (slot 2) \"Quiet Ember\": removed, race 2 at ",
          "ship 99 (slot 11) \"Salt Wind\": added, race 3 at ", "x sum: +30\n"}) {
        EXPECT_TRUE(Has(text.out, part)) << part << "\nin\n" << text.out;
    }
    const QJsonObject json = Json(Galaxy({"diff", "--json", Dir(), Dir("edited")}).out);
    EXPECT_EQ(json["equal"].toBool(), false);
    EXPECT_EQ(json["galaxy"].toArray().size(), 2);
    // Planets 50 moved, 51 renamed, 52 removed and 54 placed.
    EXPECT_EQ(json["planets"].toArray().size(), 4);
    EXPECT_EQ(json["races"].toArray().size(), 1);
    EXPECT_EQ(json["ships"].toArray().size(), 3);
    EXPECT_EQ(json["other"].toArray().size(), 0);
    EXPECT_EQ(json["xSumChange"].toInt(), 30);
    const QJsonObject moved = json["planets"].toArray()[0].toObject();
    EXPECT_EQ(moved["id"].toInt(), 50);
    EXPECT_EQ(moved["distance"].toDouble(), 50.0);
    const QJsonArray fields = json["ships"].toArray()[0].toObject()["fields"].toArray();
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0].toObject()["field"].toString(), "crew");
    EXPECT_EQ(fields[1].toObject()["to"].toString(), "New name");

    // Bytes that no group shows still make the galaxies differ.
    Copy("galaxy", "spare");
    // A byte that holds no name, place or range, so a comparison of the shown values alone would
    // call the two galaxies equal.
    Edit("spare", [](PLANET* p, SHIPDATA*) { p[400].Char1 = 7; });
    const ProcessResult spare = Galaxy({"diff", Dir(), Dir("spare")});
    EXPECT_EQ(spare.exitCode, 1);
    EXPECT_TRUE(Has(spare.out, "Other:\n1 spare planet bytes differ")) << spare.out;

    // For diff 1 means that the galaxies differ, so a missing folder and a missing argument both
    // give 2.
    EXPECT_EQ(Galaxy({"diff", Dir(), Dir("missing")}).exitCode, 2);
    EXPECT_EQ(Galaxy({"diff", Dir()}).exitCode, 2);
}

} // namespace
