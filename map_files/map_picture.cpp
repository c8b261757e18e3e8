/*
 * Turns a map request into display options and an area in twips, then draws the map with a white
 * margin on a device context. PrepareMapOptions also sets up the label font and name order, so it
 * runs before DrawMap. MapAreaOf gives the extent that MapAreaFits checks, PicturePixels turns
 * into pixels and DrawMap takes.
 */
#include "map_picture.h"

#include "model/galaxy.h"
#include "model/name_placement.h"
#include "platform/win.h"
#include "printer/label_font.h"
#include "view/map_renderer.h"

#include <cmath>
#include <cstdio>

// Both comparisons are strict, so a range with equal bounds on either axis counts as empty.
bool RangeIsDrawable() {
    return wGalaxyXFrom < wGalaxyXTo && wGalaxyYFrom < wGalaxyYTo;
}

std::string UndrawableRangeMessage(const std::string& remedy) {
    return "the galaxy's range, x " + std::to_string(wGalaxyXFrom) + " to " +
           std::to_string(wGalaxyXTo) + " and y " + std::to_string(wGalaxyYFrom) + " to " +
           std::to_string(wGalaxyYTo) + ", is empty or inverted; " + remedy;
}

DISPLAY_OPTIONS PrepareMapOptions(const MapRequest& request) {
    MakeLabelFont();
    OrderPlanetNames(hPlanets);
    // Works on a copy, so the request's choices leave the global DisplayOptions as they were.
    DISPLAY_OPTIONS options = DisplayOptions;
    options.iZoom = int16_t(request.zoom);
    options.xOffset = request.from ? int32_t(request.from->first) : wGalaxyXFrom;
    options.yOffset = request.from ? int32_t(request.from->second) : wGalaxyYFrom;
    options.bNames = request.names ? 1 : 0;
    options.bIDs = request.numbers ? 1 : 0;
    options.bGrid = request.grid ? 1 : 0;
    options.bShips = request.ships ? 1 : 0;
    return options;
}

std::pair<long, long> MapUnits(const MapRequest& request) {
    return request.size
               ? *request.size
               : std::make_pair(long(wGalaxyXTo) - wGalaxyXFrom, long(wGalaxyYTo) - wGalaxyYFrom);
}

// Zoom is twips per galaxy unit: 1000 units at zoom 10 make 10000 twips, about 6.9 inches.
MapArea MapAreaOf(const MapRequest& request) {
    const auto [x, y] = MapUnits(request);
    return {int32_t(x * request.zoom), int32_t(y * request.zoom)};
}

// A side of exactly kMaxExtent still fits; an inverted range gives a negative side and is refused.
bool MapAreaFits(const MapArea& area) {
    return area.width > 0 && area.height > 0 && area.width <= kMaxExtent &&
           area.height <= kMaxExtent;
}

namespace {

// Twips (1440 an inch) in inches, to a tenth.
std::string Inches(int32_t twips) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", twips / 1440.0);
    return text;
}

} // namespace

// The zoom must not be 0 here, because the unit limit is kMaxExtent divided by it.
std::string MapTooLargeMessage(const MapRequest& request) {
    const auto [x, y] = MapUnits(request);
    const MapArea area = MapAreaOf(request);
    return "the map would be " + std::to_string(x) + " by " + std::to_string(y) +
           " galaxy units at zoom " + std::to_string(request.zoom) + ", " + Inches(area.width) +
           " by " + Inches(area.height) + " inches; drawing reaches " + Inches(kMaxExtent) +
           " inches at most, so use a smaller --size or --zoom (at most " +
           std::to_string(kMaxExtent / request.zoom) + " units a side at this zoom)";
}

// An inch is 0.0254 m, so 96 dpi gives 3779.53, rounded to 3780.
int32_t DotsPerMeter(long dpi) {
    return int32_t(std::lround(double(dpi) / 0.0254));
}

// The margin is added on both sides before scaling, so rounding happens once.
int32_t PicturePixels(int32_t twips, int16_t dpi) {
    return int32_t(std::lround(double(twips + 2 * kMargin) * dpi / 1440));
}

void DrawMap(HDC hdc, int16_t dpi, const DISPLAY_OPTIONS& options, const MapArea& area,
             int32_t widthPx, int32_t heightPx) {
    HPEN hpOld = SelectObject(hdc, GetStockObject(NULL_PEN));
    SelectObject(hdc, GetStockObject(WHITE_BRUSH));
    // Without a pen the fill stops one pixel short of the right and bottom corner.
    Rectangle(hdc, 0, 0, int16_t(widthPx + 1), int16_t(heightPx + 1));
    SelectObject(hdc, hpOld);
    // Switched only after the fill, whose corners are in pixels.
    SetMapMode(hdc, MM_TWIPS);
    // MM_TWIPS counts y upwards, so the origin goes to the map's lower left corner, given in
    // device pixels.
    SetViewportOrg(hdc, int16_t(kMargin * dpi / 1440),
                   int16_t((kMargin + area.height) * dpi / 1440));
    XYMapWithShipLegend(hdc, hPlanets, &options, uint32_t(area.width), uint32_t(area.height));
}
