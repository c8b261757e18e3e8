/*
 * Condenses the ship table into one record per occupied coordinate, then draws a picture's
 * markers, ids and owner legend from that record. GatherShipSpots copies what it needs while the
 * table is locked, so the drawing functions never touch the table and agree with each other when
 * handed the same SHIP_SPOTS. ShipSlotAt goes the other way, from a point to a table slot, and
 * gathers afresh on every call. Owners are numbered from 1 in the table but from 0 in bOwns,
 * SHIP_COLORS and szRaceNames.
 */
#include "view/ship_markers.h"

#include "model/galaxy.h"
#include "printer/label_font.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

// A COLORREF holds blue in its high byte and red in its low one: 0x722E88 is red 0x88, green 0x2E,
// blue 0x72.
const COLORREF SHIP_COLORS[11] = {
    0x722E88, 0xB06519, 0xC78952, 0xDEAF7B, 0x65B24E, 0xABE0CA,
    0x56F0F7, 0x36A7F4, 0x1C60E8, 0x0C05DC, 0x0E1972,
};

namespace {

// The races (0 to 10) that own at least one ship, in race order.
std::vector<int> Owners(const SHIP_SPOTS& Ships) {
    std::vector<int> owners;
    for (int r = 0; r < NUM_RACES; ++r) {
        if (Ships.bOwns[r]) {
            owners.push_back(r);
        }
    }
    return owners;
}

// The triangle pointing up around (lx, ly), in the owner's colour.
void DrawMarker(HDC hdc, int32_t lx, int32_t ly, uint16_t wRace) {
    // wRace must be 1 to 11, as it is used unchecked. The outline comes from whatever pen the
    // caller has selected.
    HBRUSH hbFill = CreateSolidBrush(SHIP_COLORS[wRace - 1]);
    HGDIOBJ hbOld = SelectObject(hdc, hbFill);
    const POINTL corners[3] = {{lx, ly + SHIP_MARK_UP},
                               {lx - SHIP_MARK_HALF, ly - SHIP_MARK_DOWN},
                               {lx + SHIP_MARK_HALF, ly - SHIP_MARK_DOWN}};
    Polygon(hdc, corners, 3);
    SelectObject(hdc, hbOld);
    DeleteObject(hbFill);
}

// The label font's size at a lighter weight, for the ids; 0 without a label font.
HFONT MakeIdFont() {
    if (hfFont == 0) {
        return 0;
    }
    LOGFONT lf = lfTemp;
    // One point is 20 twips, so a height of 8 becomes 160 logical units.
    lf.lfHeight = static_cast<int16_t>(lf.lfHeight * 20);
    const int16_t wWeight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : lf.lfWeight;
    // The floor of 100 keeps a light font from reaching 0, which would mean "don't care": 700
    // gives 500, 400 gives 200, 200 gives 100.
    lf.lfWeight = static_cast<int16_t>(std::max(100, wWeight - 200));
    return CreateFontIndirect(&lf);
}

// Where the spot lies in the map area, when it lies there by the rule that places
// planets: 0 < Lx <= W and 0 < Ly <= H.
bool InsideMap(const std::pair<uint16_t, uint16_t>& where, const DISPLAY_OPTIONS* pDisOp,
               uint32_t wMaxX, uint32_t wMaxY, POINTL& at) {
    at.x = GalaxyToLogical(where.first, pDisOp->xOffset, pDisOp->iZoom);
    at.y = GalaxyToLogical(where.second, pDisOp->yOffset, pDisOp->iZoom);
    // A negative position turns into a huge unsigned number and fails the upper bound. The strict
    // test against the offset drops a spot exactly on the left or bottom edge. The point in at is
    // written even when the result is false.
    return static_cast<uint32_t>(at.x) <= wMaxX && int32_t(where.first) > pDisOp->xOffset &&
           static_cast<uint32_t>(at.y) <= wMaxY && int32_t(where.second) > pDisOp->yOffset;
}

} // namespace

