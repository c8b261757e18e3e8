/*
 * Edits planet records for the map tests and turns one drawing into text lines to compare. Draw
 * makes a fresh recording surface each time and keeps it in hdc, so Calls stays readable until the
 * next Draw or TearDown.
 */
#include "map_fixture.h"

#include <algorithm>
#include <cstring>

#include "view/map_renderer.h"

void MapTest::TearDown() {
    // Still 0 when a test never drew.
    if (hdc != 0) {
        DeleteDC(hdc);
    }
    GalaxyTablesTest::TearDown();
}

void MapTest::Place(int id, const char* name, uint16_t x, uint16_t y, uint16_t uiAlign) {
    auto* planets = static_cast<PLANET*>(GlobalLock(hPlanets));
    PLANET& p = planets[id - 1];
    std::strncpy(p.szPlanetName, name, PLANET_NAME_MAX);
    p.xCoord = x;
    p.yCoord = y;
    p.uiAlign = uiAlign;
    // The table starts with every planet removed, so placing must clear the flag.
    p.bUnplaced = 0;
    GlobalUnlock(hPlanets);
}

void MapTest::Remove(int id) {
    auto* planets = static_cast<PLANET*>(GlobalLock(hPlanets));
    planets[id - 1].bUnplaced = 1;
    GlobalUnlock(hPlanets);
}

std::vector<std::string> MapTest::Draw(uint32_t wMaxX, uint32_t wMaxY,
                                       std::initializer_list<platform::GdiOp> ops) {
    if (hdc != 0) {
        DeleteDC(hdc);
    }
    hdc = platform::CreateRecordingDC(metrics);
    SetMapMode(hdc, MM_TWIPS);
    // In MM_TWIPS y grows upward, so the origin goes to the bottom edge, given in pixels.
    SetViewportOrg(hdc, 0, static_cast<int16_t>(wMaxY));
    // Drops the setup calls above, leaving only what XYMap draws.
    platform::ClearRecordedCalls(hdc);
    XYMap(hdc, hPlanets, &options, wMaxX, wMaxY);
    std::vector<std::string> lines;
    for (const platform::GdiCall& call : Calls()) {
        if (ops.size() == 0 || std::find(ops.begin(), ops.end(), call.op) != ops.end()) {
            lines.push_back(platform::Describe(call));
        }
    }
    return lines;
}
