/*
 * Holds the grid spacing for each zoom level and builds the view the program starts with, which
 * carries its own copy of that table.
 */
#include "view/display_options.h"

#include <algorithm>
#include <iterator>

// Entry iZoom - 1 serves iZoom; a missing one would be 0, and DrawGrid's loop would never advance.
const uint16_t GRID_SIZES[ZOOM_MAX] = {
    1000, 1000,                                                        // 1 - 2
    500,  500,                                                         // 3 - 4
    250,  250,  250,                                                   // 5 - 7
    200,  200,                                                         // 8 - 9
    150,  150,  150,                                                   // 10 - 12
    100,  100,  100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, // 13 - 25
    50,   50,   50,  50,  50,  50,  50,  50,  50,  50,  50,            // 26 - 36
};

DISPLAY_OPTIONS StartDisplayOptions() {
    // Zeroing leaves szText empty, so the caption starts out blank.
    DISPLAY_OPTIONS d{};
    d.bNames = 1;
    d.bIDs = 1;
    d.bGrid = 1;
    d.bMarkSheets = 0;
    d.bXNumbers = 1;
    d.bYNumbers = 1;
    std::copy(std::begin(GRID_SIZES), std::end(GRID_SIZES), d.iGridSize);
    d.iZoom = 25;
    d.xOffset = 1000;
    d.yOffset = 1000;
    d.pPd = nullptr;
    d.bShips = 0;
    return d;
}

DISPLAY_OPTIONS DisplayOptions = StartDisplayOptions();
