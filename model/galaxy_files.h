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
// Returns 0, or 1 when a file cannot be read; the tables are then unchanged. A save of
// this galaxy that was interrupted (a crash, a power cut) is first completed or undone,
// and what it left behind is removed; GetGalaxyFileNotice then says so.
int16_t ReadPlanets(HGLOBAL hPlanetTable);
// Saves the four files into the current directory, all four or none (see
// galaxy_store.cpp). Returns 0, or 1 when the galaxy cannot be saved; GalaxyFilesUnchanged
// then says whether the files are still the ones from before. When the galaxy was loaded
// from (or last saved to) this directory and a file there no longer holds what it held
// then, another program changed it: nothing is written, and GetChangedGalaxyFiles names
// the files. After a save the files as written count as loaded.
int16_t WritePlanets(HGLOBAL hPlanetTable);
// The same without that comparison: the user chose to overwrite another program's change.
int16_t OverwritePlanets(HGLOBAL hPlanetTable);

// The same for the galaxy in the directory pszDir.
int16_t ReadPlanetsIn(const char* pszDir, HGLOBAL hPlanetTable);
int16_t WritePlanetsIn(const char* pszDir, HGLOBAL hPlanetTable);
int16_t OverwritePlanetsIn(const char* pszDir, HGLOBAL hPlanetTable);
// Loads the galaxy in pszDir without writing anything: an interrupted save is left for
// the next ReadPlanets or WritePlanets, and the galaxy is read as that will leave it.
int16_t InspectPlanetsIn(const char* pszDir, HGLOBAL hPlanetTable);

// After a failed load or save: the file and the reason, e.g. "XYPLAN.DAT: Permission
// denied", or "the galaxy: reason" when no one file is at fault.
const char* GetGalaxyFileError();
// After a load or save, failed or not: what the user should know besides, one sentence a
// line (an interrupted save completed, a save made in place, a file's hard links or owner
// not kept, a failure that could not be undone); "" when there is nothing.
const char* GetGalaxyFileNotice();
// After InspectPlanetsIn: whether a save of that galaxy was interrupted and waits for the
// next load or save: SAVE_NOT_PENDING, or SAVE_PENDING_COMPLETE / SAVE_PENDING_UNDO for
// what that load or save will do with it. After any load: SAVE_MAY_BE_MIXED when a save
// in place was cut off and the files are part from before it, part from it (the notice
// names them).
inline constexpr int16_t SAVE_NOT_PENDING = 0;
inline constexpr int16_t SAVE_PENDING_COMPLETE = 1;
inline constexpr int16_t SAVE_PENDING_UNDO = 2;
inline constexpr int16_t SAVE_MAY_BE_MIXED = 3;
int16_t GetPendingSave();
// After a save refused because the files changed since the load: their names,
// "RACE.NM" or "PLANET.NM, RACE.NM"; "" otherwise.
const char* GetChangedGalaxyFiles();
// The files of the galaxy last loaded whose size is not the fixed one. The load reads
// what there is (zeros for what is missing), and a save writes each file at its size,
// dropping any bytes beyond it.
struct GALAXY_FILE_SIZE {
    const char* pszName;
    uint64_t size;     // as loaded
    uint64_t expected; // the fixed size
};
// Fills up to four entries; returns how many.
int16_t GetOddGalaxyFileSizes(GALAXY_FILE_SIZE* pSizes);
// The same as text, a line each: "PLANET.NM has 9980 bytes instead of 10000."; "" when
// every file has its size.
const char* GetGalaxyFileSizes();
// After a failed save: TRUE when the four files on disk are as they were before it,
// FALSE when the failure came too late to undo (the notice tells what to expect).
BOOL GalaxyFilesUnchanged();
