/*
 * Derives the map area of a printer sheet, the number of sheets and the page numbering; the counts
 * read xSheet and ySheet as they stand, so these must be set first.
 */
#include "printer/sheet_grid.h"

#include "model/galaxy.h"
#include "printer/printer_dc.h"

namespace {

int16_t SheetCount(int16_t iZoom, uint16_t wRange, int32_t lSheet) {
    if (lSheet <= 0) {
        return 1;
    }
    // Zoom 10 over 2000 units is 20000 twips; on a 9760-twip sheet that gives 2 + 1 = 3.
    int32_t lMap = int32_t{iZoom} * int32_t{wRange};
    return static_cast<int16_t>(static_cast<int16_t>(lMap / lSheet) + 1);
}

} // namespace

SHEET_TWIPS SheetTwips(int32_t cxMillimetres, int32_t cyMillimetres) {
    return {cxMillimetres * 56 - 1440, cyMillimetres * 56 - 2880};
}

int16_t SheetColumns(int16_t iZoom) {
    return SheetCount(iZoom, static_cast<uint16_t>(wGalaxyXTo - wGalaxyXFrom),
                      SheetTwips(xSheet, ySheet).cx);
}

int16_t SheetRows(int16_t iZoom) {
    return SheetCount(iZoom, static_cast<uint16_t>(wGalaxyYTo - wGalaxyYFrom),
                      SheetTwips(xSheet, ySheet).cy);
}

uint16_t PageNumberBase(int16_t cx, int16_t cy) {
    return cx <= 9 && cy <= 9 ? 10 : 100;
}

bool PageNumbersFit(int16_t cx, int16_t cy) {
    uint16_t wBase = PageNumberBase(cx, cy);
    // A row equal to the base would read as the next column: 1 * 100 + 100 is page 200, or (2,0).
    return cx >= 1 && cy >= 1 && cy < wBase && int32_t{cx} * wBase + cy <= 0xFFFF;
}
