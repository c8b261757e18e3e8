// The planet and ship tables for one run of a command, allocated as the main window
// allocates them and freed at the end.
#pragma once

class GalaxyTables {
  public:
    GalaxyTables();
    ~GalaxyTables();
    GalaxyTables(const GalaxyTables&) = delete;
    GalaxyTables& operator=(const GalaxyTables&) = delete;

    bool ok() const;
};
