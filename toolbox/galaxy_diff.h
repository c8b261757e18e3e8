// What differs between two galaxies, grouped: the galaxy's name and range, the planets,
// the race names, the ships, and the change of the x sum.
#pragma once

#include "toolbox/findings.h"
#include "toolbox/galaxy_snapshot.h"

#include <vector>

struct GalaxyDiff {
    std::vector<Finding> galaxy;  // name and range
    std::vector<Finding> planets; // moved, renamed, placed, removed
    std::vector<Finding> races;
    std::vector<Finding> ships; // added, removed, changed field by field
    std::vector<Finding> other; // stored bytes that none of the groups shows
    int32_t xSumChange = 0;     // of b against a
    bool equal() const;
};

GalaxyDiff DiffGalaxies(const GalaxySnapshot& a, const GalaxySnapshot& b);

// The planets of b against those of a: moved (with the distance), renamed, placed again,
// removed; one finding each, in planet order.
std::vector<Finding> PlanetChanges(const GalaxySnapshot& a, const GalaxySnapshot& b);

// The report: the groups in order, then the x sum; or one JSON object of them.
std::string DiffText(const GalaxyDiff& diff);
std::string DiffJson(const GalaxyDiff& diff);
