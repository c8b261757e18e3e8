/*
 * Builds a small fixed galaxy directly in the program's global tables. MakeSampleGalaxy locks the
 * planet and ship tables, which must already be allocated, and fills the planets first, because
 * each ship takes its position from the planet it orbits. It then sets the race names, the galaxy
 * range and the galaxy name. The result repeats from run to run because the generator is seeded
 * with a constant and everything else comes from the tables below.
 */
#include "sample_galaxy.h"
#include "sample_races.h"

#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_name.h"
#include "model/random.h"
#include "platform/winbase.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <set>
#include <utility>

namespace {

// Planet names: every prefix with every ending, 25 x 20 = 500 distinct names.
const char* const kPrefixes[25] = {"Ab",  "Bel", "Cor", "Dal", "\xC9l", "Fen", "Gal", "Hes",  "Ith",
                                   "Jor", "Kel", "Lum", "Mor", "Nev",   "Ost", "Pra", "Quel", "Rav",
                                   "Sil", "Tir", "Ul",  "Vor", "Wen",   "Xan", "Zel"};
const char* const kEndings[20] = {"arel", "iel",  "isk",  "orne", "une",  "axa",  "eth",
                                  "ima",  "ondo", "ys",   "ova",  "enth", "uria", "ak",
                                  "ivre", "oth",  "ambe", "ep",   "ium",  "adrie"};

// MakeSampleGalaxy indexes this table up to NUM_RACES, so a different length would read past its
// end or leave races out.
static_assert(std::size(kSampleRaces) == NUM_RACES);

// One row of kShips. The planet index starts at 0 while planet IDs start at 1, so index 57 is the
// planet with ID 58.
struct SampleShip {
    uint16_t wRace;
    const char* sCode;
    const char* sName;
    uint16_t wDriveLevel, wShipType, wBeamLevel, wBeamWeapons, wTorpLevel, wTorpsBays, wFighterBays,
        wTorps, wCrew;
    int planet; // index of the planet it orbits
};
const SampleShip kShips[] = {
    {1, "k7q", "Long Patience", 5, 12, 4, 4, 3, 2, 0, 20, 180, 0},
    {2, "zz1", "Quiet Ember", 7, 31, 6, 6, 0, 0, 4, 30, 320, 57},
    {3, "m0m", "Salt Wind", 3, 4, 1, 1, 0, 0, 0, 0, 12, 123},
    {5, "Xr4", "Far Lantern", 9, 40, 8, 8, 7, 4, 0, 40, 900, 200},
    {8, "b2b", "Brass Heron", 2, 9, 0, 0, 0, 0, 0, 0, 6, 311},
    {11, "p00", "Ninth Attempt", 6, 22, 5, 3, 5, 3, 0, 16, 250, 444},
};

// Fills a fixed-width field with text followed by spaces and adds no terminating zero. The text
// must not be longer than width, since nothing cuts it.
void CopyPadded(char* field, size_t width, const char* text) {
    std::memset(field, ' ', width);
    std::memcpy(field, text, std::strlen(text));
}

void MakePlanets(PLANET* planets) {
    // Scattered with the program's generator from a fixed seed, no two on one spot.
    SeedRandom(1);
    std::set<std::pair<uint16_t, uint16_t>> taken;
    // Both ends of the range count, hence the + 1: a remainder of 0 gives the lowest coordinate
    // and span - 1 the highest.
    const int span = GALAXY_TO_DEFAULT - GALAXY_FROM_DEFAULT + 1;
    for (int k = 0; k < NUM_PLANETS; ++k) {
        PLANET& planet = planets[k];
        // Neighbouring planets get names from different rows of the name square.
        const int n = (k * 7) % NUM_PLANETS;
        // As 7 and 500 share no factor, the 500 values of k reach each n once and no name repeats.
        // For k = 1, n is 7 and the name is "Hes" + "arel"; for k = 4, n is 28, which gives "Dal"
        // + "iel". Each 37th planet also gets a suffix, so k = 0 is "Abarel Minor".
        std::snprintf(planet.szPlanetName, sizeof planet.szPlanetName, "%s%s%s", kPrefixes[n % 25],
                      kEndings[n / 25], k % 37 == 0 ? " Minor" : "");
        // Both coordinates are drawn again until the pair is new; insert reports false for a pair
        // already taken. X is drawn before y, and one more or one fewer call of the generator
        // would move the planets that follow.
        do {
            planet.xCoord = static_cast<uint16_t>(GALAXY_FROM_DEFAULT + NextRandom() % span);
            planet.yCoord = static_cast<uint16_t>(GALAXY_FROM_DEFAULT + NextRandom() % span);
        } while (!taken.insert({planet.xCoord, planet.yCoord}).second);
        planet.Char1 = 0;
        planet.bUnplaced = 0;
        planet.ID = static_cast<int16_t>(k + 1);
        planet.uiAlign = ALIGN_CENTRED_BELOW;
    }
}

void MakeShips(const PLANET* planets, SHIPDATA* ships) {
    // Clearing the whole table leaves the rows after the sample ships, and the fields not set
    // below, at zero.
    std::memset(ships, 0, NUM_SHIPS * sizeof(SHIPDATA));
    iShipCount = 0;
    for (const SampleShip& sample : kShips) {
        // iShipCount is both the next free row and the running count, so it is raised only after
        // the row is filled.
        SHIPDATA& ship = ships[iShipCount];
        ship.wID = static_cast<uint16_t>(iShipCount + 1);
        ship.wRace = sample.wRace;
        // Copies exactly the size of the field, so a code in kShips must supply at least that many
        // bytes.
        std::memcpy(ship.sCode, sample.sCode, sizeof ship.sCode);
        ship.wWarp = sample.wDriveLevel;
        ship.xCoord = planets[sample.planet].xCoord;
        ship.yCoord = planets[sample.planet].yCoord;
        ship.wDriveLevel = sample.wDriveLevel;
        ship.wShipType = sample.wShipType;
        ship.wBeamLevel = sample.wBeamLevel;
        ship.wBeamWeapons = sample.wBeamWeapons;
        ship.wFighterBays = sample.wFighterBays;
        ship.wTorpLevel = sample.wTorpLevel;
        ship.wTorps = sample.wTorps;
        ship.wTorpsBays = sample.wTorpsBays;
        ship.wCrew = sample.wCrew;
        CopyPadded(ship.sName, sizeof ship.sName, sample.sName);
        ship.wFuel = 100;
        ship.wSupplies = 10;
        ship.wMoney = 250;
        ++iShipCount;
    }
    // IDs were given out from 1 without gaps, so the next one is the count plus one: 7 after six
    // ships.
    iNewShipID = static_cast<int16_t>(iShipCount + 1);
}

} // namespace

void MakeSampleGalaxy() {
    auto* planets = static_cast<PLANET*>(GlobalLock(hPlanets));
    auto* ships = static_cast<SHIPDATA*>(GlobalLock(hShips));
    MakePlanets(planets);
    MakeShips(planets, ships);
    GlobalUnlock(hShips);
    GlobalUnlock(hPlanets);
    for (int race = 0; race < NUM_RACES; ++race) {
        // strcpy checks no lengths, so the limits noted in SampleRace must hold for each entry.
        std::strcpy(szRaceNames[race][RACE_LONG], kSampleRaces[race].longName);
        std::strcpy(szRaceNames[race][RACE_PLURAL], kSampleRaces[race].plural);
        std::strcpy(szRaceNames[race][RACE_ADJECTIVE], kSampleRaces[race].adjective);
    }
    bShipHeader[0] = bShipHeader[1] = 0;
    wGalaxyXFrom = wGalaxyYFrom = GALAXY_FROM_DEFAULT;
    wGalaxyXTo = wGalaxyYTo = GALAXY_TO_DEFAULT;
    StoreGalaxyName("Zenorama sample galaxy");
}
