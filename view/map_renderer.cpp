#include "view/map_renderer.h"

#include "model/galaxy.h"
#include "printer/label_font.h"
#include "printer/printer_dc.h"
#include "printer/sheet_grid.h"
#include "view/ship_markers.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

// Drawing calls take the 32-bit positions as signed values (the unsigned sums below wrap
// to the small negative values they stand for).
LONG Coord(int32_t l) {
    return l;
}
LONG Coord(uint32_t l) {
    return static_cast<LONG>(l);
}

int16_t Length(const char* psz) {
    return static_cast<int16_t>(std::strlen(psz));
}

// v as "%d" writes it, ended by a 0; gives its length. The grid formats every value on
// every printed sheet, on or off the sheet, and snprintf cost as much as the rest of
// an off-sheet value.
int16_t FormatNumber(char* pBuf, size_t cbBuf, int32_t v) {
    char* pEnd = std::to_chars(pBuf, pBuf + cbBuf - 1, v).ptr;
    *pEnd = '\0';
    return static_cast<int16_t>(pEnd - pBuf);
}

// The planet's label: name, slash and number; name; number; or empty.
void PlanetLabel(char* pBuf, size_t cbBuf, const PLANET& planet, const DISPLAY_OPTIONS* pDisOp) {
    std::snprintf(pBuf, cbBuf, "%s%s", pDisOp->bNames ? planet.szPlanetName : "",
                  (pDisOp->bNames & pDisOp->bIDs) != 0 ? "/" : "");
    if (pDisOp->bIDs) {
        size_t cbUsed = std::strlen(pBuf);
        std::snprintf(pBuf + cbUsed, cbBuf - cbUsed, "%d", planet.ID);
    }
}

// A planet is drawn when 0 < Lx <= W and 0 < Ly <= H: one on the left or bottom edge is
// not, one on the right or top edge is.
void DrawPlanets(HDC hdc, HGLOBAL hPlanetTable, const DISPLAY_OPTIONS* pDisOp, uint32_t wMaxX,
                 uint32_t wMaxY) {
    auto* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanetTable));
    if (!pPlanets) {
        return;
    }
    char szBuf[80];
    for (int i = 0; i < NUM_PLANETS; ++i) {
        const PLANET& planet = pPlanets[i];
        if (planet.bUnplaced != 0) {
            continue;
        }
        int32_t lx = GalaxyToLogical(planet.xCoord, pDisOp->xOffset, pDisOp->iZoom);
        int32_t ly = GalaxyToLogical(planet.yCoord, pDisOp->yOffset, pDisOp->iZoom);
        if (static_cast<uint32_t>(lx) > wMaxX || int32_t(planet.xCoord) <= pDisOp->xOffset ||
            static_cast<uint32_t>(ly) > wMaxY || int32_t(planet.yCoord) <= pDisOp->yOffset) {
            continue;
        }
        PlanetLabel(szBuf, sizeof szBuf, planet, pDisOp);
        if (szBuf[0] != '\0') {
            SetTextAlign(hdc, planet.uiAlign);
            TextOut(hdc, Coord(lx), Coord(ly), szBuf, Length(szBuf));
        }
        // After the label, so that the square covers the label's corner at the point.
        Rectangle(hdc, Coord(lx - 20), Coord(ly - 20), Coord(lx + 20), Coord(ly + 20));
    }
    GlobalUnlock(hPlanetTable);
}

// Lines at the multiples of the spacing from 0 to 10000. The x values hang from the top
// edge, at least 360 twips right of the left edge; the y values stand at the left edge,
// at least 360 twips below the top edge, and their lines start where the values end.
void DrawGrid(HDC hdc, const DISPLAY_OPTIONS* pDisOp, uint32_t wMaxX, uint32_t wMaxY) {
    HPEN hpGrid = CreatePen(PS_DOT, 0, crGridColor);
    SelectObject(hdc, hpGrid);
    SetTextColor(hdc, crGridColor);
    uint16_t wStep = pDisOp->iGridSize[pDisOp->iZoom - 1];
    char szBuf[80];
    for (int32_t v = 0; v <= 10000; v += wStep) {
        int32_t lx = GalaxyToLogical(uint32_t(v), pDisOp->xOffset, pDisOp->iZoom);
        int32_t ly = GalaxyToLogical(uint32_t(v), pDisOp->yOffset, pDisOp->iZoom);
        int16_t cbText = FormatNumber(szBuf, sizeof szBuf, v);
        DWORD dwExtent = GetTextExtent(hdc, szBuf, cbText);
        uint16_t w = LOWORD(dwExtent);
        uint16_t h = HIWORD(dwExtent);

        if (static_cast<uint32_t>(lx) <= wMaxX && pDisOp->xOffset <= v &&
            lx > static_cast<int32_t>(static_cast<uint32_t>(w))) {
            MoveTo(hdc, Coord(lx), 0);
            LineTo(hdc, Coord(lx), Coord(wMaxY - h));
            if (lx > 360 && pDisOp->bXNumbers) {
                SetTextAlign(hdc, TA_CENTER | TA_TOP);
                TextOut(hdc, Coord(lx), Coord(wMaxY), szBuf, cbText);
            }
        }

        if (static_cast<uint32_t>(ly) <= wMaxY - h && pDisOp->yOffset <= v) {
            if (static_cast<uint32_t>(ly) < wMaxY - 360 && pDisOp->bYNumbers) {
                MoveTo(hdc, static_cast<int16_t>(w), Coord(ly));
                LineTo(hdc, Coord(wMaxX), Coord(ly));
                SetTextAlign(hdc, TA_LEFT | TA_BASELINE);
                TextOut(hdc, 0, Coord(ly - static_cast<uint16_t>(h / 3)), szBuf, cbText);
            } else {
                MoveTo(hdc, 0, Coord(ly));
                LineTo(hdc, Coord(wMaxX), Coord(ly));
            }
        }
    }
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    DeleteObject(hpGrid);
}

