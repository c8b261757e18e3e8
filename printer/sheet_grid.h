// How much map a printer sheet holds, how many sheets the galaxy takes at a zoom level on
// the current printer's sheet, and how the print dialog numbers them.
#pragma once

#include <cstdint>

// The map a sheet of cxMillimetres by cyMillimetres holds, in twips: 56 a millimetre,
// less 1440 across and 2880 down. Not positive for a sheet too small to hold any map
// (no printer known: 0 mm).
struct SHEET_TWIPS {
    int32_t cx;
    int32_t cy;
};
SHEET_TWIPS SheetTwips(int32_t cxMillimetres, int32_t cyMillimetres);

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
