/*
 * Compares two snapshots and tells how b differs from a, each difference as a Finding with its
 * text and JSON. DiffGalaxies collects the findings in groups: planets and races are matched by
 * their index, ships by their id. What the named groups do not show is only counted, in
 * OtherChanges, and whether the galaxy group is empty decides if the differing spare bytes are
 * kept. DiffText and DiffJson render the finished GalaxyDiff and compare nothing themselves.
 */
#include "toolbox/galaxy_diff.h"

#include "toolbox/output_text.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <map>

namespace {

using Json = nlohmann::ordered_json;

Json PointJson(uint16_t x, uint16_t y) {
    return Json{{"x", x}, {"y", y}};
}

// ---- Galaxy -----------------------------------------------------------------------------

Json RangeJson(const GalaxySnapshot& g) {
    return Json{{"xFrom", g.xFrom}, {"xTo", g.xTo}, {"yFrom", g.yFrom}, {"yTo", g.yTo}};
}

std::vector<Finding> GalaxyChanges(const GalaxySnapshot& a, const GalaxySnapshot& b) {
    std::vector<Finding> found;
    if (a.galaxyName != b.galaxyName) {
        found.push_back({"galaxy name: " + Quoted(a.galaxyName) + " to " + Quoted(b.galaxyName),
                         Json{{"change", "name"},
                              {"from", JsonText(a.galaxyName)},
                              {"to", JsonText(b.galaxyName)}}});
    }
    // However many of the four bounds differ, they make one finding, with both ranges given in
    // full.
    if (a.xFrom != b.xFrom || a.xTo != b.xTo || a.yFrom != b.yFrom || a.yTo != b.yTo) {
        found.push_back({"galaxy range: was " + RangeOf(a) + "; now " + RangeOf(b),
                         Json{{"change", "range"}, {"from", RangeJson(a)}, {"to", RangeJson(b)}}});
    }
    return found;
}

// ---- Races ------------------------------------------------------------------------------

const char* const kRaceKinds[3] = {"long", "plural", "adjective"};

std::vector<Finding> RaceChanges(const GalaxySnapshot& a, const GalaxySnapshot& b) {
    std::vector<Finding> found;
    for (int race = 0; race < NUM_RACES; ++race) {
        for (int kind = 0; kind < 3; ++kind) {
            const char* from = a.raceNames[race][kind];
            const char* to = b.raceNames[race][kind];
            // strcmp stops at the 0 byte, so bytes that differ behind the end of a name are no
            // change here.
            if (std::strcmp(from, to) != 0) {
                found.push_back({"race " + std::to_string(race + 1) + " " + kRaceKinds[kind] +
                                     " name: " + Quoted(from) + " to " + Quoted(to),
                                 Json{{"race", race + 1},
                                      {"kind", kRaceKinds[kind]},
                                      {"from", JsonText(from)},
                                      {"to", JsonText(to)}}});
            }
        }
    }
    return found;
}

// ---- Ships ------------------------------------------------------------------------------

// Every field of a ship record by the name a host knows it by; words unless a size is
// given for a text field.
struct ShipField {
    std::string name;
    // The offset in bytes from the start of SHIPDATA, at which ShipText and ShipWord read.
    size_t at;
    // At 0 the field is compared as one 16-bit word; otherwise this is the length in bytes of a
    // text field.
    size_t textSize = 0;
};

// The order here is the order in which a ship's changes are listed. The id is left out because
// ships are matched by it. A member of SHIPDATA missing from this list would change without a
// word, since OtherChanges compares whole records only for slots that are empty in both galaxies.
std::vector<ShipField> MakeShipFields() {
// Leaves textSize at 0, so the member must be a 16-bit word.
#define WORD_FIELD(name, member) ShipField{name, offsetof(SHIPDATA, member)}
    std::vector<ShipField> fields = {
        WORD_FIELD("race", wRace),
        {"code", offsetof(SHIPDATA, sCode), sizeof(SHIPDATA::sCode)},
        WORD_FIELD("warp", wWarp),
        WORD_FIELD("w2", w2),
        WORD_FIELD("w3", w3),
        WORD_FIELD("x", xCoord),
        WORD_FIELD("y", yCoord),
        WORD_FIELD("engine", wDriveLevel),
        WORD_FIELD("hull", wShipType),
        WORD_FIELD("beam type", wBeamLevel),
        WORD_FIELD("beams", wBeamWeapons),
        WORD_FIELD("fighter bays", wFighterBays),
        WORD_FIELD("torpedo type", wTorpLevel),
        WORD_FIELD("torpedoes", wTorps),
        WORD_FIELD("launchers", wTorpsBays),
        WORD_FIELD("mission", wMission),
        WORD_FIELD("enemy", wEnemy),
        WORD_FIELD("unknown 1", wUnkown[0]),
        WORD_FIELD("unknown 2", wUnkown[1]),
        WORD_FIELD("crew", wCrew),
        WORD_FIELD("colonists", wColonists),
        {"name", offsetof(SHIPDATA, sName), sizeof(SHIPDATA::sName)},
        WORD_FIELD("fuel", wFuel),
        WORD_FIELD("tritanium", wTri),
        WORD_FIELD("duranium", wDur),
        WORD_FIELD("molybdenum", wMol),
        WORD_FIELD("supplies", wSupplies),
    };
#undef WORD_FIELD
    // The numbering goes on from the two words of wUnkown: i = 0 is "unknown 3" at the start of
    // wUnkown2, i = 1 is "unknown 4" two bytes further on.
    for (size_t i = 0; i < sizeof(SHIPDATA::wUnkown2) / sizeof(uint16_t); ++i) {
        fields.push_back({"unknown " + std::to_string(i + 3),
                          offsetof(SHIPDATA, wUnkown2) + i * sizeof(uint16_t)});
    }
    fields.push_back({"money", offsetof(SHIPDATA, wMoney)});
    return fields;
}

// A text field read as the editor shows it: up to a 0 byte, trailing spaces dropped.
std::string ShipText(const SHIPDATA& ship, size_t at, size_t size) {
    return TrimmedField(reinterpret_cast<const char*>(&ship) + at, size);
}

// For fields with a textSize; with a size of 0 there would be no bytes to read.
std::string ShipText(const SHIPDATA& ship, const ShipField& field) {
    return ShipText(ship, field.at, field.textSize);
}

std::string ShipName(const SHIPDATA& ship) {
    return ShipText(ship, offsetof(SHIPDATA, sName), sizeof(SHIPDATA::sName));
}

uint16_t ShipWord(const SHIPDATA& ship, const ShipField& field) {
    uint16_t value;
    // Copied byte by byte because the record is packed: the word may lie at an address where
    // reading it through a uint16_t pointer is not allowed.
    std::memcpy(&value, reinterpret_cast<const char*>(&ship) + field.at, sizeof value);
    return value;
}

// slot is an index from 0 and is written from 1, so index 0 is called slot 1.
std::string ShipLabel(const SHIPDATA& ship, int slot) {
    return "ship " + std::to_string(ship.wID) + " (slot " + std::to_string(slot + 1) + ") " +
           Quoted(ShipName(ship));
}

// Field-by-field changes of one ship, which both galaxies hold.
void ShipFieldChanges(const SHIPDATA& a, int slotA, const SHIPDATA& b, int slotB,
                      std::vector<Finding>& found) {
    // The text and the JSON array grow in the same add call, so both hold the same changes in the
    // same order.
    Json fields = Json::array();
    std::string text;
    auto add = [&](const std::string& name, const std::string& fromText, const std::string& toText,
                   Json from, Json to) {
        // The comma goes in front of every entry but the first, as in "warp 5 to 9, fuel 100 to
        // 80".
        text += (text.empty() ? "" : ", ") + name + " " + fromText + " to " + toText;
        fields.push_back({{"field", name}, {"from", std::move(from)}, {"to", std::move(to)}});
    };
    // Matching by id lets the slots differ. A move to another slot is enough to report a ship
    // whose fields are all the same.
    if (slotA != slotB) {
        add("slot", std::to_string(slotA + 1), std::to_string(slotB + 1), slotA + 1, slotB + 1);
    }
    for (const ShipField& field : MakeShipFields()) {
        if (field.textSize) {
            const std::string from = ShipText(a, field), to = ShipText(b, field);
            // The stored bytes are compared, not the trimmed texts, so a difference in trailing
            // spaces or behind a 0 byte counts as a change too.
            if (std::memcmp(reinterpret_cast<const char*>(&a) + field.at,
                            reinterpret_cast<const char*>(&b) + field.at, field.textSize) != 0) {
                add(field.name, Quoted(from), Quoted(to), JsonText(from), JsonText(to));
            }
        } else if (const uint16_t from = ShipWord(a, field), to = ShipWord(b, field); from != to) {
            add(field.name, std::to_string(from), std::to_string(to), from, to);
        }
    }
    // A ship that is the same in both galaxies adds nothing. The label and the slot are those of
    // b, so the line names the ship as it is after the change.
    if (!text.empty()) {
        found.push_back({ShipLabel(b, slotB) + ": " + text, Json{{"id", uint16_t{b.wID}},
                                                                 {"change", "changed"},
                                                                 {"slot", slotB + 1},
                                                                 {"fields", std::move(fields)}}});
    }
}

// Describes a ship that only one galaxy holds. The caller passes the record and slot from that
// galaxy: a for "removed", b for "added".
Finding ShipPresence(const SHIPDATA& ship, int slot, const char* change) {
    return {ShipLabel(ship, slot) + ": " + change + ", race " + std::to_string(ship.wRace) +
                " at " + PointText(ship.xCoord, ship.yCoord),
            Json{{"id", uint16_t{ship.wID}},
                 {"change", change},
                 {"slot", slot + 1},
                 {"name", JsonText(ShipName(ship))},
                 {"race", uint16_t{ship.wRace}},
                 {"at", PointJson(ship.xCoord, ship.yCoord)}}};
}

// Ships are matched by id, which the ship editor keeps when it moves a ship to another
// slot; two ships of one id are matched in slot order.
std::vector<Finding> ShipChanges(const GalaxySnapshot& a, const GalaxySnapshot& b) {
    // The ships of b that have no partner yet. Each match takes its entry out, so what is left
    // after the walk over a was added.
    std::multimap<uint16_t, int> slotsOfB;
    for (int slot = 0; slot < NUM_SHIPS; ++slot) {
        if (b.ships[slot].wRace != 0) {
            slotsOfB.insert({uint16_t{b.ships[slot].wID}, slot}); // a copy: the record is packed
        }
    }
    std::vector<Finding> found;
    for (int slot = 0; slot < NUM_SHIPS; ++slot) {
        const SHIPDATA& ship = a.ships[slot];
        // Skipped as it is for b above; the leftover id of an empty slot must not be matched with
        // a real ship.
        if (ship.wRace == 0) {
            continue;
        }
        const auto match = slotsOfB.find(uint16_t{ship.wID});
        if (match == slotsOfB.end()) {
            found.push_back(ShipPresence(ship, slot, "removed"));
            continue;
        }
        ShipFieldChanges(ship, slot, b.ships[match->second], match->second, found);
        // Erasing this one entry gives a ship of b at most one partner: with id 7 twice in a and
        // once in b, the second ship of a finds nothing and is reported as removed.
        slotsOfB.erase(match);
    }
    // The map is sorted by id, so added ships are listed by rising id and not by slot.
    for (const auto& [id, slot] : slotsOfB) {
        found.push_back(ShipPresence(b.ships[slot], slot, "added"));
    }
    return found;
}

// ---- Bytes no group shows ---------------------------------------------------------------

std::vector<Finding> OtherChanges(const GalaxySnapshot& a, const GalaxySnapshot& b) {
    int spareBytes = 0, removedMarks = 0, emptySlots = 0;
    for (int k = 0; k < NUM_PLANETS; ++k) {
        spareBytes += a.planets[k].Char1 != b.planets[k].Char1 ? 1 : 0;
        // Counts marks that differ although both mean removed, such as 1 and 2. A change between 0
        // and another value is left to PlanetChanges, so that it is not told twice.
        removedMarks += a.planets[k].bUnplaced != b.planets[k].bUnplaced &&
                                (a.planets[k].bUnplaced == 0) == (b.planets[k].bUnplaced == 0)
                            ? 1
                            : 0;
    }
    for (int slot = 0; slot < NUM_SHIPS; ++slot) {
        // Only slots empty in both galaxies are compared as raw bytes; a slot with a ship on
        // either side belongs to ShipChanges.
        emptySlots += a.ships[slot].wRace == 0 && b.ships[slot].wRace == 0 &&
                              std::memcmp(&a.ships[slot], &b.ships[slot], sizeof(SHIPDATA)) != 0
                          ? 1
                          : 0;
    }
    std::vector<Finding> found;
    auto add = [&](int count, const char* what, const char* key) {
        // A count of 0 must add no finding, because one would make equal() false for equal
        // galaxies.
        if (count) {
            found.push_back(
                {std::to_string(count) + " " + what, Json{{"change", key}, {"count", count}}});
        }
    };
    // The spare bytes that hold the range and the name show as those; the rest are the
    // bytes behind the name.
    add(spareBytes, "spare planet bytes differ (the range, the name or the bytes behind it)",
        "spare bytes");
    add(removedMarks, "removed planets with a different mark byte", "removed marks");
    add(emptySlots, "empty ship slots with different bytes", "empty slots");
    return found;
}

std::string Group(const char* title, const std::vector<Finding>& findings) {
    // An empty group leaves out its title as well.
    return findings.empty() ? "" : std::string(title) + ":\n" + FindingLines(findings);
}

} // namespace

