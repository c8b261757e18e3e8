// The ships in use as rows of a table: what `ships` lists on the terminal and writes as
// CSV or JSON. Each column shows its field as the ship editor does: the owner by the
// race's short name, the engine and the torpedoes by the names of the editor's lists.
#pragma once

#include "toolbox/galaxy_snapshot.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

// The columns, in the order every form of the table gives them: the CSV header, the
// JSON keys and the terminal's headings.
inline constexpr const char* kShipColumns[] = {
    "id",      "name", "owner", "x",         "y",         "hull",     "engine",     "beams",
    "torpedo", "fuel", "crew",  "colonists", "tritanium", "duranium", "molybdenum", "credits"};
inline constexpr size_t kShipColumnCount = std::size(kShipColumns);

// Whether a column holds a number; the others (name, owner, engine, torpedo) hold text.
bool ShipColumnIsNumber(size_t column);

// One ship, a cell per column; texts in Windows-1252, as the galaxy files hold them.
struct ShipRow {
    std::array<std::string, kShipColumnCount> cells;
};

// Every slot with an owner (race not 0), in slot order. An owner, engine or torpedo
// level that names nothing in the editor's lists shows as its number.
std::vector<ShipRow> ShipRows(const GalaxySnapshot& galaxy);

// Under a header row, UTF-8, CRLF: as export writes the planets.
std::string ShipsCsv(const std::vector<ShipRow>& rows);
// {"ships":[...]}: one object per row, as info --json writes its ships.
std::string ShipsJson(const std::vector<ShipRow>& rows);
// Aligned columns under their headings, one line per ship, names escaped for the
// terminal: numbers to the right, texts to the left.
std::string ShipsText(const std::vector<ShipRow>& rows);
