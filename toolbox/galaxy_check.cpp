/*
 * Walks a galaxy snapshot and turns each oddity it meets into a Finding, a line of text and a JSON
 * object side by side. CheckGalaxy runs the passes one after another on a single vector, so their
 * order is the order of the report. The range is judged before the ships are walked, because an
 * unusable range switches off the tests of positions. CheckText and CheckJson then render the same
 * vector for people and for scripts. FileSizeFindings stands apart: it takes no snapshot and asks
 * the galaxy file code about the last load.
 */
#include "toolbox/galaxy_check.h"

#include "model/galaxy_files.h"
#include "toolbox/output_text.h"

#include <cstring>
#include <map>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

// The scroll bars hold signed 16-bit positions.
constexpr uint16_t kLargestBound = 32767;

// The bounds themselves belong to the range: with x from 1000 to 3000, a point at 1000 or 3000 is
// inside and one at 3001 is not.
bool Inside(const GalaxySnapshot& g, uint16_t x, uint16_t y) {
    return x >= g.xFrom && x <= g.xTo && y >= g.yFrom && y <= g.yTo;
}

// Names with a byte that a terminal, or the game, would take for a command.
void ControlCharacters(const GalaxySnapshot& galaxy, std::vector<Finding>& found) {
    // where: what holds the name, as members after "kind" and "of".
    auto report = [&](std::string_view name, const std::string& label, const char* of,
                      const Json& where) {
        // A name gives at most one finding, for the byte that ControlByte returns, however many
        // such bytes it holds.
        if (const auto byte = ControlByte(name)) {
            Json json{{"kind", "control character in a name"}, {"of", of}};
            // The JSON type keeps the order of insertion, so the object reads kind, of, the
            // members of where, and byte last.
            json.update(where);
            json["byte"] = *byte;
            found.push_back({label + ": the name holds " + ControlByteText(*byte), json});
        }
    };
    // The galaxy name has no members of its own to add; an empty object is passed because update
    // throws on a null value.
    report(galaxy.galaxyName, "galaxy name " + Quoted(galaxy.galaxyName), "galaxy", Json::object());
    for (const PLANET& planet : galaxy.planets) {
        report(planet.szPlanetName, PlanetLabel(planet.ID, planet.szPlanetName), "planet",
               {{"planet", planet.ID}});
    }
    // Indexed by the same k as raceNames, so the order here must stay that of the names in the
    // snapshot.
    static const char* const kKinds[3] = {"long", "plural", "adjective"};
    for (int race = 0; race < NUM_RACES; ++race) {
        for (int k = 0; k < 3; ++k) {
            const char* name = galaxy.raceNames[race][k];
            report(name,
                   "race " + std::to_string(race + 1) + " " + kKinds[k] + " name " + Quoted(name),
                   "race", {{"race", race + 1}, {"field", kKinds[k]}});
        }
    }
    for (int slot = 0; slot < NUM_SHIPS; ++slot) {
        const SHIPDATA& ship = galaxy.ships[slot];
        const std::string name = TrimmedField(ship.sName, sizeof ship.sName);
        // Race 0 marks an empty slot; whatever bytes its name field still holds are not reported.
        if (ship.wRace != 0) {
            // The id is copied into a plain uint16_t, since a reference cannot bind to a field of
            // the packed record.
            report(name,
                   "ship " + std::to_string(ship.wID) + " (slot " + std::to_string(slot + 1) +
                       ") " + Quoted(name),
                   "ship", {{"ship", uint16_t{ship.wID}}, {"slot", slot + 1}});
        }
    }
}

// Finds the renamed planets by comparing the two snapshots index by index, so both must list the
// planets in the same order. A planet whose name is unchanged in placed is passed over, which
// leaves out the first holder of a name that keeps it.
void DuplicateNames(const GalaxySnapshot& galaxy, const GalaxySnapshot& placed,
                    std::vector<Finding>& found) {
    for (int k = 0; k < NUM_PLANETS; ++k) {
        const PLANET& planet = galaxy.planets[k];
        if (std::strcmp(planet.szPlanetName, placed.planets[k].szPlanetName) == 0) {
            continue;
        }
        int first = 0;
        // Needs no bound: the planet itself is in the list, so the search stops at index k at the
        // latest. The index found is reported plus one, so first = 4 is written as planet 5.
        while (std::strcmp(galaxy.planets[first].szPlanetName, planet.szPlanetName) != 0) {
            ++first;
        }
        found.push_back({PlanetLabel(planet.ID, planet.szPlanetName) +
                             ": the same name as planet " + std::to_string(first + 1) +
                             "; the program renames it " + Quoted(placed.planets[k].szPlanetName),
                         Json{{"kind", "duplicate name"},
                              {"planet", planet.ID},
                              {"name", JsonText(planet.szPlanetName)},
                              {"sameAs", first + 1},
                              {"renamedTo", JsonText(placed.planets[k].szPlanetName)}}});
    }
}