bool GalaxyDiff::equal() const {
    // Judged by the five lists alone; xSumChange has no say, so a difference must be a finding to
    // count.
    return galaxy.empty() && planets.empty() && races.empty() && ships.empty() && other.empty();
}

// Makes three separate tests for each index, so a planet that was renamed and moved gives two
// findings. The lines about moves and marks use the name from b, which after a rename is the new
// one.
std::vector<Finding> PlanetChanges(const GalaxySnapshot& a, const GalaxySnapshot& b) {
    std::vector<Finding> found;
    for (int k = 0; k < NUM_PLANETS; ++k) {
        const PLANET& from = a.planets[k];
        const PLANET& to = b.planets[k];
        if (std::strcmp(from.szPlanetName, to.szPlanetName) != 0) {
            found.push_back({"planet " + std::to_string(to.ID) + ": renamed " +
                                 Quoted(from.szPlanetName) + " to " + Quoted(to.szPlanetName),
                             Json{{"id", to.ID},
                                  {"change", "renamed"},
                                  {"from", JsonText(from.szPlanetName)},
                                  {"to", JsonText(to.szPlanetName)}}});
        }
        if (from.xCoord != to.xCoord || from.yCoord != to.yCoord) {
            // The straight distance: from 1500,1600 to 1503,1604 the sides are 3 and 4, which
            // gives "5.0". The JSON value below is rounded in the same way as OneDecimal does it,
            // so both show the same figure.
            const double distance =
                std::hypot(double(to.xCoord) - from.xCoord, double(to.yCoord) - from.yCoord);
            found.push_back({PlanetLabel(to.ID, to.szPlanetName) + ": moved from " +
                                 PointText(from.xCoord, from.yCoord) + " to " +
                                 PointText(to.xCoord, to.yCoord) + ", distance " +
                                 OneDecimal(distance),
                             Json{{"id", to.ID},
                                  {"change", "moved"},
                                  {"from", PointJson(from.xCoord, from.yCoord)},
                                  {"to", PointJson(to.xCoord, to.yCoord)},
                                  {"distance", std::round(distance * 10) / 10}}});
        }
        // The marks are compared only as zero or not zero, so a change from 1 to 2 does not pass
        // for a planet placed or removed.
        if ((from.bUnplaced == 0) != (to.bUnplaced == 0)) {
            const char* change = to.bUnplaced == 0 ? "placed" : "removed";
            found.push_back({PlanetLabel(to.ID, to.szPlanetName) + ": " + change,
                             Json{{"id", to.ID}, {"change", change}}});
        }
    }
    return found;
}

