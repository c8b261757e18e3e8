/*
 * Applies planet rows to a copy of a galaxy, then saves the result. PlanImport changes the copy
 * row by row through Take and lets CheckPlacing gather refusals, so that the caller sees them all
 * at once. SaveImport puts the planets into the program's table, has PrepareSave work on them, and
 * compares snapshots to tell what that changed. It does not look at refusals, so the caller must
 * first see that the plan has none.
 */
#include "toolbox/planet_import.h"

#include "edit/info_bar.h"
#include "model/galaxy_files.h"
#include "toolbox/galaxy_diff.h"
#include "toolbox/output_text.h"
#include "toolbox/prepare_save.h"

#include <cstring>
#include <map>

namespace {

std::string RangeText(uint16_t from, uint16_t to) {
    return std::to_string(from) + " to " + std::to_string(to);
}

// A field that the row does not give leaves the planet's value as it is.
void Take(const PlanetRow& row, PLANET& planet) {
    if (row.name) {
        // Clearing the whole field removes the tail of a longer old name and supplies the ending
        // 0, so the new name must be shorter than the field.
        std::memset(planet.szPlanetName, 0, sizeof planet.szPlanetName);
        std::memcpy(planet.szPlanetName, row.name->data(), row.name->size());
    }
    planet.xCoord = row.x.value_or(planet.xCoord);
    planet.yCoord = row.y.value_or(planet.yCoord);
    // An exact mark in the row wins over the plain yes or no of placed.
    if (row.unplaced) {
        planet.bUnplaced = *row.unplaced;
    } else if (row.placed) {
        // A removed planet keeps the mark it has; one newly removed gets the program's 1.
        planet.bUnplaced = *row.placed ? 0 : (planet.bUnplaced ? planet.bUnplaced : 1);
    }
}

void CheckPlacing(const GalaxySnapshot& g, const PlanetRow& row, const PLANET& before,
                  const PLANET& after, std::vector<Refusal>& refusals) {
    // Compares the values before and after, not which fields the row gives, so a row repeating the
    // present values counts as no change. Removing a planet alone is not checked either.
    const bool renamed = std::strcmp(before.szPlanetName, after.szPlanetName) != 0;
    const bool moved = before.xCoord != after.xCoord || before.yCoord != after.yCoord;
    const bool putBack = before.bUnplaced != 0 && after.bUnplaced == 0;
    if (!renamed && !moved && !putBack) {
        return;
    }
    if (after.szPlanetName[0] == 0) {
        refusals.push_back({row.line, "name", "a planet needs a name"});
    }
    // Asked only of a new name, so a planet whose old name holds a control character can still be
    // moved.
    if (const auto byte = ControlByte(after.szPlanetName); byte && renamed) {
        refusals.push_back({row.line, "name", "the name holds " + ControlByteText(*byte)});
    }
    if (after.xCoord < g.xFrom || after.xCoord > g.xTo) {
        refusals.push_back({row.line, "x",
                            std::to_string(after.xCoord) + " is outside the galaxy range x " +
                                RangeText(g.xFrom, g.xTo)});
    }
    if (after.yCoord < g.yFrom || after.yCoord > g.yTo) {
        refusals.push_back({row.line, "y",
                            std::to_string(after.yCoord) + " is outside the galaxy range y " +
                                RangeText(g.yFrom, g.yTo)});
    }
}

} // namespace

ImportPlan PlanImport(const GalaxySnapshot& before, const std::vector<PlanetRow>& rows) {
    // Starts from a full copy, so planets without a row stay as they were.
    ImportPlan plan{before, {}};
    std::map<long, int> lineOf;
    for (const PlanetRow& row : rows) {
        if (row.id < 1 || row.id > NUM_PLANETS) {
            plan.refusals.push_back({row.line, "id",
                                     "planet " + std::to_string(row.id) +
                                         " does not exist: planets are numbered 1 to " +
                                         std::to_string(NUM_PLANETS)});
            continue;
        }
        const auto [seen, first] = lineOf.insert({row.id, row.line});
        if (!first) {
            plan.refusals.push_back({row.line, "id",
                                     "planet " + std::to_string(row.id) +
                                         " comes a second time (first on line " +
                                         std::to_string(seen->second) + ")"});
            continue;
        }
        PLANET& planet = plan.after.planets[size_t(row.id - 1)];
        Take(row, planet);
        CheckPlacing(before, row, before.planets[size_t(row.id - 1)], planet, plan.refusals);
    }
    return plan;
}

SaveOutcome SaveImport(const std::string& dir, const GalaxySnapshot& before,
                       const GalaxySnapshot& after, bool correct, bool write) {
    SaveOutcome outcome;
    PutPlanets(after);
    // dChecksum as the program would hold it after these edits, with no planet current.
    BarInfo = {};
    // Moving one planet from x 1200 to 1250 gives 50 here. It has to be set before PrepareSave
    // runs.
    BarInfo.dx = XSum(after) - XSum(before);
    const SAVE_PREPARATION prepared =
        PrepareSave(correct ? CHECKSUM_RULE::CORRECT : CHECKSUM_RULE::KEEP_CHANGE);
    // Taken after the preparation, so it holds the moves of name placement and of the correction
    // together.
    const GalaxySnapshot saved = TakeSnapshot();
    // What name placement changed, told apart from the correction's moves in x.
    GalaxySnapshot placed = after;
    for (int k = 0; k < NUM_PLANETS; ++k) {
        outcome.correctedPlanets += prepared.bCorrected[size_t(k)];
        // Only separated planets are taken over from the saved state, so comparing after with
        // placed leaves out planets that the correction alone moved.
        if (prepared.bSeparated[size_t(k)]) {
            placed.planets[size_t(k)] = saved.planets[size_t(k)];
        }
    }
    outcome.placement = PlanetChanges(after, placed);
    outcome.xSumChange = XSum(saved) - XSum(before);
    // Without write the call is skipped and the outcome counts as saved. On a failure saved stays
    // false, but the findings gathered above are still returned.
    if (write && WritePlanetsIn(dir.c_str(), hPlanets) != 0) {
        outcome.error = GetGalaxyFileError();
        return outcome;
    }
    outcome.saved = true;
    return outcome;
}
