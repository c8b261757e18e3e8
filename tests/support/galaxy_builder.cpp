/*
 * Collects a galaxy in the builder's own members and copies it into the program's global tables
 * only in Fill. The chained setters touch no globals, and where two of them set the same thing the
 * later call wins. WriteFiles wraps Fill: it saves the globals, fills temporary tables, has the
 * program's writer save them and puts the globals back.
 */
#include "tests/support/galaxy_builder.h"

#include "model/galaxy_files.h"
#include "model/galaxy_name.h"
#include "model/galaxy_tables.h"
#include "platform/winbase.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Cuts a text that is too long to size - 1 characters and always ends it with a zero byte.
void CopyName(char* field, size_t size, const char* text) {
    std::snprintf(field, size, "%s", text);
}

} // namespace

GalaxyBuilder::GalaxyBuilder() : planets_(NUM_PLANETS) {
    for (int k = 0; k < NUM_PLANETS; ++k) {
        planets_[k].ID = static_cast<int16_t>(k + 1);
    }
}

GalaxyBuilder& GalaxyBuilder::Planet(int id, const char* name, uint16_t x, uint16_t y) {
    // An id outside the table makes at() throw; id 0 wraps round to a huge index and throws too.
    PLANET& planet = planets_.at(static_cast<size_t>(id - 1));
    CopyName(planet.szPlanetName, sizeof planet.szPlanetName, name);
    planet.xCoord = x;
    planet.yCoord = y;
    // Placing is part of naming a planet, so AllUnplaced followed by Planet leaves just the named
    // ones placed.
    planet.bUnplaced = 0;
    return *this;
}

GalaxyBuilder& GalaxyBuilder::EveryPlanet(const std::function<void(int, PLANET&)>& fill) {
    for (int k = 0; k < NUM_PLANETS; ++k) {
        fill(k + 1, planets_[k]);
    }
    return *this;
}

GalaxyBuilder& GalaxyBuilder::Unplaced(int id) {
    planets_.at(static_cast<size_t>(id - 1)).bUnplaced = 1;
    return *this;
}

GalaxyBuilder& GalaxyBuilder::AllUnplaced() {
    for (PLANET& planet : planets_) {
        planet.bUnplaced = 1;
    }
    return *this;
}

GalaxyBuilder& GalaxyBuilder::Ship(int slot, uint16_t wID, uint16_t wRace) {
    SHIPDATA ship{};
    ship.wID = wID;
    ship.wRace = wRace;
    return Ship(slot, ship);
}

GalaxyBuilder& GalaxyBuilder::Ship(int slot, const SHIPDATA& ship) {
    // Only recorded here: the slot is not checked, and for a slot given twice Fill lets the later
    // record win.
    ships_.emplace_back(slot, ship);
    return *this;
}

GalaxyBuilder& GalaxyBuilder::Race(int race, const char* longName, const char* plural,
                                   const char* adjective) {
    const char* names[3] = {longName, plural, adjective};
    for (int kind = 0; kind < 3; ++kind) {
        // The limit is the program's own for each kind of name, plus one for the zero byte. The
        // race number is used unchecked, so it must be 1 to NUM_RACES.
        CopyName(races_[race - 1][kind], static_cast<size_t>(RACE_NAME_MAX[kind]) + 1, names[kind]);
    }
    return *this;
}

GalaxyBuilder& GalaxyBuilder::Range(uint16_t xFrom, uint16_t xTo, uint16_t yFrom, uint16_t yTo) {
    range_[0] = xFrom;
    range_[1] = xTo;
    range_[2] = yFrom;
    range_[3] = yTo;
    return *this;
}

GalaxyBuilder& GalaxyBuilder::Name(const char* name) {
    name_ = name;
    return *this;
}

void GalaxyBuilder::Fill() const {
    // Both handles must already refer to allocated tables of full size.
    auto* planets = static_cast<PLANET*>(GlobalLock(hPlanets));
    auto* ships = static_cast<SHIPDATA*>(GlobalLock(hShips));
    std::copy(planets_.begin(), planets_.end(), planets);
    // Slots without a ship are zeroed, so nothing of an earlier galaxy stays in the table.
    std::fill(ships, ships + NUM_SHIPS, SHIPDATA{});
    for (const auto& [slot, ship] : ships_) {
        ships[slot] = ship;
    }
    GlobalUnlock(hShips);
    GlobalUnlock(hPlanets);
    std::memcpy(szRaceNames, races_, sizeof szRaceNames);
    bShipHeader[0] = bShipHeader[1] = 0;
    wGalaxyXFrom = range_[0];
    wGalaxyXTo = range_[1];
    wGalaxyYFrom = range_[2];
    wGalaxyYTo = range_[3];
    // The name goes in last: it is kept in planet bytes together with the range, so the planet
    // copy above would overwrite it.
    if (name_) {
        StoreGalaxyName(name_->c_str());
    }
}

bool GalaxyBuilder::WriteFiles(const std::filesystem::path& dir) const {
    // Fill overwrites these globals, so they are copied first. A failure below only leaves written
    // false, and the code still runs on to the restore.
    char races[NUM_RACES][3][31];
    std::memcpy(races, szRaceNames, sizeof races);
    const uint8_t header[2] = {bShipHeader[0], bShipHeader[1]};
    const uint16_t range[4] = {wGalaxyXFrom, wGalaxyXTo, wGalaxyYFrom, wGalaxyYTo};
    bool written = false;
    {
        // The inner block ends the life of the temporary tables before the globals are restored.
        GalaxyTables tables;
        if (tables.ok()) {
            Fill();
            // Test data replaces whatever the folder holds.
            written = OverwritePlanetsIn(dir.c_str(), hPlanets) == 0;
        }
    }
    std::memcpy(szRaceNames, races, sizeof races);
    bShipHeader[0] = header[0];
    bShipHeader[1] = header[1];
    wGalaxyXFrom = range[0];
    wGalaxyXTo = range[1];
    wGalaxyYFrom = range[2];
    wGalaxyYTo = range[3];
    return written;
}