GalaxyDiff DiffGalaxies(const GalaxySnapshot& a, const GalaxySnapshot& b) {
    GalaxyDiff diff;
    diff.galaxy = GalaxyChanges(a, b);
    diff.planets = PlanetChanges(a, b);
    diff.races = RaceChanges(a, b);
    diff.ships = ShipChanges(a, b);
    // Taken as b minus a, so a positive value means that the sum grew.
    diff.xSumChange = XSum(b) - XSum(a);
    if (diff.galaxy.empty()) {
        diff.other = OtherChanges(a, b);
    } else {
        // A changed name or range explains differing spare bytes; other marks still count.
        for (Finding& finding : OtherChanges(a, b)) {
            // This text must stay the key that OtherChanges gives to the spare bytes; if the two
            // differ, they are listed again beside the change of name or range.
            if (finding.json["change"] != "spare bytes") {
                diff.other.push_back(std::move(finding));
            }
        }
    }
    return diff;
}

std::string DiffText(const GalaxyDiff& diff) {
    // Equal galaxies get this line alone. Otherwise the x sum always ends the text, as "+0" when
    // the sums agree.
    if (diff.equal()) {
        return "The galaxies are equal.\n";
    }
    return Group("Galaxy", diff.galaxy) + Group("Planets", diff.planets) +
           Group("Races", diff.races) + Group("Ships", diff.ships) + Group("Other", diff.other) +
           "x sum: " + Signed(diff.xSumChange) + "\n";
}

std::string DiffJson(const GalaxyDiff& diff) {
    // Every member is written in each case: a group without changes is an empty array, and
    // xSumChange is a number without the plus sign of the text.
    return JsonDocument({{"equal", diff.equal()},
                         {"galaxy", FindingArray(diff.galaxy)},
                         {"planets", FindingArray(diff.planets)},
                         {"races", FindingArray(diff.races)},
                         {"ships", FindingArray(diff.ships)},
                         {"other", FindingArray(diff.other)},
                         {"xSumChange", diff.xSumChange}});
}