// Remembers for each spot the first planet found there. Since insert leaves an existing entry as
// it is, later planets are all compared with that first one: planets 3, 8 and 20 on one spot give
// two findings, for 8 and for 20, and both name planet 3. Planets marked as removed take part as
// well.
void CoincidentPlanets(const GalaxySnapshot& galaxy, std::vector<Finding>& found) {
    std::map<std::pair<uint16_t, uint16_t>, int> firstAt;
    for (const PLANET& planet : galaxy.planets) {
        const auto [at, fresh] = firstAt.insert({{planet.xCoord, planet.yCoord}, planet.ID});
        if (!fresh) {
            found.push_back({PlanetLabel(planet.ID, planet.szPlanetName) + " at " +
                                 PointText(planet.xCoord, planet.yCoord) +
                                 ": on the same spot as planet " + std::to_string(at->second) +
                                 "; the program moves it by up to 50 units",
                             Json{{"kind", "coincident planets"},
                                  {"planet", planet.ID},
                                  {"sameSpotAs", at->second},
                                  {"x", planet.xCoord},
                                  {"y", planet.yCoord}}});
        }
    }
}

// Expects a range that the map can use; with a reversed one Inside is false for every point and
// each planet would be listed.
void PlanetsOutside(const GalaxySnapshot& galaxy, std::vector<Finding>& found) {
    for (const PLANET& planet : galaxy.planets) {
        if (!Inside(galaxy, planet.xCoord, planet.yCoord)) {
            // Any mark but 0 counts as removed. Such a planet is still reported, with the mark
            // told in both the text and the JSON.
            const bool removed = planet.bUnplaced != 0;
            found.push_back({PlanetLabel(planet.ID, planet.szPlanetName) +
                                 (removed ? " (removed)" : "") + " at " +
                                 PointText(planet.xCoord, planet.yCoord) +
                                 ": outside the galaxy range " + RangeOf(galaxy),
                             Json{{"kind", "planet outside the range"},
                                  {"planet", planet.ID},
                                  {"x", planet.xCoord},
                                  {"y", planet.yCoord},
                                  {"removed", removed}}});
        }
    }
}

// One walk over the slots makes all the ship checks. A single ship can give several findings:
// first the gap before it, then its id, its race and its position.
void Ships(const GalaxySnapshot& galaxy, bool rangeUsable, std::vector<Finding>& found) {
    int gapFrom = -1; // first empty slot of the run of empty slots before this one
    std::map<uint16_t, int> firstSlotOf; // ship id -> the first slot in use that has it
    for (int slot = 0; slot < NUM_SHIPS; ++slot) {
        const SHIPDATA& ship = galaxy.ships[slot];
        // Copies of the packed fields, which can be handed on by reference to the map and the JSON
        // values below.
        const uint16_t race = ship.wRace, id = ship.wID, x = ship.xCoord, y = ship.yCoord;
        if (race == 0) {
            // Only the first empty slot of a run sets gapFrom; the following ones keep it.
            gapFrom = gapFrom < 0 ? slot : gapFrom;
            continue;
        }
        const std::string label =
            "ship " + std::to_string(id) + " (slot " + std::to_string(slot + 1) + ")";
        // A gap is reported when a ship ends it, so empty slots after the last ship give nothing.
        // Slots are written from 1: with indexes 2 and 3 empty and a ship at index 4, gapFrom is 2
        // and slot is 4, which gives "ship slots 3 to 4".
        if (gapFrom >= 0) {
            found.push_back({"ship slots " + std::to_string(gapFrom + 1) + " to " +
                                 std::to_string(slot) + ": empty before " + label,
                             Json{{"kind", "gap among ship slots"},
                                  {"fromSlot", gapFrom + 1},
                                  {"toSlot", slot}}});
            gapFrom = -1;
        }
        // emplace keeps the slot stored first, so with one id in slots 1, 4 and 9 the ships in 4
        // and 9 are both reported against slot 1.
        if (const auto [first, isNew] = firstSlotOf.emplace(id, slot); !isNew) {
            found.push_back(
                {label + ": the same id as the ship in slot " + std::to_string(first->second + 1),
                 Json{{"kind", "two ships with one id"},
                      {"ship", id},
                      {"slot", slot + 1},
                      {"firstSlot", first->second + 1}}});
        }
        // Race 0 has left the loop above, so a race that is too large is the one case to test.
        if (race > NUM_RACES) {
            found.push_back({label + ": owned by race " + std::to_string(race) + ", above the " +
                                 std::to_string(NUM_RACES) + " races",
                             Json{{"kind", "ship of no race"},
                                  {"ship", id},
                                  {"slot", slot + 1},
                                  {"race", race}}});
        }
        // Without a usable range this test is skipped, while the checks of gaps, ids and races
        // still run.
        if (rangeUsable && !Inside(galaxy, x, y)) {
            found.push_back(
                {label + " at " + PointText(x, y) + ": outside the galaxy range " + RangeOf(galaxy),
                 Json{{"kind", "ship outside the range"},
                      {"ship", id},
                      {"slot", slot + 1},
                      {"x", x},
                      {"y", y}}});
        }
    }
}

} // namespace

