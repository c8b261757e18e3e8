// How many sheets the galaxy takes at a zoom level on the current printer's sheet, and
// how the print dialog numbers them. Each sheet holds (xSheet * 56 - 1440) by
// (ySheet * 56 - 2880) twips of map.
#pragma once

#include <cstdint>

// Columns and rows for the galaxy range at iZoom: iZoom * range / sheet + 1, in signed
// 32-bit arithmetic, the low 16 bits of the quotient. A sheet too small to hold any map
// (no printer known: 0 mm) counts as one column or row.
int16_t SheetColumns(int16_t iZoom);
int16_t SheetRows(int16_t iZoom);

// Page numbers are column * base + row. The base is 10 while the map has at most 9
// columns and 9 rows (page 12 is column 1, row 2), else 100 (page 1203 is column 12,
// row 3), so that a range still picks the rectangle of sheets the user means.
uint16_t PageNumberBase(int16_t cx, int16_t cy);
// Whether the page numbers can address every sheet (at most 99 rows, and the last page
// number within 16 bits).
bool PageNumbersFit(int16_t cx, int16_t cy);
