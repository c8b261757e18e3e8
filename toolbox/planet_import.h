// Taking planet rows into a galaxy: every row checked first, then the planets changed
// and the galaxy saved as the program saves it.
#pragma once

#include "toolbox/findings.h"
#include "toolbox/galaxy_snapshot.h"
#include "toolbox/planet_rows.h"

#include <string>
#include <vector>

struct ImportPlan {
    GalaxySnapshot after;          // the galaxy with the rows taken
    std::vector<Refusal> refusals; // when not empty, nothing may be written
};

// Checks every row against the galaxy and applies them to a copy of it. Each planet
// number 1 to 500 may come once. A row that renames or moves a planet, or puts a removed
// one back on the map, is held to the rules of placing a planet in the info bar: a name
// that is not empty, and x and y inside the galaxy range, bounds included; a new name
// holds no control character. A row that
// leaves a planet as it is passes whatever the planet holds, so that a galaxy exported
// and imported unchanged goes through.
ImportPlan PlanImport(const GalaxySnapshot& before, const std::vector<PlanetRow>& rows);

struct SaveOutcome {
    bool saved = false;             // written, or would be without a failure
    std::string error;              // why the save failed
    int correctedPlanets = 0;       // planets the checksum correction moved
    std::vector<Finding> placement; // what the name placement of the save changed
    int32_t xSumChange = 0;         // of the saved galaxy against the loaded one
};

// Saves the planets of after into the galaxy in dir, whose tables hold before, as the
// program's Save does (PrepareSave): with correct the x sum saved is that of before,
// whatever name placement moves. Without write all that is done in memory only, to tell
// what a save would do.
SaveOutcome SaveImport(const std::string& dir, const GalaxySnapshot& before,
                       const GalaxySnapshot& after, bool correct, bool write);
