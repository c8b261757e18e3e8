/*
 * Pins the packed layout and start values of the display options, the grid spacing per zoom level,
 * and the mapping between galaxy and logical coordinates. The forward mapping multiplies the
 * distance from the offset by the zoom in 32 bits. The inverse divides by the zoom and adds the
 * offset in 16 bits, so it truncates and can wrap.
 */
#include "view/display_options.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

TEST(DisplayOptions, PackedRecordInFieldOrder) {
    EXPECT_EQ(offsetof(DISPLAY_OPTIONS, bNames), 0u);
    EXPECT_EQ(offsetof(DISPLAY_OPTIONS, bYNumbers), 10u);
    EXPECT_EQ(offsetof(DISPLAY_OPTIONS, iGridSize), 12u);
    // 84 - 12 leaves 72 bytes for the grid sizes: 36 two-byte entries, one per zoom level.
    EXPECT_EQ(offsetof(DISPLAY_OPTIONS, iZoom), 84u);
    EXPECT_EQ(offsetof(DISPLAY_OPTIONS, xOffset), 86u);
    EXPECT_EQ(offsetof(DISPLAY_OPTIONS, yOffset), 90u);
    EXPECT_EQ(offsetof(DISPLAY_OPTIONS, szText), 94u);
    EXPECT_EQ(offsetof(DISPLAY_OPTIONS, pPd), 134u);
}

TEST(DisplayOptions, ScreenStartValues) {
    const DISPLAY_OPTIONS& d = DisplayOptions;
    EXPECT_EQ(d.bNames, 1);
    EXPECT_EQ(d.bIDs, 1);
    EXPECT_EQ(d.bGrid, 1);
    EXPECT_EQ(d.bMarkSheets, 0);
    EXPECT_EQ(d.bXNumbers, 1);
    EXPECT_EQ(d.bYNumbers, 1);
    EXPECT_EQ(d.iZoom, 25);
    // Copies: the packed fields are not aligned for a reference.
    int32_t xOffset = d.xOffset, yOffset = d.yOffset;
    PRINTDLG* pPd = d.pPd;
    EXPECT_EQ(xOffset, 1000);
    EXPECT_EQ(yOffset, 1000);
    EXPECT_EQ(d.szText[0], '\0');
    EXPECT_EQ(pPd, nullptr);
}

TEST(DisplayOptions, GridSpacingPerZoomLevel) {
    struct Case {
        int zoom;
        uint16_t spacing;
    };
    // The cases sit on the edges of each spacing step, such as 12 and 13 where 150 becomes 100.
    // Zoom counts from 1, the tables from 0.
    for (Case k : {Case{1, 1000}, Case{2, 1000}, Case{3, 500}, Case{4, 500}, Case{5, 250},
                   Case{7, 250}, Case{8, 200}, Case{9, 200}, Case{10, 150}, Case{12, 150},
                   Case{13, 100}, Case{25, 100}, Case{26, 50}, Case{36, 50}}) {
        EXPECT_EQ(DisplayOptions.iGridSize[k.zoom - 1], k.spacing) << k.zoom;
        EXPECT_EQ(GRID_SIZES[k.zoom - 1], k.spacing) << k.zoom;
    }
}

TEST(Coordinates, ForwardMapping) {
    EXPECT_EQ(GalaxyToLogical(1001, 1000, 25), 25);
    EXPECT_EQ(GalaxyToLogical(1000, 1000, 25), 0);
    EXPECT_EQ(GalaxyToLogical(1500, 1000, 25), 12500);
    EXPECT_EQ(GalaxyToLogical(0, 1000, 25), -25000);
    EXPECT_EQ(GalaxyToLogical(65535, 0, 36), 2359260); // beyond 16 bits: drawing takes the low word
    EXPECT_EQ(GalaxyToLogical(7, 0, 1), 7);
}

TEST(Coordinates, InverseMappingTruncates) {
    for (int16_t l = 0; l <= 24; ++l) {
        EXPECT_EQ(LogicalToGalaxy(l, 1000, 25), 1000) << l;
    }
    for (int16_t l = 25; l <= 49; ++l) {
        EXPECT_EQ(LogicalToGalaxy(l, 1000, 25), 1001) << l;
    }
    // Toward zero: just left of the origin still maps to the offset.
    EXPECT_EQ(LogicalToGalaxy(-24, 1000, 25), 1000);
    // -25 / 25 is exactly -1, the first value that leaves the offset on the left.
    EXPECT_EQ(LogicalToGalaxy(-25, 1000, 25), 999);
    EXPECT_EQ(LogicalToGalaxy(5, 1000, 1), 1005);
    // A map area 32767 twips wide at zoom 36 spans 910 galaxy units.
    EXPECT_EQ(LogicalToGalaxy(32767, 0, 36), 910);
    // The offset enters with its low 16 bits, the sum wraps in 16 bits.
    EXPECT_EQ(LogicalToGalaxy(0, 65536 + 5, 1), 5);
    // 10 + 32767 = 32777, which in signed 16 bits is 32777 - 65536 = -32759.
    EXPECT_EQ(LogicalToGalaxy(10, 32767, 1), -32759);
}

TEST(Coordinates, RoundTripOfAPlanetPoint) {
    // 2310 is the largest x that survives the narrowing below: (2310 - 1000) * 25 = 32750, while
    // 2311 would give 32775, above 32767.
    for (uint16_t x : {1001, 1500, 2310}) {
        int32_t l = GalaxyToLogical(x, 1000, 25);
        EXPECT_EQ(LogicalToGalaxy(static_cast<int16_t>(l), 1000, 25), x);
    }
}

} // namespace