SHIP_SPOTS GatherShipSpots() {
    // The header spells the array size as 11, while the race check below lets indexes up to
    // NUM_RACES - 1 through.
    static_assert(std::extent_v<decltype(SHIP_SPOTS::bOwns)> == NUM_RACES);
    SHIP_SPOTS Ships{};
    auto* pShips = static_cast<SHIPDATA*>(GlobalLock(hShips));
    if (!pShips) {
        return Ships;
    }
    for (int i = 0; i < NUM_SHIPS; ++i) {
        const uint16_t wRace = pShips[i].wRace;
        const uint16_t wID = pShips[i].wID;
        if (wRace < 1 || wRace > NUM_RACES) {
            continue;
        }
        Ships.bOwns[wRace - 1] = true;
        // By value: the packed record's fields may lie at odd addresses.
        const uint16_t x = pShips[i].xCoord;
        const uint16_t y = pShips[i].yCoord;
        // A new spot starts with count 0 because the increment below runs for new and known spots
        // alike. Ids 7, 3, 9 on one spot end as id 3 with its slot and owner, count 3.
        auto [it, fresh] = Ships.Spots.try_emplace({x, y}, SHIP_SPOT{wID, i, wRace, 0});
        if (!fresh && wID < it->second.wID) {
            it->second = {wID, i, wRace, it->second.iCount};
        }
        ++it->second.iCount;
    }
    GlobalUnlock(hShips);
    return Ships;
}

void DrawShipMarkers(HDC hdc, const SHIP_SPOTS& Ships, const DISPLAY_OPTIONS* pDisOp,
                     uint32_t wMaxX, uint32_t wMaxY) {
    // Width 0 gives a line one pixel wide under any mapping mode.
    HPEN hpOutline = CreatePen(PS_SOLID, 0, crShipOutline);
    SelectObject(hdc, hpOutline);
    for (const auto& [where, spot] : Ships.Spots) {
        POINTL at;
        if (InsideMap(where, pDisOp, wMaxX, wMaxY, at)) {
            DrawMarker(hdc, at.x, at.y, spot.wRace);
        }
    }
    // The pen must be out of the context before it is deleted.
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    DeleteObject(hpOutline);
}

void DrawShipIds(HDC hdc, const SHIP_SPOTS& Ships, const DISPLAY_OPTIONS* pDisOp, uint32_t wMaxX,
                 uint32_t wMaxY) {
    if (Ships.Spots.empty()) {
        return;
    }
    HFONT hfIds = MakeIdFont();
    HGDIOBJ hfOld = hfIds != 0 ? SelectObject(hdc, hfIds) : 0;
    const int16_t iOldBkMode = SetBkMode(hdc, TRANSPARENT);
    const COLORREF crOldText = SetTextColor(hdc, 0x000000);
    SetTextAlign(hdc, TA_CENTER | TA_TOP);
    char szBuf[32];
    for (const auto& [where, spot] : Ships.Spots) {
        POINTL at;
        if (!InsideMap(where, pDisOp, wMaxX, wMaxY, at)) {
            continue;
        }
        if (spot.iCount > 1) {
            std::snprintf(szBuf, sizeof szBuf, "%u \xD7%d", unsigned(spot.wID), spot.iCount);
        } else {
            std::snprintf(szBuf, sizeof szBuf, "%u", unsigned(spot.wID));
        }
        // Logical y grows upwards, so the text's top edge lies 90 + 10 = 100 twips below the
        // ship's point.
        TextOut(hdc, at.x, at.y - SHIP_MARK_DOWN - 10, szBuf,
                static_cast<int16_t>(std::strlen(szBuf)));
    }
    SetTextAlign(hdc, TA_LEFT | TA_TOP);
    SetTextColor(hdc, crOldText);
    SetBkMode(hdc, iOldBkMode);
    if (hfIds != 0) {
        SelectObject(hdc, hfOld);
        DeleteObject(hfIds);
    }
}

