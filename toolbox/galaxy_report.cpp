#include "toolbox/galaxy_report.h"

#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_name.h"
#include "platform/codepage.h"
#include "platform/winbase.h"
#include "toolbox/findings.h"
#include "toolbox/output_text.h"

#include <cstdio>
#include <string>

namespace {

std::string Number(long value) {
    return std::to_string(value);
}

std::string GalaxyJsonOf(const PLANET* planets, const SHIPDATA* ships) {
    char szName[GALAXY_NAME_BUFFER];
    int placed = 0;
    for (int k = 0; k < NUM_PLANETS; ++k) {
        placed += planets[k].bUnplaced == 0 ? 1 : 0;
    }

    std::string json = "{\"galaxyName\": " + JsonString(GetGalaxyName(szName));
    json += ", \"range\": {\"xFrom\": " + Number(wGalaxyXFrom) +
            ", \"xTo\": " + Number(wGalaxyXTo) + ", \"yFrom\": " + Number(wGalaxyYFrom) +
            ", \"yTo\": " + Number(wGalaxyYTo) + "}";
    json += ", \"placed\": " + Number(placed);
    json += ",\n\"planets\": [";
    for (int k = 0; k < NUM_PLANETS; ++k) {
        const PLANET& p = planets[k];
        json += std::string(k ? ",\n" : "\n") + "  {\"id\": " + Number(p.ID) +
                ", \"name\": " + JsonString(p.szPlanetName) + ", \"x\": " + Number(p.xCoord) +
                ", \"y\": " + Number(p.yCoord) + ", \"char1\": " + Number(p.Char1) +
                ", \"unplaced\": " + Number(p.bUnplaced) + "}";
    }
    json += "],\n\"races\": [";
    for (int race = 0; race < NUM_RACES; ++race) {
        json += std::string(race ? ",\n" : "\n") +
                "  {\"long\": " + JsonString(szRaceNames[race][RACE_LONG]) +
                ", \"plural\": " + JsonString(szRaceNames[race][RACE_PLURAL]) +
                ", \"adjective\": " + JsonString(szRaceNames[race][RACE_ADJECTIVE]) + "}";
    }
    json += "],\n\"shipCount\": " + Number(iShipCount) + ", \"newShipId\": " + Number(iNewShipID);
    json += ",\n\"ships\": [";
    bool first = true;
    for (int slot = 0; slot < NUM_SHIPS; ++slot) {
        const SHIPDATA& s = ships[slot];
        if (s.wRace == 0) {
            continue;
        }
        json += std::string(first ? "\n" : ",\n") + "  {\"slot\": " + Number(slot) +
                ", \"id\": " + Number(s.wID) + ", \"race\": " + Number(s.wRace) +
                ", \"code\": " + JsonString(TrimmedField(s.sCode, sizeof s.sCode)) +
                ", \"name\": " + JsonString(TrimmedField(s.sName, sizeof s.sName)) +
                ", \"x\": " + Number(s.xCoord) + ", \"y\": " + Number(s.yCoord) + "}";
        first = false;
    }
    return json + "]}\n";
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
        std::snprintf(line, sizeof line, "  %2d  ", race + 1);
        text += line + TerminalText(szRaceNames[race][RACE_LONG]) + " / " +
                TerminalText(szRaceNames[race][RACE_PLURAL]) + " / " +
                TerminalText(szRaceNames[race][RACE_ADJECTIVE]) + "\n";
    }
    const auto* ships = static_cast<const SHIPDATA*>(GlobalLock(hShips));
    for (int slot = 0, shown = 0; slot < NUM_SHIPS && shown < iShipCount; ++slot) {
        if (ships[slot].wRace != 0) {
            text += shown++ == 0 ? "Ship list:\n" : "";
            char line[64];
            std::snprintf(line, sizeof line, "  id %-5u race %-2u at %u,%u  ", ships[slot].wID,
                          ships[slot].wRace, ships[slot].xCoord, ships[slot].yCoord);
            text += line + TerminalText(TrimmedField(ships[slot].sName, 20)) + "\n";
        }
    }
    GlobalUnlock(hShips);
    return text;
}

std::string GalaxyJson() {
    auto* planets = static_cast<PLANET*>(GlobalLock(hPlanets));
    auto* ships = static_cast<SHIPDATA*>(GlobalLock(hShips));
    const std::string json = GalaxyJsonOf(planets, ships);
    GlobalUnlock(hShips);
    GlobalUnlock(hPlanets);
    return json;
}
