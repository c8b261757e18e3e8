// A planet table of any bytes, read as CSV or JSON and planned onto a galaxy: the plan
// keeps its promises. Byte 0 picks the format (bit 0: JSON) and the galaxy (bit 1: every
// seventh planet removed, off the map; bit 2: a narrower range); the rest is the table.
#include "platform/codepage.h"
#include "toolbox/galaxy_snapshot.h"
#include "toolbox/output_text.h"
#include "toolbox/planet_import.h"
#include "toolbox/planet_rows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Aborts rather than returns, so that a broken promise ends the run as a crash the fuzzer notices,
// with the promise named on stderr.
void Expect(bool condition, const char* promise) {
    if (!condition) {
        std::fprintf(stderr, "the import plan broke its promise: %s\n", promise);
        std::abort();
    }
}

// Lays the planets out on a grid 25 wide, 80 apart in x and 100 in y, so no two share a place at
// first: planet 27 (k 26) sits at 1080, 1100. The narrower range leaves many of them outside it
// from the start.
GalaxySnapshot Galaxy(uint8_t choice) {
    GalaxySnapshot g;
    if (choice & 4) {
        g.xFrom = g.yFrom = 1500;
        g.xTo = g.yTo = 2500;
    }
    for (int k = 0; k < NUM_PLANETS; ++k) {
        PLANET& p = g.planets[size_t(k)];
        std::snprintf(p.szPlanetName, sizeof p.szPlanetName, "Kessa %d", k + 1);
        p.xCoord = uint16_t(1000 + (k % 25) * 80);
        p.yCoord = uint16_t(1000 + (k / 25) * 100);
        p.ID = int16_t(k + 1);
        // Takes planets 1, 8, 15 and so on. Those of one grid row end up on the same point:
        // planets 1, 8, 15 and 22 all at 4000, 1000.
        if ((choice & 2) && k % 7 == 0) {
            p.bUnplaced = 1;
            p.xCoord = 4000;
        }
    }
    return g;
}

std::vector<PlanetRow> Read(std::string_view text, bool json, std::vector<Refusal>& refusals) {
    return json ? ReadJsonRows(text, refusals) : ReadCsvRows(text, refusals);
}

// Both ends of the range count as inside.
bool Inside(const GalaxySnapshot& g, const PLANET& p) {
    return p.xCoord >= g.xFrom && p.xCoord <= g.xTo && p.yCoord >= g.yFrom && p.yCoord <= g.yTo;
}

void CheckRefusals(const std::vector<Refusal>& refusals, std::string_view text) {
    const int lines = 1 + int(std::count(text.begin(), text.end(), '\n')) +
                      int(std::count(text.begin(), text.end(), '\r'));
    for (const Refusal& refusal : refusals) {
        Expect(!refusal.reason.empty(), "every refusal says why");
        Expect(refusal.line >= 0 && refusal.line <= lines, "a refusal names a line of the table");
        Expect(!RefusalText(refusal).empty(), "a refusal reads as a line");
    }
}

// What an accepted plan promises about the galaxy it makes.
void CheckAccepted(const GalaxySnapshot& before, const std::vector<PlanetRow>& rows,
                   const ImportPlan& plan) {
    std::set<long> named;
    for (const PlanetRow& row : rows) {
        Expect(row.id >= 1 && row.id <= NUM_PLANETS, "rows name planets 1 to 500");
        // insert reports false in second when the id is already there, which is how a duplicate
        // row shows.
        Expect(named.insert(row.id).second, "a planet is named once");
    }
    Expect(rows.size() <= kMaxTableRows, "no more rows than the bound");
    for (int k = 0; k < NUM_PLANETS; ++k) {
        const PLANET& was = before.planets[size_t(k)];
        const PLANET& is = plan.after.planets[size_t(k)];
        // Ids start at 1 and the array at 0, hence k + 1.
        if (!named.count(k + 1)) {
            Expect(SamePlanet(was, is), "a planet no row names stays as it is");
            continue;
        }
        // strnlen stops at the end of the array, so a name that lost its terminator is caught here
        // before strcmp runs over it below.
        const size_t length = strnlen(is.szPlanetName, sizeof is.szPlanetName);
        Expect(length <= PLANET_NAME_MAX, "a name fits 20 bytes and its terminator");
        Expect(is.ID == was.ID && is.Char1 == was.Char1, "the id and the spare byte stay");
        const bool renamed = std::strcmp(was.szPlanetName, is.szPlanetName) != 0;
        const bool moved = was.xCoord != is.xCoord || was.yCoord != is.yCoord;
        const bool putBack = was.bUnplaced != 0 && is.bUnplaced == 0;
        // Only a changed name is held to these rules; a row may leave the old one as it was.
        if (renamed) {
            Expect(!ControlByte(is.szPlanetName), "a new name holds no control character");
            // The length test comes first, so an empty name never indexes before the array.
            Expect(length == 0 || is.szPlanetName[length - 1] != ' ',
                   "a new name has no trailing space");
            std::string ansi;
            Expect(!PlanetName(platform::AnsiToUtf8(is.szPlanetName), ansi) &&
                       ansi == is.szPlanetName,
                   "a new name is Windows-1252 text that reads back as itself");
        }
        // A planet that already lay outside the range may be named by a row and stay there, as
        // long as nothing about it changes.
        if (renamed || moved || putBack) {
            Expect(length > 0, "a changed planet has a name");
            Expect(Inside(before, is), "a moved or placed planet is inside the range");
        }
    }
    // What the plan made exports and imports again as it is.
    const std::string csv = PlanetsCsv(plan.after);
    std::vector<Refusal> again;
    const std::vector<PlanetRow> reread = ReadCsvRows(csv, again);
    Expect(again.empty() && reread.size() == size_t(NUM_PLANETS), "its export reads back");
    // Planned onto the very galaxy it was exported from, so each row asks for what is already
    // there.
    const ImportPlan same = PlanImport(plan.after, reread);
    Expect(same.refusals.empty(), "its export is taken again");
    for (int k = 0; k < NUM_PLANETS; ++k) {
        Expect(SamePlanet(same.after.planets[size_t(k)], plan.after.planets[size_t(k)]),
               "its export changes nothing");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without byte 0 there is no format or galaxy to pick.
    if (size == 0) {
        return 0;
    }
    const bool json = data[0] & 1;
    const GalaxySnapshot before = Galaxy(data[0]);
    // A view into the fuzzer's buffer with no terminator, so the readers must go by its length.
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<Refusal> refusals;
    const std::vector<PlanetRow> rows = Read(text, json, refusals);
    // Planned even when reading refused something, so the planner also meets the rows left by a
    // bad table.
    const ImportPlan plan = PlanImport(before, rows);
    CheckRefusals(refusals, text);
    CheckRefusals(plan.refusals, text);
    if (refusals.empty() && plan.refusals.empty()) {
        CheckAccepted(before, rows, plan);
    }
    // Reading is all or nothing: the same text read again gives the same verdict.
    std::vector<Refusal> second;
    // The && makes Read fill second before its size is looked at.
    Expect(Read(text, json, second).size() == rows.size() && second.size() == refusals.size(),
           "reading a table twice gives the same rows and refusals");
    return 0;
}
