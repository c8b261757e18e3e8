// The four galaxy files, loaded into the tables and saved from them.
#pragma once

#include "platform/wintypes.h"

#include <cstdint>

inline constexpr const char szNamesFile[] = "PLANET.NM";   // 500 names of 20 bytes
inline constexpr const char szCoordsFile[] = "XYPLAN.DAT"; // 500 records of 6 bytes
inline constexpr const char szRaceFile[] = "RACE.NM";      // 33 race-name fields
inline constexpr const char szShipFile[] = "SHIP.HST";     // 2-byte header, 500 ships

// The two header bytes of SHIP.HST: the load keeps them, the save writes them back.
// A galaxy made from scratch has zeros here.
extern uint8_t bShipHeader[2];

// Loads the four files from the current directory into the planet table hPlanetTable,
// the ship table hShips, szRaceNames and the ship counters, and may set the galaxy range.
// Returns 0, or 1 when a file cannot be read; the tables are then unchanged.
int16_t ReadPlanets(HGLOBAL hPlanetTable);
// Saves the four files into the current directory. Returns 0, or 1 when a file cannot
// be written; all four files are then left as they were.
int16_t WritePlanets(HGLOBAL hPlanetTable);

// The same for the galaxy in the directory pszDir.
int16_t ReadPlanetsIn(const char* pszDir, HGLOBAL hPlanetTable);
int16_t WritePlanetsIn(const char* pszDir, HGLOBAL hPlanetTable);

// After a failed ReadPlanets or WritePlanets: the file and the reason,
// e.g. "XYPLAN.DAT: Permission denied"; the reason alone when the tables are missing.
const char* GetGalaxyFileError();
