// Planet rows in and out, and what import makes of them: every refusal with its line and
// field, the columns a CSV may leave out or add, and rows that leave a planet unchanged.
#include "toolbox/galaxy_diff.h"
#include "toolbox/planet_import.h"
#include "toolbox/planet_rows.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// 500 planets on a grid inside the start range 1000..3000, named "P1" to "P500".
GalaxySnapshot Grid() {
    GalaxySnapshot g;
    for (int k = 0; k < NUM_PLANETS; ++k) {
        PLANET& p = g.planets[size_t(k)];
        std::snprintf(p.szPlanetName, sizeof p.szPlanetName, "P%d", k + 1);
        // 25 columns and 20 rows give x from 1000 to 2920 and y from 1000 to 2900. Several cases
        // rely on these values: planet 2 is at 1080, 1000, planet 6 at 1400, 1000, and planet 26
        // starts the second row at 1000, 1100.
        p.xCoord = uint16_t(1000 + (k % 25) * 80);
        p.yCoord = uint16_t(1000 + (k / 25) * 100);
        // IDs count from 1 and the array from 0, so planet 10 is planets[9] throughout these
        // tests.
        p.ID = int16_t(k + 1);
    }
    return g;
}

// Writes the stored bytes directly, past the import rules, so a test can start from a name that
// import would refuse. The name must fit the field with its terminator, since strcpy checks no
// length.
void SetName(GalaxySnapshot& g, int id, const char* name) {
    // Clearing the whole field first leaves no tail of a longer old name behind the new
    // terminator.
    std::memset(g.planets[size_t(id - 1)].szPlanetName, 0, PLANET_NAME_MAX + 1);
    std::strcpy(g.planets[size_t(id - 1)].szPlanetName, name);
}

// What one import gives: the refusals of both stages in one list, and the galaxy as planned.
struct Taken {
    std::vector<Refusal> refusals;
    GalaxySnapshot after;
};

// Runs the two stages in order: a reader turns the text into rows, then PlanImport holds them
// against the galaxy. The plan is made even when the reader has refused something, so a test that
// expects one refusal also shows that the second stage adds no other for the same fault.
Taken Import(const GalaxySnapshot& before, const std::string& text, bool json = false) {
    Taken taken;
    const std::vector<PlanetRow> rows =
        json ? ReadJsonRows(text, taken.refusals) : ReadCsvRows(text, taken.refusals);
    ImportPlan plan = PlanImport(before, rows);
    // The reader's refusals stay in front of the plan's, so an index into the list depends on the
    // stage as well as on the row.
    taken.refusals.insert(taken.refusals.end(), plan.refusals.begin(), plan.refusals.end());
    taken.after = plan.after;
    return taken;
}

// One bad table and the single refusal it must give. The line counts from 1 in the text, and the
// reason is only a part of the expected message, so the wording round it can change.
struct RefusalCase {
    const char* what;
    std::string text;
    int line;
    const char* field; // "" when the refusal names no field
    const char* reason;
};

// Checks one table for exactly one refusal, both in its parts and in the text made from it.
void ExpectOneRefusal(const GalaxySnapshot& before, const RefusalCase& c, bool json) {
    SCOPED_TRACE(c.what);
    const Taken taken = Import(before, c.text, json);
    // A failed ASSERT returns from this helper only, so the caller's loop still goes on to the
    // next case. It also guards the access to the first element below.
    ASSERT_EQ(taken.refusals.size(), 1u);
    const Refusal& r = taken.refusals[0];
    EXPECT_EQ(r.line, c.line);
    EXPECT_EQ(r.field, c.field);
    EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
    EXPECT_NE(RefusalText(r).find("line " + std::to_string(c.line)), std::string::npos);
}

