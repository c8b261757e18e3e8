/*
 * Turns the ships that have an owner into rows of text cells and writes those rows as CSV, JSON or
 * an aligned table. ShipRows builds the cells once, in Windows-1252, and each writer converts them
 * for its own output. ShipColumnIsNumber decides which cells become JSON numbers and which are
 * aligned to the right.
 */
#include "toolbox/ship_rows.h"

#include "platform/codepage.h"
#include "ships/ship_choices.h"
#include "toolbox/csv.h"
#include "toolbox/json_output.h"
#include "toolbox/output_text.h"

#include <algorithm>
#include <cstdint>

namespace {

// Indexes into ShipRow::cells, which must follow the order of kShipColumns.
enum Column : size_t {
    kId,
    kName,
    kOwner,
    kX,
    kY,
    kHull,
    kEngine,
    kBeams,
    kTorpedo,
    kFuel,
    kCrew,
    kColonists,
    kTritanium,
    kDuranium,
    kMolybdenum,
    kCredits,
};
// Catches a column added on one side only; it cannot notice two columns that changed places.
static_assert(kCredits + 1 == kShipColumnCount);

ShipRow RowOf(const SHIPDATA& ship, const GalaxySnapshot& galaxy) {
    ShipRow row;
    auto& cells = row.cells;
    cells[kId] = std::to_string(ship.wID);
    cells[kName] = TrimmedField(ship.sName, sizeof ship.sName);
    const uint16_t wRace = ship.wRace;
    // Race numbers start at 1 and raceNames at 0, hence the - 1. A number outside the range is
    // shown as it is instead of indexing past the table.
    cells[kOwner] = wRace >= 1 && wRace <= NUM_RACES ? galaxy.raceNames[wRace - 1][RACE_ADJECTIVE]
                                                     : std::to_string(wRace);
    cells[kX] = std::to_string(ship.xCoord);
    cells[kY] = std::to_string(ship.yCoord);
    cells[kHull] = std::to_string(ship.wShipType);
    cells[kEngine] = EngineText(ship.wDriveLevel);
    cells[kBeams] = std::to_string(ship.wBeamWeapons);
    cells[kTorpedo] = TorpedoText(ship.wTorpLevel);
    cells[kFuel] = std::to_string(ship.wFuel);
    cells[kCrew] = std::to_string(ship.wCrew);
    cells[kColonists] = std::to_string(ship.wColonists);
    cells[kTritanium] = std::to_string(ship.wTri);
    cells[kDuranium] = std::to_string(ship.wDur);
    cells[kMolybdenum] = std::to_string(ship.wMol);
    cells[kCredits] = std::to_string(ship.wMoney);
    return row;
}

// The characters of UTF-8 text, for the terminal's columns.
size_t Characters(const std::string& utf8) {
    // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so a two-byte letter such as é
    // counts once.
    return size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

// A column that answers true must always hold decimal digits, because ShipsJson passes its cells
// to std::stoul, which throws on other text.
bool ShipColumnIsNumber(size_t column) {
    return column != kName && column != kOwner && column != kEngine && column != kTorpedo;
}

std::vector<ShipRow> ShipRows(const GalaxySnapshot& galaxy) {
    std::vector<ShipRow> rows;
    for (const SHIPDATA& ship : galaxy.ships) {
        if (ship.wRace != 0) {
            rows.push_back(RowOf(ship, galaxy));
        }
    }
    return rows;
}

std::string ShipsCsv(const std::vector<ShipRow>& rows) {
    std::string csv = CsvLine({std::begin(kShipColumns), std::end(kShipColumns)});
    for (const ShipRow& row : rows) {
        std::vector<std::string> fields;
        for (const std::string& cell : row.cells) {
            fields.push_back(platform::AnsiToUtf8(cell));
        }
        csv += CsvLine(fields);
    }
    return csv;
}

std::string ShipsJson(const std::vector<ShipRow>& rows) {
    nlohmann::ordered_json ships = nlohmann::ordered_json::array();
    for (const ShipRow& row : rows) {
        nlohmann::ordered_json& ship = ships.emplace_back(nlohmann::ordered_json::object());
        for (size_t c = 0; c < kShipColumnCount; ++c) {
            const std::string& cell = row.cells[c];
            ship[kShipColumns[c]] =
                ShipColumnIsNumber(c) ? nlohmann::ordered_json(std::stoul(cell)) : JsonText(cell);
        }
    }
    return JsonDocument({{"ships", std::move(ships)}});
}

std::string ShipsText(const std::vector<ShipRow>& rows) {
    // Starts with one line for the headings, which are then measured and padded like the ships.
    std::vector<std::array<std::string, kShipColumnCount>> lines(1);
    std::array<size_t, kShipColumnCount> widths{};
    for (size_t c = 0; c < kShipColumnCount; ++c) {
        lines[0][c] = kShipColumns[c];
    }
    for (const ShipRow& row : rows) {
        auto& line = lines.emplace_back();
        for (size_t c = 0; c < kShipColumnCount; ++c) {
            // Escaped before measuring, since escaping can change how many characters a name
            // takes.
            line[c] = TerminalText(row.cells[c]);
        }
    }
    for (const auto& line : lines) {
        for (size_t c = 0; c < kShipColumnCount; ++c) {
            // Headings count too: the id column is 2 wide for its heading alone and 3 once a ship
            // 105 is listed.
            widths[c] = std::max(widths[c], Characters(line[c]));
        }
    }
    std::string text;
    for (const auto& line : lines) {
        std::string out;
        for (size_t c = 0; c < kShipColumnCount; ++c) {
            // widths[c] is the largest count in its column, so this unsigned subtraction cannot
            // wrap.
            const std::string pad(widths[c] - Characters(line[c]), ' ');
            out += (c ? "  " : "") + (ShipColumnIsNumber(c) ? pad + line[c] : line[c] + pad);
        }
        out.erase(out.find_last_not_of(' ') + 1);
        text += out + "\n";
    }
    return text;
}
