// The planets as rows of a table: written as CSV for spreadsheets and scripts, and read
// back from that CSV or from the JSON of info --json.
#pragma once

#include "toolbox/galaxy_snapshot.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The CSV columns, in the order export writes them.
inline constexpr const char* kPlanetColumns[] = {"id", "name", "x", "y", "placed"};

// The most a table may hold. A larger one is refused as soon as the bound is passed, so
// that no table costs more than a few times its own size to read.
inline constexpr size_t kMaxTableBytes = 16 * 1024 * 1024;
inline constexpr size_t kMaxTableColumns = 1000;
// A galaxy has NUM_PLANETS planets and a table names each at most once, so a table of
// more rows could never be taken.
inline constexpr size_t kMaxTableRows = NUM_PLANETS;
inline constexpr size_t kMaxJsonDepth = 64; // objects and arrays inside one another

// One row as read; a value the row does not give is left empty and keeps the planet's.
struct PlanetRow {
    int line = 0; // where the row starts in its file
    long id = 0;
    std::optional<std::string> name; // Windows-1252, trailing spaces dropped as the load does
    std::optional<uint16_t> x, y;
    std::optional<bool> placed;      // CSV: 1 on the map, 0 removed
    std::optional<uint8_t> unplaced; // JSON: the stored byte itself
};

// A row, or a file, that cannot be taken, with the line and the field at fault.
struct Refusal {
    int line = 0;      // 0 when the whole file is at fault
    std::string field; // empty when no one field is at fault
    std::string reason;
    int column = 0; // the byte of the line, from 1, where one is known
};
std::string RefusalText(const Refusal& refusal);

// One row per planet under a header row, UTF-8, CRLF.
std::string PlanetsCsv(const GalaxySnapshot& galaxy);

// Reads the rows of a CSV (columns by header name, in any order; columns other than
// kPlanetColumns are ignored; id is required) or of a JSON document of the info --json
// shape (a key twice in one object is refused). Fields that cannot be read are refused;
// the rows read so far are returned. A table past one of the bounds above is refused
// at once.
std::vector<PlanetRow> ReadCsvRows(std::string_view text, std::vector<Refusal>& refusals);
std::vector<PlanetRow> ReadJsonRows(std::string_view text, std::vector<Refusal>& refusals);

// UTF-8 text as a planet name: Windows-1252, no NUL, trailing spaces dropped, at most
// PLANET_NAME_MAX characters. Returns the reason when it cannot be one. (Control
// characters are refused where a name changes: see PlanImport.)
std::optional<std::string> PlanetName(std::string_view utf8, std::string& ansi);
