// The map a printer sheet holds, whichever code asks: the sheet marks, the sheet count of
// the print dialog and the pages printed.
#include "printer/sheet_grid.h"

#include <gtest/gtest.h>

namespace {

TEST(SheetTwips, FiftySixTwipsAMillimetreLessTheSheetsFreeBorders) {
    const struct {
        int32_t cxMm, cyMm;
        int32_t cx, cy;
    } cases[] = {
        {210, 297, 10320, 13752}, // A4
        {215, 279, 10600, 12744}, // Letter, as a printer reports it in whole millimetres
        {0, 0, -1440, -2880},     // no printer known
        {26, 52, 16, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cxMm) + " x " + std::to_string(c.cyMm) + " mm");
        const SHEET_TWIPS sheet = SheetTwips(c.cxMm, c.cyMm);
        EXPECT_EQ(sheet.cx, c.cx);
        EXPECT_EQ(sheet.cy, c.cy);
    }
}

} // namespace
