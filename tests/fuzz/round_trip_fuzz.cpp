// Load, save, load again: the saved galaxy reloads to the same tables and range, and
// saving those gives the same bytes again.
#include "tests/fuzz/galaxy_input.h"

#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "platform/winbase.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// A copy of the loaded state, needed because the reload writes over the same global tables.
struct Snapshot {
    std::vector<PLANET> planets;
    std::vector<SHIPDATA> ships;
    std::vector<std::string> raceNames;
    uint16_t range[4];
    int16_t shipCount, newShipId;
};

Snapshot Take() {
    Snapshot s;
    const auto* planets = static_cast<const PLANET*>(GlobalLock(hPlanets));
    const auto* ships = static_cast<const SHIPDATA*>(GlobalLock(hShips));
    // The locked pointers are only good until GlobalUnlock, so the records are copied out first.
    s.planets.assign(planets, planets + NUM_PLANETS);
    s.ships.assign(ships, ships + NUM_SHIPS);
    GlobalUnlock(hShips);
    GlobalUnlock(hPlanets);
    for (int race = 0; race < NUM_RACES; ++race) {
        for (int kind = 0; kind < 3; ++kind) {
            // The names are flattened in order: race 2, kind 1 becomes entry 2 * 3 + 1 = 7. Each
            // is kept up to its terminator only.
            s.raceNames.emplace_back(szRaceNames[race][kind]);
        }
    }
    s.range[0] = wGalaxyXFrom, s.range[1] = wGalaxyXTo;
    s.range[2] = wGalaxyYFrom, s.range[3] = wGalaxyYTo;
    s.shipCount = iShipCount, s.newShipId = iNewShipID;
    return s;
}

void Expect(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "round trip changed %s\n", what);
        // Aborting makes the fuzzer record the input as a finding; the message printed before it
        // tells which part differed.
        std::abort();
    }
}

void ExpectSame(const Snapshot& a, const Snapshot& b) {
    for (int k = 0; k < NUM_PLANETS; ++k) {
        const PLANET &p = a.planets[k], &q = b.planets[k];
        // Bytes behind the name's terminator may differ. The other fields are compared one by one,
        // without uiAlign, while the ship records below must match byte for byte.
        Expect(std::strcmp(p.szPlanetName, q.szPlanetName) == 0, "a planet name");
        Expect(p.xCoord == q.xCoord && p.yCoord == q.yCoord && p.Char1 == q.Char1 &&
                   p.bUnplaced == q.bUnplaced && p.ID == q.ID,
               "a planet record");
    }
    Expect(std::memcmp(a.ships.data(), b.ships.data(), sizeof(SHIPDATA) * NUM_SHIPS) == 0,
           "a ship record");
    Expect(a.raceNames == b.raceNames, "a race name");
    Expect(std::memcmp(a.range, b.range, sizeof a.range) == 0, "the galaxy range");
    Expect(a.shipCount == b.shipCount && a.newShipId == b.newShipId, "the ship counters");
}

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A galaxy is loaded as the program loads it at start: the range from its start values.
int16_t LoadFresh(const std::string& folder) {
    // The range is global and outlives a run, so without this reset a load would start from the
    // range the previous one left, and the reload could not show that the files alone bring it
    // back.
    wGalaxyXFrom = wGalaxyYFrom = GALAXY_FROM_DEFAULT;
    wGalaxyXTo = wGalaxyYTo = GALAXY_TO_DEFAULT;
    return ReadPlanetsIn(folder.c_str(), hPlanets);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AllocateGalaxyTables();
    const std::string& input = FuzzFolder("input");
    const std::string& first = FuzzFolder("first");
    const std::string& second = FuzzFolder("second");
    WriteGalaxyInput(input, data, size);
    // An input that does not load, such as one with a missing file, leaves nothing to compare;
    // returning 0 lets the fuzzer go on.
    if (LoadFresh(input) != 0) {
        return 0;
    }
    const Snapshot loaded = Take();
    Expect(WritePlanetsIn(first.c_str(), hPlanets) == 0, "the first save's result");
    Expect(LoadFresh(first) == 0, "the reload's result");
    // Take() now sees the tables as refilled from the first save, while loaded still holds what
    // came from the input.
    ExpectSame(loaded, Take());
    Expect(WritePlanetsIn(second.c_str(), hPlanets) == 0, "the second save's result");
    // The two saves are compared with each other and not with the input, whose files may be cut
    // short or overlong and so need not have the form a save writes.
    for (const char* name : {szNamesFile, szCoordsFile, szRaceFile, szShipFile}) {
        Expect(Contents(first + "/" + name) == Contents(second + "/" + name), name);
    }
    return 0;
}
