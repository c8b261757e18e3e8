// The galaxy range and the galaxy name, kept one byte per planet in the Char1 bytes:
// planets 1 to 8 hold XFrom, XTo, YFrom, YTo (low byte first), planets 9 onwards the
// name, ended by a 0 byte.
#pragma once

#include <cstdint>

struct PLANET;

inline constexpr const char szDefaultGalaxyName[] = "Standard galaxy created by HOST.EXE.";
// Longest name that fits the Char1 bytes, without its terminator.
inline constexpr int GALAXY_NAME_MAX = 198;
// Size of the buffer GetGalaxyName fills.
inline constexpr int GALAXY_NAME_BUFFER = 200;

// The galaxy range in the Char1 bytes of planets[0] to planets[7], each value low byte
// first: written from the range, and read into it.
void PackGalaxyRange(PLANET* planets);
void UnpackGalaxyRange(const PLANET* planets);

// Fills pBuf (GALAXY_NAME_BUFFER bytes) with the stored galaxy name, or with
// szDefaultGalaxyName when none is stored. Returns pBuf.
char* GetGalaxyName(char* pBuf);

// Stores the galaxy range and the name text (cut to GALAXY_NAME_MAX characters).
void StoreGalaxyName(const char* pText);

// Where UpdateGalaxyName takes the name text from: the info bar's galaxy-name field.
// The source fills pBuf (cbBuf bytes, terminated) with the text.
using GALAXYNAMESOURCE = void (*)(char* pBuf, int16_t cbBuf);
void SetGalaxyNameSource(GALAXYNAMESOURCE pfnSource);

// Stores the galaxy range and the name text from the installed source. Without a source
// the name already stored is kept and only the range is stored.
void UpdateGalaxyName();