TEST(PlanetImport, RefusesEveryBadCsvRowByLineAndField) {
    GalaxySnapshot g = Grid();
    // Planet 10 serves the case that gives only id and placed. Putting it back on the map brings
    // its stored x under the range check, so the refusal names x, a column that table does not
    // have.
    g.planets[9].bUnplaced = 1;
    g.planets[9].xCoord = 4000; // removed, and outside the range
    const std::string header = "id,name,x,y,placed\r\n";
    const RefusalCase cases[] = {
        {"no id column", "name,x\r\nA,1000\r\n", 1, "id", "no id column"},
        {"a column twice", "id,x,X\r\n1,1000,1000\r\n", 1, "x", "twice"},
        {"id not a number", header + "1,P1,1000,1000,1\r\nsix,P6,1000,1000,1\r\n", 3, "id",
         "not a planet number"},
        {"id 0", header + "0,P1,1000,1000,1\r\n", 2, "id", "numbered 1 to 500"},
        {"id 501", header + "501,P1,1000,1000,1\r\n", 2, "id", "numbered 1 to 500"},
        {"an id twice", header + "1,P1,1000,1000,1\r\n2,P2,1080,1000,1\r\n1,P1,1000,1000,1\r\n", 4,
         "id", "first on line 2"},
        {"x below the range", header + "1,P1,999,1000,1\r\n", 2, "x", "outside the galaxy range"},
        {"x above the range", header + "1,P1,3001,1000,1\r\n", 2, "x", "x 1000 to 3000"},
        {"y above the range", header + "1,P1,1000,3001,1\r\n", 2, "y", "y 1000 to 3000"},
        {"x not a number", header + "1,P1,12a,1000,1\r\n", 2, "x", "not a coordinate"},
        {"x negative", header + "1,P1,-5,1000,1\r\n", 2, "x", "not a coordinate"},
        {"x beyond 16 bits", header + "1,P1,65536,1000,1\r\n", 2, "x", "0 to 65535"},
        {"x empty", header + "1,P1,,1000,1\r\n", 2, "x", "not a coordinate"},
        {"name of 21 characters", header + "1,ABCDEFGHIJKLMNOPQRSTU,1000,1000,1\r\n", 2, "name",
         "21 characters"},
        {"name outside Windows-1252", header + "1,\xE6\x98\x9F,1000,1000,1\r\n", 2, "name",
         "U+661F"},
        {"name not UTF-8", header + "1,\xFF\xFE,1000,1000,1\r\n", 2, "name", "not valid UTF-8"},
        {"name emptied", header + "1,,1000,1000,1\r\n", 2, "name", "needs a name"},
        {"placed neither 0 nor 1", header + "1,P1,1000,1000,yes\r\n", 2, "placed",
         "1 (on the map)"},
        {"a removed planet put back outside the range", "id,placed\r\n10,1\r\n", 2, "x",
         "4000 is outside"},
        {"a row short of the header", header + "1,P1,1000\r\n", 2, "", "3 fields"},
        {"an unclosed quote, on the line it opens", header + "1,\"P1,1000,1000,1\r\n", 2, "",
         "not closed"},
        {"the line after a field on two lines", "id,note,x\r\n1,\"a\r\nnote\",1000\r\n2,,5\r\n", 4,
         "x", "outside"},
        {"a name with ESC", header + "1,A\x1b[2J,1000,1000,1\r\n", 2, "name",
         "a control character (byte 0x1B)"},
        {"a name with BEL", "id,name\r\n1,Bell\x07\r\n", 2, "name", "(byte 0x07)"},
        {"a name with a tab", "id,name\r\n1,Tab\tstop\r\n", 2, "name", "(byte 0x09)"},
        {"a name with a quoted CR LF", "id,name\r\n1,\"Two\r\nlines\"\r\n", 2, "name",
         "(byte 0x0D)"},
        {"a name with DEL", "id,name\r\n1,Rub\x7Fout\r\n", 2, "name", "(byte 0x7F)"},
        {"x with a sign", header + "1,P1,+1000,1000,1\r\n", 2, "x", "not a coordinate"},
        {"x with a blank", header + "1,P1, 1000,1000,1\r\n", 2, "x", "not a coordinate"},
        {"id with a blank", "id,x\r\n1 ,1000\r\n", 2, "id", "not a planet number"},
        {"placed with a blank", "id,placed\r\n1, 1\r\n", 2, "placed", "1 (on the map)"},
        {"x with ESC, shown escaped", "id,x\r\n1,\x1b[2J\r\n", 2, "x", "'\\x1b[2J' is not"},
        {"an empty file", "", 1, "", "header row"},
    };
    for (const RefusalCase& c : cases) {
        ExpectOneRefusal(g, c, false);
    }
}

