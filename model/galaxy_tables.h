// The planet and ship tables for as long as this lives: allocated zeroed as the main window
// allocates them and installed as hPlanets and hShips; at the end they are freed and the
// handles those two held before come back.
#pragma once

#include "platform/wintypes.h"

class GalaxyTables {
  public:
    GalaxyTables();
    ~GalaxyTables();
    GalaxyTables(const GalaxyTables&) = delete;
    GalaxyTables& operator=(const GalaxyTables&) = delete;

    // False when either table could not be allocated.
    bool ok() const;

  private:
    HGLOBAL hPreviousPlanets_;
    HGLOBAL hPreviousShips_;
};
