// Ships on the map: a filled triangle per spot where ships stand, coloured by the owner,
// with the ship's id beside it, and the legend of the owners' colours. Drawn only when
// the display options ask for ships, so every other picture stays as it was.
#pragma once

#include "platform/win.h"
#include "view/display_options.h"

#include <cstdint>
#include <map>
#include <utility>

// The colour of each owner, race 1 to 11 at [race - 1]: Paul Tol's discrete rainbow
// for eleven classes (SRON technical note, 2018), made to stay apart for the common
// colour-vision deficiencies. Its palest colours are kept visible on white paper by the
// dark outline every marker has.
extern const COLORREF SHIP_COLORS[11];
inline constexpr COLORREF crShipOutline = 0x333333;

// The markers' size in twips, whatever the zoom: the triangle reaches SHIP_MARK_UP above
// its point and SHIP_MARK_DOWN below, SHIP_MARK_HALF to either side, around the 40-twip
// square of a planet on the same spot.
inline constexpr int32_t SHIP_MARK_UP = 150;
inline constexpr int32_t SHIP_MARK_DOWN = 90;
inline constexpr int32_t SHIP_MARK_HALF = 125;

// A spot where ships stand: the lowest id there, its slot and owner, and how many ships.
struct SHIP_SPOT {
    uint16_t wID;
    int iSlot;
    uint16_t wRace;
    int iCount;
};

// The ships of the ship table with an owner (1 to 11), gathered by their coordinates,
// and the races that own any of them: what one picture's markers, ids and legend are
// drawn from.
struct SHIP_SPOTS {
    std::map<std::pair<uint16_t, uint16_t>, SHIP_SPOT> Spots;
    bool bOwns[11];
};
SHIP_SPOTS GatherShipSpots();

// The ships that stand inside the map area, by the rule that places planets there.
// Ships on one spot make one marker, coloured by the owner of the lowest id there and
// labelled with that id and "\xD7" and their count. The markers go under the planets, so
// that a planet on a ship's spot keeps its square; the ids over them, so that no planet's
// label box hides one: in the label font's size at a lighter weight, in black, without a
// box, centred under the marker. Both leave the stock black pen and white brush, text
// alignment 0, and the text colour and background mode they found.
void DrawShipMarkers(HDC hdc, const SHIP_SPOTS& Ships, const DISPLAY_OPTIONS* pDisOp,
                     uint32_t wMaxX, uint32_t wMaxY);
void DrawShipIds(HDC hdc, const SHIP_SPOTS& Ships, const DISPLAY_OPTIONS* pDisOp, uint32_t wMaxX,
                 uint32_t wMaxY);

// The ship slot (0 to 499) of the lowest id on the spot whose marker covers the logical
// point (lx, ly) of a map drawn with these options, the nearest spot when markers
// overlap; -1 when no marker covers it.
int ShipSlotAt(const DISPLAY_OPTIONS* pDisOp, int32_t lx, int32_t ly);

// The owners that have ships, one line each (their colour's marker and their adjective),
// on a white box in the top-right corner of the map area. Draws nothing when no ship
// has an owner.
void DrawShipLegend(HDC hdc, const SHIP_SPOTS& Ships, uint32_t wMaxX, uint32_t wMaxY);