TEST(PlanetImport, RefusesEveryBadJsonPlanetByLineAndField) {
    const GalaxySnapshot g = Grid();
    const std::string head = "{\"galaxyName\": \"G\",\n\"planets\": [\n";
    const RefusalCase cases[] = {
        {"not JSON", "{\"planets\": [\n{\"id\": 1,,}]}", 2, "", "not JSON"},
        {"no planets", "{\"races\": []}", 1, "planets", "no planets array"},
        {"no id", head + "  {\"id\": 1, \"x\": 1000},\n  {\"name\": \"P2\"}]}", 4, "id", "no id"},
        {"id a string", head + "  {\"id\": \"1\"}]}", 3, "id", "whole number"},
        {"id 600", head + "  {\"id\": 600}]}", 3, "id", "numbered 1 to 500"},
        {"x a fraction", head + "  {\"id\": 1, \"x\": 1000.5}]}", 3, "x", "whole number"},
        {"x written with a point", head + "  {\"id\": 1, \"x\": 1000.0}]}", 3, "x", "whole number"},
        {"x with an exponent", head + "  {\"id\": 1, \"x\": 1e3}]}", 3, "x", "whole number"},
        {"x negative", head + "  {\"id\": 1, \"x\": -1}]}", 3, "x", "whole number"},
        {"a name with an escaped ESC", head + "  {\"id\": 1, \"name\": \"A\\u001bB\"}]}", 3, "name",
         "(byte 0x1B)"},
        {"a lone high surrogate", head + "  {\"id\": 1, \"name\": \"A\\ud800\"}]}", 3, "",
         "not JSON"},
        {"a lone low surrogate", head + "  {\"id\": 1, \"name\": \"\\udc00B\"}]}", 3, "",
         "not JSON"},
        {"a name not UTF-8", head + "  {\"id\": 1, \"name\": \"\xC3(\"}]}", 3, "", "not JSON"},
        {"a key twice in a planet", head + "  {\"id\": 1, \"x\": 1000,\n   \"x\": 1200}]}", 4, "",
         "the key \"x\" comes twice"},
        {"a key twice at the top", "{\"planets\": [],\n\"planets\": [{\"id\": 1}]}", 2, "",
         "the key \"planets\" comes twice"},
        {"a key twice elsewhere",
         "{\"races\": [{\"long\": \"A\", \"long\": \"B\"}],\n\"planets\": []}", 1, "",
         "the key \"long\" comes twice"},
        {"planets not an array", "{\"planets\": {\"id\": 1}}", 1, "planets", "no planets array"},
        {"y outside", head + "  {\"id\": 1},\n  {\"id\": 2, \"y\": 50}]}", 4, "y", "outside"},
        {"name a number", head + "  {\"id\": 1, \"name\": 7}]}", 3, "name", "must be a string"},
        {"name too long", head + "  {\"id\": 1, \"name\": \"ABCDEFGHIJKLMNOPQRSTUV\"}]}", 3, "name",
         "22 characters"},
        {"unplaced beyond a byte", head + "  {\"id\": 1, \"unplaced\": 256}]}", 3, "unplaced",
         "0 to 255"},
        {"a planet twice", head + "  {\"id\": 5},\n\n  {\"id\": 5}]}", 5, "id", "first on line 3"},
        {"not an object", head + "  {\"id\": 1},\n  7]}", 4, "", "JSON object"},
        {"nested objects are no planets",
         head + "  {\"id\": 2, \"extra\": [1, {\"a\": 2}]},\n  {\"id\": 1, \"x\": 5}]}", 4, "x",
         "outside"},
    };
    for (const RefusalCase& c : cases) {
        ExpectOneRefusal(g, c, true);
    }
}

std::string Repeated(const std::string& piece, size_t times) {
    std::string text;
    for (size_t k = 0; k < times; ++k) {
        text += piece;
    }
    return text;
}

// Rows of id only, numbered 1, 2, ... and round again after 500.
std::string IdRows(size_t count, bool json) {
    std::string text = json ? "{\"planets\": [\n" : "id\n";
    for (size_t k = 0; k < count; ++k) {
        // Up to 500 rows the ids are all different, so the plan accepts them. Row 501 has id 1
        // again, and the test for the bound expects the row count as the reason, not the repeated
        // id.
        const std::string id = std::to_string(k % NUM_PLANETS + 1);
        // In JSON the comma goes in front of every object but the first, which leaves none before
        // the closing bracket.
        text += json ? (k ? ",\n{\"id\": " : "{\"id\": ") + id + "}" : id + "\n";
    }
    return text + (json ? "]}" : "");
}

