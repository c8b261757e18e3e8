// The names the ship dialog lists for a ship's engine, beams and torpedoes, in list order.
// They are what the program's users see, spelling included.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int NUM_DRIVES = 9; // list position p: wDriveLevel p + 1
inline constexpr int NUM_BEAMS = 11; // list position p: wBeamLevel p (0: no beams)
inline constexpr int NUM_TORPS = 11; // list position p: wTorpLevel p (0: no torpedoes)

extern const char szDrive[NUM_DRIVES][30];
extern const char szBeam[NUM_BEAMS][20];
extern const char szTorp[NUM_TORPS][20];

// The listed name of a drive or torpedo level, or the level itself when the list has none.
std::string EngineText(uint16_t wLevel);
std::string TorpedoText(uint16_t wLevel);