// The cut of the galaxy into printer sheets, each SheetTwips(xSheet, ySheet) of map.
// Columns count from the galaxy's left edge, visible
// or not; rows from its bottom, and only with the y values. A step that comes out as 0
// (in 16-bit arithmetic) would never advance: that axis then gets no marks.
void DrawSheets(HDC hdc, const DISPLAY_OPTIONS* pDisOp, uint32_t wMaxX, uint32_t wMaxY) {
    HPEN hpSheet = CreatePen(PS_SOLID, 0, crSheetColor);
    SelectObject(hdc, hpSheet);
    SetTextColor(hdc, crSheetColor);
    auto wZoom = static_cast<uint16_t>(pDisOp->iZoom);
    const SHEET_TWIPS sheet = SheetTwips(xSheet, ySheet);
    auto sx = static_cast<uint16_t>(static_cast<uint16_t>(sheet.cx) / wZoom);
    auto sy = static_cast<uint16_t>(static_cast<uint16_t>(sheet.cy) / wZoom);
    char szBuf[80];

    int n = 0;
    for (uint32_t u = wGalaxyXFrom; sx != 0 && u < wGalaxyXTo; u += sx) {
        int32_t lx = GalaxyToLogical(u, pDisOp->xOffset, pDisOp->iZoom);
        ++n;
        if (static_cast<uint32_t>(lx) <= wMaxX && pDisOp->xOffset <= static_cast<int32_t>(u)) {
            SetTextAlign(hdc, TA_LEFT | TA_TOP);
            TextOut(hdc, Coord(lx), Coord(wMaxY - 1440), szBuf,
                    FormatNumber(szBuf, sizeof szBuf, n));
            MoveTo(hdc, Coord(lx), 0);
            LineTo(hdc, Coord(lx), Coord(wMaxY));
        }
    }

    n = 0;
    for (uint32_t u = wGalaxyYFrom; sy != 0 && u < wGalaxyYTo; u += sy) {
        int32_t ly = GalaxyToLogical(u, pDisOp->yOffset, pDisOp->iZoom);
        ++n;
        if (static_cast<uint32_t>(ly) < wMaxY - 360 && pDisOp->bYNumbers) {
            SetTextAlign(hdc, TA_CENTER | TA_BOTTOM);
            TextOut(hdc, 1440, Coord(ly), szBuf, FormatNumber(szBuf, sizeof szBuf, n));
            MoveTo(hdc, 0, Coord(ly));
            LineTo(hdc, Coord(wMaxX), Coord(ly));
        }
    }
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    DeleteObject(hpSheet);
}

} // namespace

namespace {

// XYMap, with the legend of the ships' owners when bShipLegend is set. The ships are
// gathered once for the markers, the ids and the legend.
void DrawMap(HDC hdc, HGLOBAL hPlanetTable, const DISPLAY_OPTIONS* pDisOp, uint32_t wMaxX,
             uint32_t wMaxY, bool bShipLegend) {
    const SHIP_SPOTS Ships = pDisOp->bShips ? GatherShipSpots() : SHIP_SPOTS{};
    // Without the label font the surface's own font serves.
    HFONT hfOld = hfFont != 0 ? SelectObject(hdc, hfFont) : 0;
    SetTextColor(hdc, crColor);

    if (pDisOp->bShips) {
        DrawShipMarkers(hdc, Ships, pDisOp, wMaxX, wMaxY);
    }
    DrawPlanets(hdc, hPlanetTable, pDisOp, wMaxX, wMaxY);
    if (pDisOp->bShips) {
        DrawShipIds(hdc, Ships, pDisOp, wMaxX, wMaxY);
    }
    if (pDisOp->bGrid) {
        DrawGrid(hdc, pDisOp, wMaxX, wMaxY);
    }
    if (pDisOp->bMarkSheets && xSheet != 0 && ySheet != 0) {
        DrawSheets(hdc, pDisOp, wMaxX, wMaxY);
    }

    // The caption, 180 twips below the map's bottom-left corner, in the colour of the
    // last layer drawn.
    SetTextAlign(hdc, TA_LEFT | TA_TOP);
    TextOut(hdc, 0, -180, pDisOp->szText,
            static_cast<int16_t>(strnlen(pDisOp->szText, DISPLAY_TEXT_MAX)));

    // The legend hangs below the x values along the top edge, which it would cover.
    uint32_t wLegendTop = wMaxY;
    const bool bLegend = bShipLegend && pDisOp->bShips;
    if (bLegend && pDisOp->bGrid && pDisOp->bXNumbers) {
        wLegendTop -= HIWORD(GetTextExtent(hdc, "0", 1));
    }
    if (hfOld != 0) {
        SelectObject(hdc, hfOld);
    }
    if (bLegend) {
        DrawShipLegend(hdc, Ships, wMaxX, wLegendTop);
    }
}

} // namespace

void XYMap(HDC hdc, HGLOBAL hPlanetTable, const DISPLAY_OPTIONS* pDisOp, uint32_t wMaxX,
           uint32_t wMaxY) {
    DrawMap(hdc, hPlanetTable, pDisOp, wMaxX, wMaxY, false);
}

void XYMapWithShipLegend(HDC hdc, HGLOBAL hPlanetTable, const DISPLAY_OPTIONS* pDisOp,
                         uint32_t wMaxX, uint32_t wMaxY) {
    DrawMap(hdc, hPlanetTable, pDisOp, wMaxX, wMaxY, true);
}
