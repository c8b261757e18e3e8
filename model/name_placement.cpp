#include "model/name_placement.h"

#include "model/galaxy.h"
#include "model/random.h"
#include "platform/winbase.h"
#include "platform/wingdi.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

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

// Moves a coordinate by (draw mod 100) - 50, wrapping in 16 bits.
uint16_t Jitter(uint16_t coord) {
    return static_cast<uint16_t>(coord + NextRandom() % 100 - 50);
}

// In a planet's turn every other planet of its name takes a suffix. Only names change
// here, so the turns can be taken apart from the coordinates; the planets of each name
// are kept by the name, so that no pair of names needs comparing.
void SuffixDuplicateNames(PLANET* planets) {
    std::unordered_map<std::string, std::vector<int>> bearers;
    bearers.reserve(NUM_PLANETS);
    for (int k = 0; k < NUM_PLANETS; ++k) {
        bearers[planets[k].szPlanetName].push_back(k);
    }
    std::vector<int> others;
    for (int i = 0; i < NUM_PLANETS; ++i) {
        std::vector<int>& same = bearers[planets[i].szPlanetName];
        if (same.size() == 1) {
            continue;
        }
        others.clear();
        std::copy_if(same.begin(), same.end(), std::back_inserter(others),
                     [i](int k) { return k != i; });
        same.assign(1, i);
        for (int j : others) {
            AppendSuffix(planets[j].szPlanetName);
            bearers[planets[j].szPlanetName].push_back(j);
        }
    }
}

// The planets by cells of the map as wide and as tall as a neighbour can be away and
// still count: a planet's neighbours lie in its cell and the eight around it.
class NeighbourCells {
  public:
    explicit NeighbourCells(const PLANET* planets) {
        cells_.reserve(NUM_PLANETS);
        for (int k = 0; k < NUM_PLANETS; ++k) {
            cells_[CellOf(planets[k])].push_back(k);
        }
    }
    // Calls visit(k) for every planet in reach of this one (itself included) and some beyond.
    template <typename Visit> void near(const PLANET& planet, Visit visit) const {
        const int key = CellOf(planet);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const auto cell = cells_.find(key + dx * kColumn + dy);
                if (cell != cells_.end()) {
                    std::for_each(cell->second.begin(), cell->second.end(), visit);
                }
            }
        }
    }
    // Planet k, which was where from is, is now at planet.
    void move(int k, const PLANET& from, const PLANET& planet) {
        std::vector<int>& cell = cells_[CellOf(from)];
        cell.erase(std::find(cell.begin(), cell.end(), k));
        cells_[CellOf(planet)].push_back(k);
    }

  private:
    // dis < kNearDistance needs |x difference| / 5 < 50 and |y difference| < 50.
    static constexpr int kCellWidth = 250;
    static constexpr int kCellHeight = 50;
    static constexpr int kColumn = 2048; // more than 65536 / kCellHeight rows
    static int CellOf(const PLANET& planet) {
        return planet.xCoord / kCellWidth * kColumn + planet.yCoord / kCellHeight;
    }
    std::unordered_map<int, std::vector<int>> cells_;
};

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
        SuffixDuplicateNames(planets);
        NeighbourCells cells(planets);
        std::vector<int> coincident;
        for (int i = 0; i < NUM_PLANETS; ++i) {
            // Only other planets change during planet i's turn, and each only after its
            // distance was taken: the nearest one is found among the coordinates before
            // the turn, the earliest in the table among equally near ones.
            const int32_t xi = planets[i].xCoord;
            const int32_t yi = planets[i].yCoord;
            uint16_t align = ALIGN_CENTRED_BELOW;
            int64_t best = kNearDistance;
            int nearest = NUM_PLANETS;
            coincident.clear();
            cells.near(planets[i], [&](int j) {
                if (j == i) {
                    return;
                }
                const int32_t xDif = (xi - planets[j].xCoord) / 5;
                const int32_t yDif = yi - planets[j].yCoord;
                // Squares summed in 64 bits, so that planets far apart (coordinates of
                // 32768 and more) never wrap into a small distance; below that the sum is
                // the same as in 32 bits.
                const int64_t dis = int64_t{xDif} * xDif + int64_t{yDif} * yDif;
                if (dis < kNearDistance && (dis < best || (dis == best && j < nearest))) {
                    best = dis;
                    nearest = j;
                    align = (xDif < 0 ? TA_RIGHT : TA_LEFT) | (yDif >= 0 ? TA_BOTTOM : TA_TOP);
                }
                if (planets[j].xCoord == xi && planets[j].yCoord == yi) {
                    coincident.push_back(j);
                }
            });
            planets[i].uiAlign = align;
            // The others at the same point move apart, in table order.
            std::sort(coincident.begin(), coincident.end());
            for (int j : coincident) {
                PLANET& pj = planets[j];
                pj.xCoord = Jitter(pj.xCoord);
                pj.yCoord = Jitter(pj.yCoord);
                cells.move(j, planets[i], pj);
            }
        }
        GlobalUnlock(hPlanetTable);
    }
    if (pfnSetCursor) {
        pfnSetCursor(hSaveCursor);
    }
}
