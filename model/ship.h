// One ship slot: byte for byte the ship record of SHIP.HST.
// The record is packed, so its 16-bit fields may lie at odd addresses: read and assign
// them by value; never bind a reference or a pointer to one (EXPECT_EQ, std::min and
// range-for take references; copy the field into a local first).
#pragma once

#include <cstddef>
#include <cstdint>

// The ship table always holds this many slots.
inline constexpr int NUM_SHIPS = 500;

#pragma pack(push, 1)
struct SHIPDATA {
    uint16_t wID;
    uint16_t wRace; // owner race 1 to 11; 0 marks an empty slot
    char sCode[3];  // friendly code, no terminator
    uint16_t wWarp;
    uint16_t w2;
    uint16_t w3;
    uint16_t xCoord;
    uint16_t yCoord;
    uint16_t wDriveLevel;
    uint16_t wShipType;
    uint16_t wBeamLevel;
    uint16_t wBeamWeapons;
    uint16_t wFighterBays;
    uint16_t wTorpLevel;
    uint16_t wTorps;
    uint16_t wTorpsBays;
    uint16_t wMission;
    uint16_t wEnemy;
    uint16_t wUnkown[2];
    uint16_t wCrew;
    uint16_t wColonists;
    char sName[20]; // no terminator, padded with spaces
    uint16_t wFuel;
    uint16_t wTri;
    uint16_t wDur;
    uint16_t wMol;
    uint16_t wSupplies;
    uint16_t wUnkown2[15];
    uint16_t wMoney;
};
#pragma pack(pop)

static_assert(sizeof(SHIPDATA) == 107);
static_assert(offsetof(SHIPDATA, wRace) == 2);
static_assert(offsetof(SHIPDATA, sCode) == 4);
static_assert(offsetof(SHIPDATA, wWarp) == 7);
static_assert(offsetof(SHIPDATA, xCoord) == 13);
static_assert(offsetof(SHIPDATA, wDriveLevel) == 17);
static_assert(offsetof(SHIPDATA, wTorpsBays) == 31);
static_assert(offsetof(SHIPDATA, wUnkown) == 37);
static_assert(offsetof(SHIPDATA, wCrew) == 41);
static_assert(offsetof(SHIPDATA, sName) == 45);
static_assert(offsetof(SHIPDATA, wFuel) == 65);
static_assert(offsetof(SHIPDATA, wSupplies) == 73);
static_assert(offsetof(SHIPDATA, wUnkown2) == 75);
static_assert(offsetof(SHIPDATA, wMoney) == 105);
