/*
 * Turns the loaded galaxy into a text summary and into a JSON document. GalaxyJson locks the
 * planet and ship tables and hands the pointers to GalaxyJsonOf, which builds one ordered value
 * and leaves the layout to JsonDocument. GalaxySummary locks the ship table alone, for its ship
 * list. Both take the name, range, race names and ship counters from the program's globals, so a
 * galaxy has to be loaded first. Both treat a ship slot whose wRace is 0 as empty.
 */
#include "toolbox/galaxy_report.h"

#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_name.h"
#include "platform/codepage.h"
#include "platform/winbase.h"
#include "toolbox/findings.h"
#include "toolbox/json_output.h"
#include "toolbox/output_text.h"

#include <cstdio>
#include <string>

namespace {

std::string Number(long value) {
    return std::to_string(value);
}

// Reads through pointers that the caller has locked, and they must stay locked until it returns.
// The result is a finished string that no longer depends on the tables.
std::string GalaxyJsonOf(const PLANET* planets, const SHIPDATA* ships) {
    using Json = nlohmann::ordered_json;
    char szName[GALAXY_NAME_BUFFER];
    int placed = 0;
    Json planetList = Json::array();
    for (int k = 0; k < NUM_PLANETS; ++k) {
        const PLANET& p = planets[k];
        // Only 0 counts as placed. The count treats all other marks alike, while the mark itself
        // goes out unchanged under "unplaced".
        placed += p.bUnplaced == 0 ? 1 : 0;
        // Member by member: a list of pairs would build each pair as an array first.
        Json& planet = planetList.emplace_back();
        planet["id"] = p.ID;
        planet["name"] = JsonText(p.szPlanetName);
        planet["x"] = p.xCoord;
        planet["y"] = p.yCoord;
        planet["char1"] = p.Char1;
        planet["unplaced"] = p.bUnplaced;
    }
    Json races = Json::array();
    for (int race = 0; race < NUM_RACES; ++race) {
        // nlohmann-json makes an object of a braced list whose entries are all pairs starting with
        // a string, so each race becomes one object with three members.
        races.push_back({{"long", JsonText(szRaceNames[race][RACE_LONG])},
                         {"plural", JsonText(szRaceNames[race][RACE_PLURAL])},
                         {"adjective", JsonText(szRaceNames[race][RACE_ADJECTIVE])}});
    }
    Json shipList = Json::array();
    for (int slot = 0; slot < NUM_SHIPS; ++slot) {
        const SHIPDATA& s = ships[slot]; // packed: its words are passed on as copies
        // Empty slots are left out, so the position in the list is not the slot; "slot" is written
        // along to keep it.
        if (s.wRace != 0) {
            shipList.push_back({{"slot", slot},
                                {"id", uint16_t{s.wID}},
                                {"race", uint16_t{s.wRace}},
                                {"code", JsonText(TrimmedField(s.sCode, sizeof s.sCode))},
                                {"name", JsonText(TrimmedField(s.sName, sizeof s.sName))},
                                {"x", uint16_t{s.xCoord}},
                                {"y", uint16_t{s.yCoord}}});
        }
    }
    // An ordered_json keeps its members as inserted, so the order here is the order in the
    // document. The range is an object and stays on one line; the lists get a line per element.
    return JsonDocument({{"galaxyName", JsonText(GetGalaxyName(szName))},
                         {"range",
                          {{"xFrom", wGalaxyXFrom},
                           {"xTo", wGalaxyXTo},
                           {"yFrom", wGalaxyYFrom},
                           {"yTo", wGalaxyYTo}}},
                         {"placed", placed},
                         {"planets", std::move(planetList)},
                         {"races", std::move(races)},
                         {"shipCount", iShipCount},
                         {"newShipId", iNewShipID},
                         {"ships", std::move(shipList)}});
}

} // namespace

std::string GalaxySummary() {
    char szName[GALAXY_NAME_BUFFER];
    char szPlaced[32];
    std::string text = "Galaxy:   " + TerminalText(GetGalaxyName(szName)) + "\n";
    text += "Range:    " + RangeText(wGalaxyXFrom, wGalaxyXTo, wGalaxyYFrom, wGalaxyYTo) + "\n";
    text += "Planets:  " + std::string(GetNumPlan(szPlaced)) + "\n";
    text += "Ships:    " + Number(iShipCount) + " in use, next id " + Number(iNewShipID) + "\n";
    text += "Races:\n";
    for (int race = 0; race < NUM_RACES; ++race) {
        char line[16];
        // Races are numbered from 1 here: index 0 is shown as 1, padded to two places.
        std::snprintf(line, sizeof line, "  %2d  ", race + 1);
        text += line + TerminalText(szRaceNames[race][RACE_LONG]) + " / " +
                TerminalText(szRaceNames[race][RACE_PLURAL]) + " / " +
                TerminalText(szRaceNames[race][RACE_ADJECTIVE]) + "\n";
    }
    const auto* ships = static_cast<const SHIPDATA*>(GlobalLock(hShips));
    // Ends at the last slot or once iShipCount ships are listed, whichever comes first, so the
    // list never holds more ships than the count printed above it.
    for (int slot = 0, shown = 0; slot < NUM_SHIPS && shown < iShipCount; ++slot) {
        if (ships[slot].wRace != 0) {
            // The heading comes with the first ship found, so a galaxy without ships gets no empty
            // list.
            text += shown++ == 0 ? "Ship list:\n" : "";
            char line[64];
            // With each 16-bit word at 65535 this makes 38 characters, which fits the buffer with
            // its ending 0.
            std::snprintf(line, sizeof line, "  id %-5u race %-2u at %u,%u  ", ships[slot].wID,
                          ships[slot].wRace, ships[slot].xCoord, ships[slot].yCoord);
            text += line + TerminalText(TrimmedField(ships[slot].sName, sizeof ships[slot].sName)) +
                    "\n";
        }
    }
    GlobalUnlock(hShips);
    return text;
}

std::string GalaxyJson() {
    auto* planets = static_cast<PLANET*>(GlobalLock(hPlanets));
    auto* ships = static_cast<SHIPDATA*>(GlobalLock(hShips));
    // The string must be complete before the unlocks below, as the tables are read through both
    // pointers.
    const std::string json = GalaxyJsonOf(planets, ships);
    GlobalUnlock(hShips);
    GlobalUnlock(hPlanets);
    return json;
}
