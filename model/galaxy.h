// The galaxy in memory: the planet and ship tables, the ship counters, the race names
// and the galaxy range. The main window allocates the two tables (movable global memory
// blocks of NUM_PLANETS PLANET and NUM_SHIPS SHIPDATA records) and frees them; every
// user locks a table for the length of one operation.
#pragma once

#include "model/planet.h"
#include "model/ship.h"
#include "platform/wintypes.h"

#include <cstdint>

extern HGLOBAL hPlanets;
extern HGLOBAL hShips;

extern int16_t iShipCount; // slots in use (wRace non-zero)
extern int16_t iNewShipID; // id the next added ship receives

// Race names, indexed [race - 1][kind], NUL-terminated.
inline constexpr int NUM_RACES = 11;
inline constexpr int RACE_LONG = 0;
inline constexpr int RACE_PLURAL = 1;
inline constexpr int RACE_ADJECTIVE = 2;
// Longest name of each kind, without its terminator: the width of its field in RACE.NM.
inline constexpr int RACE_NAME_MAX[3] = {30, 20, 12};
extern char szRaceNames[NUM_RACES][3][31];

// The part of the galaxy plane that the map covers.
inline constexpr uint16_t GALAXY_FROM_DEFAULT = 1000;
inline constexpr uint16_t GALAXY_TO_DEFAULT = 3000;
extern uint16_t wGalaxyXFrom;
extern uint16_t wGalaxyYFrom;
extern uint16_t wGalaxyXTo;
extern uint16_t wGalaxyYTo;

// Fills pBuf with "Placed %d of 500", counting the planets whose bUnplaced is 0.
char* GetNumPlan(char* pBuf);