int ShipSlotAt(const DISPLAY_OPTIONS* pDisOp, int32_t lx, int32_t ly) {
    int iSlot = -1;
    int64_t llNearest = INT64_MAX;
    // The loop's reference to the Spots member keeps the whole temporary alive until the loop
    // ends.
    for (const auto& [where, spot] : GatherShipSpots().Spots) {
        const int32_t sx = GalaxyToLogical(where.first, pDisOp->xOffset, pDisOp->iZoom);
        const int32_t sy = GalaxyToLogical(where.second, pDisOp->yOffset, pDisOp->iZoom);
        const int64_t dx = int64_t(lx) - sx;
        const int64_t dy = int64_t(ly) - sy;
        // The test uses the triangle's bounding box, so the corners beside its tip count as hits
        // too.
        if (dx < -SHIP_MARK_HALF || dx > SHIP_MARK_HALF || dy < -SHIP_MARK_DOWN ||
            dy > SHIP_MARK_UP) {
            continue;
        }
        // With spots at x 0 and 180 on one height, a point at x 100 lies in both boxes; 80 squared
        // beats 100 squared, so the second wins. On a tie the first in map order stays.
        if (dx * dx + dy * dy < llNearest) {
            llNearest = dx * dx + dy * dy;
            iSlot = spot.iSlot;
        }
    }
    return iSlot;
}

void DrawShipLegend(HDC hdc, const SHIP_SPOTS& Ships, uint32_t wMaxX, uint32_t wMaxY) {
    const std::vector<int> owners = Owners(Ships);
    if (owners.empty()) {
        return;
    }
    // The font has to be selected before measuring, since the extents depend on it.
    HGDIOBJ hfOld = hfFont != 0 ? SelectObject(hdc, hfFont) : 0;
    int32_t lWidest = 0;
    int32_t lLine = 0;
    for (int r : owners) {
        const char* psz = szRaceNames[r][RACE_ADJECTIVE];
        DWORD dwExtent = GetTextExtent(hdc, psz, static_cast<int16_t>(std::strlen(psz)));
        lWidest = std::max<int32_t>(lWidest, LOWORD(dwExtent));
        lLine = std::max<int32_t>(lLine, HIWORD(dwExtent));
    }
    // A line is at least 150 + 90 + 40 = 280 twips high, so markers of neighbouring lines never
    // touch.
    lLine = std::max<int32_t>(lLine, SHIP_MARK_UP + SHIP_MARK_DOWN) + 40;
    const int32_t lPad = 60;
    const int32_t lTextX = lPad + 2 * SHIP_MARK_HALF + lPad;
    const int32_t lBoxW = lTextX + lWidest + lPad;
    // Text starts at 60 + 250 + 60 = 370; three lines of 280 make a box 960 high.
    const int32_t lBoxH = lPad + lLine * int32_t(owners.size()) + lPad;
    const int32_t lLeft = int32_t(wMaxX) - lBoxW;
    const int32_t lTop = int32_t(wMaxY);

    HPEN hpOutline = CreatePen(PS_SOLID, 0, crShipOutline);
    SelectObject(hdc, hpOutline);
    SelectObject(hdc, GetStockObject(WHITE_BRUSH));
    Rectangle(hdc, lLeft, lTop, lLeft + lBoxW, lTop - lBoxH);
    const COLORREF crOldText = SetTextColor(hdc, 0x000000);
    SetTextAlign(hdc, TA_LEFT | TA_BASELINE);
    int32_t ly = lTop - lPad - lLine / 2;
    for (int r : owners) {
        // The triangle reaches 60 twips farther up than down, so lowering its point by 30 centres
        // it on the line, from ly + 120 to ly - 120.
        DrawMarker(hdc, lLeft + lPad + SHIP_MARK_HALF, ly - (SHIP_MARK_UP - SHIP_MARK_DOWN) / 2,
                   static_cast<uint16_t>(r + 1));
        const char* psz = szRaceNames[r][RACE_ADJECTIVE];
        TextOut(hdc, lLeft + lTextX, ly - SHIP_MARK_DOWN, psz,
                static_cast<int16_t>(std::strlen(psz)));
        ly -= lLine;
    }
    SetTextAlign(hdc, TA_LEFT | TA_TOP);
    SetTextColor(hdc, crOldText);
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    DeleteObject(hpOutline);
    if (hfOld != 0) {
        SelectObject(hdc, hfOld);
    }
}
