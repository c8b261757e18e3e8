#include "model/name_placement.h"

#include "model/galaxy.h"
#include "model/random.h"
#include "platform/winbase.h"
#include "platform/wingdi.h"

#include <cstring>

namespace {

// A neighbour counts when its distance measure is below this.
constexpr int64_t kNearDistance = 2500;

SETCURSORPROC pfnSetCursor = nullptr;
HCURSOR hWaitCursor = 0;

// Appends the suffix " I". A name whose suffixed form would not fit keeps its suffixes
// and gives up characters of the name in front of them, so that the k-th of several
// equal long names still ends with k - 1 suffixes and the names stay distinct. Once a
// name is nothing but suffixes it cannot take another and stays as it is.
void AppendSuffix(char* name) {
    const int length = static_cast<int>(std::strlen(name));
    if (length + 2 <= PLANET_NAME_MAX) {
        std::memcpy(name + length, " I", 3);
        return;
    }
    int suffixes = 0;
    while (length - 2 * (suffixes + 1) >= 0 && name[length - 2 * (suffixes + 1)] == ' ' &&
           name[length - 2 * (suffixes + 1) + 1] == 'I') {
        ++suffixes;
    }
    const int room = PLANET_NAME_MAX - 2 * (suffixes + 1);
    if (room < 0) {
        return;
    }
    char* out = name + room;
    for (int s = 0; s <= suffixes; ++s) {
        std::memcpy(out + 2 * s, " I", 2);
    }
    out[2 * (suffixes + 1)] = 0;
}

// The first four characters of a name, zero behind its end: names with different keys
// differ, so most pairs need no comparison of the whole names.
uint32_t NameKey(const char* name) {
    uint32_t key = 0;
    for (int i = 0; i < 4 && name[i] != 0; ++i) {
        key |= uint32_t{static_cast<uint8_t>(name[i])} << (8 * i);
    }
    return key;
}

// Moves a coordinate by (draw mod 100) - 50, wrapping in 16 bits.
uint16_t Jitter(uint16_t coord) {
    return static_cast<uint16_t>(coord + NextRandom() % 100 - 50);
}

} // namespace

void SetNamePlacementCursor(SETCURSORPROC pfnSetCursorProc, HCURSOR hWait) {
    pfnSetCursor = pfnSetCursorProc;
    hWaitCursor = hWait;
}

void OrderPlanetNames(HGLOBAL hPlanetTable) {
    const HCURSOR hSaveCursor = pfnSetCursor ? pfnSetCursor(hWaitCursor) : 0;
    SeedRandomFromClock();
    auto* planets = static_cast<PLANET*>(GlobalLock(hPlanetTable));
    if (planets) {
        uint32_t keys[NUM_PLANETS];
        for (int k = 0; k < NUM_PLANETS; ++k) {
            keys[k] = NameKey(planets[k].szPlanetName);
        }
        for (int i = 0; i < NUM_PLANETS; ++i) {
            // Only other planets change during planet i's turn.
            const int32_t xi = planets[i].xCoord;
            const int32_t yi = planets[i].yCoord;
            const char* name = planets[i].szPlanetName;
            uint16_t align = ALIGN_CENTRED_BELOW;
            int64_t best = kNearDistance;
            for (int j = 0; j < NUM_PLANETS; ++j) {
                if (j == i) {
                    continue;
                }
                PLANET& pj = planets[j];
                const int32_t xDif = (xi - pj.xCoord) / 5;
                const int32_t yDif = yi - pj.yCoord;
                // Squares summed in 64 bits, so that planets far apart (coordinates of
                // 32768 and more) never wrap into a small distance; below that the sum is
                // the same as in 32 bits.
                const int64_t dis = int64_t{xDif} * xDif + int64_t{yDif} * yDif;
                if (dis < best) {
                    best = dis;
                    align = (xDif < 0 ? TA_RIGHT : TA_LEFT) | (yDif >= 0 ? TA_BOTTOM : TA_TOP);
                }
                if (keys[j] == keys[i] && std::strcmp(pj.szPlanetName, name) == 0) {
                    AppendSuffix(pj.szPlanetName);
                    keys[j] = NameKey(pj.szPlanetName);
                }
                if (pj.xCoord == xi && pj.yCoord == yi) {
                    pj.xCoord = Jitter(pj.xCoord);
                    pj.yCoord = Jitter(pj.yCoord);
                }
            }
            planets[i].uiAlign = align;
        }
        GlobalUnlock(hPlanetTable);
    }
    if (pfnSetCursor) {
        pfnSetCursor(hSaveCursor);
    }
}
