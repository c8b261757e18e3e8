// The planet and ship tables for one run of a command, allocated as the main window
// allocates them and freed at the end.
#pragma once

#include <string>

class GalaxyTables {
  public:
    GalaxyTables();
    ~GalaxyTables();
    GalaxyTables(const GalaxyTables&) = delete;
    GalaxyTables& operator=(const GalaxyTables&) = delete;

    bool ok() const;
    // Loads the galaxy in dir into the tables; when it cannot, says why on stderr.
    bool load(const std::string& dir) const;
};