TEST(PlanetImport, RefusesATablePastABoundAtOnce) {
    const GalaxySnapshot g = Grid();
    const std::string big(kMaxTableBytes + 1, ' ');
    // Each table is one step past a bound: id and 1000 more headings make 1001 columns, and the
    // outer object with 64 arrays makes 65 levels. The last case stays within 1000 columns and
    // checks that a heading repeated 999 times gives one refusal with the count, not one for each
    // repeat.
    const struct {
        const char* what;
        std::string text;
        bool json;
        int line;
        const char* reason;
    } cases[] = {
        {"1001 columns", "id" + Repeated(",c", 1000) + "\n1" + Repeated(",", 1000) + "\n", false, 1,
         "more than 1000 columns"},
        {"501 rows", IdRows(501, false), false, 502, "more than 500 rows"},
        {"501 planets", IdRows(501, true), true, 502, "more than 500 rows"},
        {"a CSV of 16 MB and a byte", big, false, 0, "larger than 16 MB (16777216 bytes)"},
        {"a JSON of 16 MB and a byte", big, true, 0, "larger than 16 MB (16777216 bytes)"},
        {"65 levels", "{\"planets\": [],\n\"deep\": " + Repeated("[", 64) + Repeated("]", 64) + "}",
         true, 2, "nest deeper than 64 levels"},
        {"a column 999 times", "id" + Repeated(",Name", 999) + "\n", false, 1,
         "the column appears 999 times"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Refusal> refusals;
        const std::vector<PlanetRow> rows =
            c.json ? ReadJsonRows(c.text, refusals) : ReadCsvRows(c.text, refusals);
        // One refusal for the whole table is the point here: a reader that went on after the bound
        // could add more for the rows behind it.
        ASSERT_EQ(refusals.size(), 1u);
        EXPECT_EQ(refusals[0].line, c.line);
        EXPECT_NE(RefusalText(refusals[0]).find(c.reason), std::string::npos)
            << RefusalText(refusals[0]);
    }
}

TEST(PlanetImport, TakesATableAtEveryBound) {
    const GalaxySnapshot g = Grid();
    // 1000 columns and 500 rows; then 16 MB whole, most of it in an ignored column.
    std::string wide = "id" + Repeated(",c", 999) + "\n";
    // An id and 999 commas make 1000 fields, as many as the header has. The heading c repeats
    // without a refusal, unlike x or Name, because import does not use that column.
    for (int k = 1; k <= NUM_PLANETS; ++k) {
        wide += std::to_string(k) + Repeated(",", 999) + "\n";
    }
    std::string full = "id,note\n1,";
    // The text so far has 10 bytes and the closing line break takes one more, so the padding is
    // the bound less 11 and the table ends exactly on it.
    full += std::string(kMaxTableBytes - full.size() - 1, 'a') + "\n";
    // The outer object is the first level and the 63 arrays bring the depth to 64, the deepest
    // that is accepted.
    const std::string deep =
        "{\"planets\": [{\"id\": 1}],\n\"deep\": " + Repeated("[", 63) + Repeated("]", 63) + "}";
    const struct {
        const char* what;
        std::string text;
        bool json;
        size_t rows;
    } cases[] = {
        {"1000 columns of 500 rows", wide, false, 500},
        {"500 planets", IdRows(500, true), true, 500},
        {"16 MB", full, false, 1},
        {"64 levels", deep, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Refusal> refusals;
        const std::vector<PlanetRow> rows =
            c.json ? ReadJsonRows(c.text, refusals) : ReadCsvRows(c.text, refusals);
        // The message is evaluated only when the expectation fails, and then the list has a first
        // element to read.
        EXPECT_TRUE(refusals.empty()) << RefusalText(refusals[0]);
        EXPECT_EQ(rows.size(), c.rows);
        // The rows must pass the second stage too. They repeat ids of the grid and change nothing,
        // so a refusal here would come from the table's form or size.
        EXPECT_TRUE(PlanImport(g, rows).refusals.empty());
    }
}

// A JSON text that does not parse is refused at the line and column of the byte at fault.
TEST(PlanetImport, NamesTheLineAndColumnOfAJsonError) {
    // Columns count from 1 in the line at fault. In the first case the second comma is the tenth
    // character. The lone surrogate is reported at column 18, the closing quote, where its other
    // half had to begin. Text that ends too early is reported one past its last character: 14
    // characters give column 15.
    const struct {
        std::string text;
        const char* where;
    } cases[] = {
        {"{\"planets\": [\n{\"id\": 1,,}]}", "line 2, column 10: not JSON: syntax error"},
        {"{\"planets\": [\n\n   {\"id\": \"\\ud800\"}]}",
         "line 3, column 18: not JSON: syntax error while parsing value - invalid string: "
         "surrogate U+D800"},
        {"{\"planets\": []", "line 1, column 15: not JSON"},
        {"", "line 1, column 1: not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<Refusal> refusals;
        ReadJsonRows(c.text, refusals);
        ASSERT_EQ(refusals.size(), 1u);
        EXPECT_NE(RefusalText(refusals[0]).find(c.where), std::string::npos)
            << RefusalText(refusals[0]);
    }
}

TEST(PlanetImport, TakesColumnsByNameKeepsWhatIsMissingAndIgnoresTheRest) {
    const GalaxySnapshot g = Grid();
    // Any order, headings in any case, an extra column, no name and no placed column.
    const Taken taken = Import(g, "\xEF\xBB\xBF"
                                  "Y,note,ID,x\r\n1200,\"moved, see\",3,1170\r\n");
    ASSERT_TRUE(taken.refusals.empty()) << RefusalText(taken.refusals[0]);
    // Planet 3 starts at 1160, 1000, so both coordinates change, while its name and flag come from
    // the galaxy because the table has no such columns.
    const PLANET& p = taken.after.planets[2];
    EXPECT_EQ(p.xCoord, 1170);
    EXPECT_EQ(p.yCoord, 1200);
    EXPECT_STREQ(p.szPlanetName, "P3");
    EXPECT_EQ(p.bUnplaced, 0);
    // Moving x and y together counts as one change of the planet.
    EXPECT_EQ(PlanetChanges(g, taken.after).size(), 1u);
}

// The range's bounds belong to it, as in the info bar's Place.
TEST(PlanetImport, MovesOntoEveryBoundOfTheRange) {
    const GalaxySnapshot g = Grid();
    // Both ends of the range are tried on each axis, then a corner. Together with the refusals of
    // 999 and 3001 above they fix the range as 1000 to 3000 inclusive.
    const struct {
        const char* row;
        uint16_t x, y;
    } cases[] = {
        {"1,3000,1500", 3000, 1500}, {"1,1000,1500", 1000, 1500}, {"1,1500,3000", 1500, 3000},
        {"1,1500,1000", 1500, 1000}, {"1,3000,3000", 3000, 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const Taken taken = Import(g, std::string("id,x,y\n") + c.row + "\n");
        ASSERT_TRUE(taken.refusals.empty()) << RefusalText(taken.refusals[0]);
        EXPECT_EQ(taken.after.planets[0].xCoord, c.x);
        EXPECT_EQ(taken.after.planets[0].yCoord, c.y);
    }
}

TEST(PlanetImport, NamesComeInUtf8AndAreStoredInWindows1252) {
    const GalaxySnapshot g = Grid();
    // A comma, a quote, an e acute and a euro sign; trailing spaces go as the load drops
    // them.
    const Taken taken =
        Import(g, "id,name\n1,\"Far, \"\"far\"\"\"\n3,Caf\xC3\xA9 \xE2\x82\xAC  \n");
    ASSERT_TRUE(taken.refusals.empty()) << RefusalText(taken.refusals[0]);
    EXPECT_STREQ(taken.after.planets[0].szPlanetName, "Far, \"far\"");
    // The two UTF-8 bytes of the e acute become the one byte E9 and the three of the euro sign
    // become 80. The space between the words stays; only the trailing ones go.
    EXPECT_STREQ(taken.after.planets[2].szPlanetName, "Caf\xE9 \x80");
}

TEST(PlanetImport, PlacedFlagsKeepTheStoredMark) {
    GalaxySnapshot g = Grid();
    g.planets[1].bUnplaced = 2; // a mark the program never writes, kept while removed
    // A placed value of 0 sets the mark to 1 only on a planet that is on the map. Planet 2 is
    // already removed and keeps its 2, so an export and import does not flatten the mark.
    const Taken csv = Import(g, "id,placed\n1,0\n2,0\n3,1\n");
    ASSERT_TRUE(csv.refusals.empty());
    EXPECT_EQ(csv.after.planets[0].bUnplaced, 1);
    EXPECT_EQ(csv.after.planets[1].bUnplaced, 2);
    EXPECT_EQ(csv.after.planets[2].bUnplaced, 0);
    // Placing a planet clears the mark whatever its value was.
    const Taken put = Import(g, "id,placed\n2,1\n");
    EXPECT_EQ(put.after.planets[1].bUnplaced, 0);
    // JSON carries the stored byte itself under unplaced, with the opposite sense of the CSV's
    // placed column, so a value such as 7 goes in as it is.
    const Taken json = Import(g, "{\"planets\": [{\"id\": 1, \"unplaced\": 7}]}", true);
    ASSERT_TRUE(json.refusals.empty());
    EXPECT_EQ(json.after.planets[0].bUnplaced, 7);
}

// A row that leaves its planet as it is passes, whatever the planet holds; the same
// values changed are held to the rules.
TEST(PlanetImport, UnchangedRowsPassWhatChangedRowsMayNot) {
    GalaxySnapshot g = Grid();
    g.planets[4].xCoord = 5000; // outside the range
    SetName(g, 6, "");          // no name
    // These rows repeat what the galaxy holds, planet 6 at its grid place 1400, 1000, so neither
    // the x of 5000 nor the empty name is refused.
    const Taken same = Import(g, "id,name,x,y\n5,P5,5000,1000\n6,,1400,1000\n");
    EXPECT_TRUE(same.refusals.empty());
    EXPECT_TRUE(PlanetChanges(g, same.after).empty());
    // One harmless change in each row brings the whole planet under the rules. The new name of
    // planet 5 exposes its old x, and the step of planet 6 from 1400 to 1401 exposes its empty
    // name, so each refusal names the field at fault and not the one that changed.
    const Taken changed = Import(g, "id,name,x,y\n5,P5 again,5000,1000\n6,,1401,1000\n");
    ASSERT_EQ(changed.refusals.size(), 2u);
    EXPECT_EQ(changed.refusals[0].field, "x");
    EXPECT_EQ(changed.refusals[1].field, "name");
}

TEST(PlanetImport, ExportedRowsReadBackAsThePlanets) {
    GalaxySnapshot g = Grid();
    SetName(g, 1, "Comma, and \"quotes\"");
    SetName(g, 2, "Line\r\nbreak");
    // Control characters and bytes that Windows-1252 leaves undefined must also survive the way
    // out to UTF-8 and back.
    SetName(g, 3, "\x01\t\x81\x9D\xFF\x80");
    SetName(g, 4, " Leading");
    // Twenty characters is the longest name that import takes; 21 are refused above.
    SetName(g, 5, "ABCDEFGHIJKLMNOPQRST");
    g.planets[5].bUnplaced = 1;
    const std::string csv = PlanetsCsv(g);
    EXPECT_TRUE(
        csv.starts_with("id,name,x,y,placed\r\n1,\"Comma, and \"\"quotes\"\"\",1000,1000,1\r\n"))
        << csv.substr(0, 80);
    std::vector<Refusal> refusals;
    const std::vector<PlanetRow> rows = ReadCsvRows(csv, refusals);
    ASSERT_TRUE(refusals.empty()) << RefusalText(refusals[0]);
    ASSERT_EQ(rows.size(), size_t(NUM_PLANETS));
    for (int k = 0; k < NUM_PLANETS; ++k) {
        const PLANET& p = g.planets[size_t(k)];
        const PlanetRow& row = rows[size_t(k)];
        EXPECT_EQ(row.id, k + 1);
        // The row's name is compared with the stored bytes, so the reader has already turned the
        // UTF-8 of the file back into Windows-1252. The fields are optional, and an export fills
        // all of them, which is why they can be read here without a check.
        EXPECT_EQ(*row.name, p.szPlanetName) << k + 1;
        EXPECT_EQ(*row.x, p.xCoord);
        EXPECT_EQ(*row.y, p.yCoord);
        EXPECT_EQ(*row.placed, p.bUnplaced == 0);
    }
    EXPECT_EQ(rows[1].line, 3);
    EXPECT_EQ(rows[2].line, 5); // planet 2's name spans two lines
    // An export that is imported unedited must change nothing, even for planets 2 and 3, whose
    // control characters would be refused in a changed row.
    EXPECT_TRUE(PlanetChanges(g, PlanImport(g, rows).after).empty());
}

} // namespace
