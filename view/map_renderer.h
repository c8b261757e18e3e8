// XYMap: the galaxy drawn onto any surface (the window, a printed sheet, the clipboard
// picture): planets with labels, the grid with its values, the printer sheets, the caption.
#pragma once

#include "platform/win.h"
#include "view/display_options.h"

#include <cstdint>

// Grid lines and values: dark blue. Sheet boundaries and numbers: dark green.
inline constexpr COLORREF crGridColor = 0x800000;
inline constexpr COLORREF crSheetColor = 0x008000;

// Draws onto hdc, set up by the caller in MM_TWIPS with logical (0, 0) at the bottom-left
// corner of a map area wMaxX by wMaxY twips. Reads the label font and colour, the galaxy
// range and the sheet size; leaves the font it found, the stock black pen, text alignment
// 0 and the text colour of the last layer drawn.
void XYMap(HDC hdc, HGLOBAL hPlanetTable, const DISPLAY_OPTIONS* pDisOp, uint32_t wMaxX,
           uint32_t wMaxY);
// XYMap, and when the options show ships, the legend of their owners in the map area's
// top-right corner, drawn last: what a picture that stands alone carries (the first
// printed sheet, an exported map, the clipboard picture).
void XYMapWithShipLegend(HDC hdc, HGLOBAL hPlanetTable, const DISPLAY_OPTIONS* pDisOp,
                         uint32_t wMaxX, uint32_t wMaxY);