bool RangeUnusable(const GalaxySnapshot& g) {
    // The upper bounds alone are held against the limit: when these tests are reached each lower
    // bound is already known to be smaller. So 0 to 32767 can be used, while 1000 to 1000 and 0 to
    // 32768 cannot.
    return g.xFrom >= g.xTo || g.yFrom >= g.yTo || g.xTo > kLargestBound || g.yTo > kLargestBound;
}

std::vector<Finding> CheckGalaxy(const GalaxySnapshot& galaxy, const GalaxySnapshot& placed,
                                 int16_t pendingSave) {
    std::vector<Finding> found;
    // This state comes first because it has no direction: the other pending states tell whether
    // the save will be completed or undone.
    if (pendingSave == SAVE_MAY_BE_MIXED) {
        found.push_back({"a save in place was cut off: the galaxy files may be part from before "
                         "it, part from it (its notice names which)",
                         Json{{"kind", "save in place cut off"}}});
    } else if (pendingSave != SAVE_NOT_PENDING) {
        // Every pending state other than SAVE_PENDING_COMPLETE is worded as an undo, so a new
        // state would need its own branch here.
        const bool complete = pendingSave == SAVE_PENDING_COMPLETE;
        found.push_back(
            {std::string("an interrupted save is waiting: the next load or save "
                         "will ") +
                 (complete ? "complete" : "undo") +
                 " it (shown here as that will leave the galaxy)",
             Json{{"kind", "interrupted save"}, {"next", complete ? "complete" : "undo"}}});
    }
    ControlCharacters(galaxy, found);
    DuplicateNames(galaxy, placed, found);
    CoincidentPlanets(galaxy, found);
    // A range the map cannot use would put every planet outside it: say so once instead.
    const bool unusable = RangeStored(galaxy) && RangeUnusable(galaxy);
    // A range that is not stored never gets here; the planets and ships are then tested against
    // the bounds that the snapshot carries.
    if (unusable) {
        found.push_back({"galaxy range " + RangeOf(galaxy) +
                             ": stored, but the map cannot use it (each side must run from a "
                             "smaller to a larger value, up to " +
                             std::to_string(kLargestBound) + ")",
                         Json{{"kind", "unusable range"},
                              {"xFrom", galaxy.xFrom},
                              {"xTo", galaxy.xTo},
                              {"yFrom", galaxy.yFrom},
                              {"yTo", galaxy.yTo}}});
    } else {
        PlanetsOutside(galaxy, found);
    }
    Ships(galaxy, !unusable, found);
    return found;
}

std::string CheckText(const std::vector<Finding>& problems) {
    // The empty case has a sentence of its own; otherwise the count closes the list, "1 problem
    // found." or "2 problems found."
    if (problems.empty()) {
        return "No problems found.\n";
    }
    return FindingLines(problems) + std::to_string(problems.size()) +
           (problems.size() == 1 ? " problem" : " problems") + " found.\n";
}

std::string CheckJson(const std::vector<Finding>& problems) {
    return JsonDocument({{"count", problems.size()}, {"problems", FindingArray(problems)}});
}

std::vector<Finding> FileSizeFindings() {
    // Room for each of the four galaxy files. The call returns how many entries it filled, and
    // only those are read; a count of 0 gives an empty list.
    GALAXY_FILE_SIZE sizes[4];
    std::vector<Finding> found;
    for (int16_t i = 0, count = GetOddGalaxyFileSizes(sizes); i < count; ++i) {
        found.push_back({std::string(sizes[i].pszName) + " has " + std::to_string(sizes[i].size) +
                             " bytes instead of " + std::to_string(sizes[i].expected) + ".",
                         Json{{"kind", "file size"},
                              {"file", sizes[i].pszName},
                              {"size", int64_t(sizes[i].size)},
                              {"expected", int64_t(sizes[i].expected)}}});
    }
    return found;
}
