// The view options every picture of the galaxy is drawn from, and the one mapping
// between galaxy coordinates and the logical units (twips) of every drawing surface.
#pragma once

#include "model/galaxy.h"
#include "platform/commdlg.h"

#include <cstdint>

inline constexpr int16_t ZOOM_MIN = 1;
inline constexpr int16_t ZOOM_MAX = 36;
inline constexpr int DISPLAY_TEXT_MAX = 40;

#pragma pack(push, 1)
struct DISPLAY_OPTIONS {
    int16_t bNames;                // draw planet names
    int16_t bIDs;                  // draw planet numbers
    int16_t bGrid;                 // draw the coordinate grid
    int16_t bMarkSheets;           // draw printer sheet boundaries and numbers
    int16_t bXNumbers;             // grid x values along the top edge
    int16_t bYNumbers;             // grid y values along the left edge; also gates the sheet rows
    uint16_t iGridSize[ZOOM_MAX];  // grid spacing in galaxy units, indexed by iZoom - 1
    int16_t iZoom;                 // twips per galaxy unit, 1 to 36
    int32_t xOffset;               // galaxy x at the left edge of the drawing
    int32_t yOffset;               // galaxy y at the bottom edge of the drawing
    char szText[DISPLAY_TEXT_MAX]; // caption below the map, zero-terminated
    PRINTDLG* pPd;                 // the main window's print set-up; nothing draws with it
    int16_t bShips;                // draw the ships' markers under the planets
};
#pragma pack(pop)

// The screen's view, owned by the main window for the whole run.
extern DISPLAY_OPTIONS DisplayOptions;
// What DisplayOptions holds when the program starts.
DISPLAY_OPTIONS StartDisplayOptions();

// The grid spacing of each zoom level; also the main window's page-scroll step.
extern const uint16_t GRID_SIZES[ZOOM_MAX];

// Galaxy to logical: (coord - offset) * zoom in signed 32-bit arithmetic, the coordinate
// widened unsigned. Drawing calls take all 32 bits: a map area wider than 32767 twips is
// drawn whole, and within 16 bits the values are those the 16-bit calls took.
inline int32_t GalaxyToLogical(uint32_t wCoord, int32_t lOffset, int16_t iZoom) {
    uint32_t dDiff = wCoord - static_cast<uint32_t>(lOffset);
    return static_cast<int32_t>(dDiff * static_cast<uint32_t>(static_cast<int32_t>(iZoom)));
}

// Logical to galaxy (mouse points): logical / zoom + offset, the division truncating
// toward zero, the result a signed 16-bit galaxy coordinate. The logical point is 32-bit,
// so that points beyond 32767 twips (wide windows) do not wrap; for points within 16 bits
// this is the 16-bit sum of the quotient and the offset's low 16 bits.
inline int16_t LogicalToGalaxy(int32_t lLogical, int32_t lOffset, int16_t iZoom) {
    return static_cast<int16_t>(static_cast<uint32_t>(lLogical / iZoom) +
                                static_cast<uint32_t>(lOffset));
}

// The main window's vertical scroll bar runs against y, its top showing the top of the
// galaxy range: the bar's position for a view whose bottom edge is at galaxy y lYOffset.
inline int32_t VerticalScrollPos(int32_t lYOffset) {
    return int32_t{wGalaxyYTo} + wGalaxyYFrom - lYOffset;
}
// And back: the view's bottom edge for the bar's position lPos (the same mirror).
inline int32_t YOffsetAtScrollPos(int32_t lPos) {
    return VerticalScrollPos(lPos);
}
