#include "model/galaxy_name.h"

#include "model/galaxy.h"
#include "platform/winbase.h"

#include <cstring>

namespace {

// Planet index (from 0) whose Char1 holds the first character of the name.
constexpr int kNameStart = 8;

GALAXYNAMESOURCE nameSource = nullptr;

// The range values in the order the Char1 bytes hold them.
uint16_t* const kRangeInChar1[4] = {&wGalaxyXFrom, &wGalaxyXTo, &wGalaxyYFrom, &wGalaxyYTo};

// The name bytes as stored, up to GALAXY_NAME_MAX characters, into pBuf
// (GALAXY_NAME_MAX + 1 bytes). An empty result means no name is stored.
void ReadStoredName(const PLANET* planets, char* pBuf) {
    int n = 0;
    while (n < GALAXY_NAME_MAX && planets[kNameStart + n].Char1 != 0) {
        pBuf[n] = static_cast<char>(planets[kNameStart + n].Char1);
        ++n;
    }
    pBuf[n] = 0;
}

} // namespace

void PackGalaxyRange(PLANET* planets) {
    for (int i = 0; i < 4; ++i) {
        planets[2 * i].Char1 = static_cast<uint8_t>(*kRangeInChar1[i] & 0xFF);
        planets[2 * i + 1].Char1 = static_cast<uint8_t>(*kRangeInChar1[i] >> 8);
    }
}

void UnpackGalaxyRange(const PLANET* planets) {
    for (int i = 0; i < 4; ++i) {
        *kRangeInChar1[i] =
            static_cast<uint16_t>(planets[2 * i].Char1 | (planets[2 * i + 1].Char1 << 8));
    }
}

// The stored name is read up to its terminator. A name of 192 to 198 characters (the
// longest that StoreGalaxyName writes) therefore reads back whole; Char1 bytes without a
// terminator stop after GALAXY_NAME_MAX characters, so the result always fits pBuf.
char* GetGalaxyName(char* pBuf) {
    pBuf[0] = 0;
    auto* planets = static_cast<PLANET*>(GlobalLock(hPlanets));
    if (planets) {
        ReadStoredName(planets, pBuf);
        GlobalUnlock(hPlanets);
    }
    if (pBuf[0] == 0) {
        std::strcpy(pBuf, szDefaultGalaxyName);
    }
    return pBuf;
}

void StoreGalaxyName(const char* pText) {
    auto* planets = static_cast<PLANET*>(GlobalLock(hPlanets));
    if (!planets) {
        return;
    }
    PackGalaxyRange(planets);
    const size_t n = strnlen(pText, GALAXY_NAME_MAX);
    for (size_t i = 0; i < n; ++i) {
        planets[kNameStart + i].Char1 = static_cast<uint8_t>(pText[i]);
    }
    planets[kNameStart + n].Char1 = 0;
    GlobalUnlock(hPlanets);
}

void SetGalaxyNameSource(GALAXYNAMESOURCE pfnSource) {
    nameSource = pfnSource;
}

void UpdateGalaxyName() {
    char szName[GALAXY_NAME_MAX + 1] = {};
    if (nameSource) {
        nameSource(szName, sizeof szName);
        szName[GALAXY_NAME_MAX] = 0;
    } else {
        auto* planets = static_cast<PLANET*>(GlobalLock(hPlanets));
        if (!planets) {
            return;
        }
        ReadStoredName(planets, szName);
        GlobalUnlock(hPlanets);
    }
    StoreGalaxyName(szName);
}
