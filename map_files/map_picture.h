// The map picture that render draws, apart from how its command line is read and where
// its pixels go, so that the full tool and the front end draw the same picture.
#pragma once

#include "platform/wintypes.h"
#include "view/display_options.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// What a render asks for: twips per galaxy unit, pixels per inch, the galaxy point at
// the bottom-left corner and the part's size in galaxy units (both: the range when not
// given), and the display switches.
struct MapRequest {
    long zoom = 8;
    long dpi = 96;
    std::optional<std::pair<long, long>> from;
    std::optional<std::pair<long, long>> size;
    bool names = true;
    bool numbers = true;
    bool grid = true;
    bool ships = false;
};

// What a request may ask for, whichever executable reads it: pixels per inch of a PNG,
// and galaxy coordinates and sizes.
inline constexpr long kMinDpi = 24;
inline constexpr long kMaxDpi = 1200;
inline constexpr long kMaxGalaxyUnit = 65535;

// Drawing coordinates are 16-bit: the map area and the squares of the planets on its
// far edges, 20 twips beyond, must stay within 32767 twips.
inline constexpr int32_t kMaxExtent = 32767 - 20;
// Room around the map area for the labels and squares of planets on its edges.
inline constexpr int32_t kMargin = 360;

// Whether the loaded galaxy's range has a part to draw when no size is given.
bool RangeIsDrawable();
// Why the range cannot be drawn without a size, for the user, with what to do about it.
std::string UndrawableRangeMessage(const std::string& remedy);

// Makes the label font and orders the names, as the program does before it first
// paints, and gives the display options of the request.
DISPLAY_OPTIONS PrepareMapOptions(const MapRequest& request);

// The part to draw in galaxy units, and the map area in twips.
std::pair<long, long> MapUnits(const MapRequest& request);
struct MapArea {
    int32_t width;
    int32_t height;
};
MapArea MapAreaOf(const MapRequest& request);
// Whether the drawing coordinates hold that map area, and the usage message when not.
bool MapAreaFits(const MapArea& area);
std::string MapTooLargeMessage(const MapRequest& request);

// A resolution in pixels per inch as dots per metre, as a PNG file keeps it.
int32_t DotsPerMeter(long dpi);

// The picture's size in pixels at dpi, the margin around the map area included.
int32_t PicturePixels(int32_t twips, int16_t dpi);

// Erases the picture white, as a window's background brush does, and draws the map as
// the screen does: MM_TWIPS, logical (0, 0) at the map area's bottom-left corner, here
// inside the margin. With ships shown, their legend goes in the map area's top-right
// corner.
void DrawMap(HDC hdc, int16_t dpi, const DISPLAY_OPTIONS& options, const MapArea& area,
             int32_t widthPx, int32_t heightPx);
