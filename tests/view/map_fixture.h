// A planet table with every planet removed, a recording surface set up as the screen
// does (MM_TWIPS, origin at the bottom-left), and the screen's start options.
#pragma once

#include "model/galaxy.h"
#include "platform/surfaces.h"
#include "platform/win.h"
#include "tests/support/galaxy_test.h"
#include "view/display_options.h"

#include <string>
#include <vector>

class MapTest : public GalaxyTablesTest {
  protected:
    GalaxyBuilder Galaxy() const override { return GalaxyBuilder().AllUnplaced(); }
    void TearDown() override;

    // Places planet number id (1..500) at (x, y) with the label alignment uiAlign.
    void Place(int id, const char* name, uint16_t x, uint16_t y, uint16_t uiAlign = 0);
    void Remove(int id);
    // Draws with the options and lists the recorded calls of the kinds asked for
    // (all when none are given).
    std::vector<std::string> Draw(uint32_t wMaxX, uint32_t wMaxY,
                                  std::initializer_list<platform::GdiOp> ops = {});
    const std::vector<platform::GdiCall>& Calls() const { return *platform::RecordedCalls(hdc); }

    DISPLAY_OPTIONS options = DisplayOptions;
    platform::RecordingOptions metrics; // 100 twips a character, 200 high
    HDC hdc = 0;
};
