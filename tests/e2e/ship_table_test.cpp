// End to end on a real X display (Xvfb), driven with xdotool: in a sample galaxy with four
// more ships, open Ships > Ship table, sort it by owner with a click on the header,
// double-click the first row, change that ship's fuel in the editor that opens, save, and
// find the change in the slot of the ship whose owner sorts first.
//
// Usage: ship_table_test ZENORAMA ZENORAMA-GALAXY FIRST-PAINT-PROBE SCREENSHOT-DIR
// It leaves ship-table.png (the table sorted by owner) in SCREENSHOT-DIR.

#include "x_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

constexpr size_t kHeader = 2; // SHIP.HST
constexpr size_t kShip = 107; // one slot
constexpr size_t kRace = 2, kX = 13, kY = 15, kName = 45, kFuel = 65;

// The table is 510 x 230 dialog units; its list starts 21 units down, its header one row
// high, the owner's column 88 to 132 units across.
constexpr int kWide = 510, kHigh = 230;
constexpr double kHeaderY = 26, kFirstRowY = 37, kOwnerX = 110;

struct NewShip {
    uint16_t id, race, x, y, fuel;
    const char* name;
};

// Four more ships, after the sample's six (ids 1 to 6 in slots 1 to 6): race 9's short
// name, "Brenwick", sorts before every other owner's.
constexpr NewShip kNewShips[] = {
    {7, 9, 1820, 2410, 310, "Hollow Comet"},
    {8, 4, 2230, 1190, 45, "Quill Drifter"},
    {9, 7, 1405, 2790, 999, "Amber Wake"},
    {10, 10, 2660, 2050, 120, "Pale Lantern"},
};
constexpr int kBrenwickSlot = 6;

void AddShips(Bytes& file) {
    for (size_t k = 0; k < std::size(kNewShips); ++k) {
        const NewShip& ship = kNewShips[k];
        const size_t at = kHeader + (6 + k) * kShip;
        ASSERT_EQ(Word(file, at + kRace), 0) << "slot " << 6 + k << " is not empty";
        // A copy of the first ship, with a record of its own.
        std::copy(file.begin() + long(kHeader), file.begin() + long(kHeader + kShip),
                  file.begin() + long(at));
        PutWord(file, at, ship.id);
        PutWord(file, at + kRace, ship.race);
        PutWord(file, at + kX, ship.x);
        PutWord(file, at + kY, ship.y);
        PutWord(file, at + kFuel, ship.fuel);
        std::string name = ship.name;
        name.resize(20, ' ');
        std::copy(name.begin(), name.end(), file.begin() + long(at + kName));
    }
}

TEST(ShipTableEndToEnd, SortByOwnerThenADoubleClickEditsTheShipOfTheFirstRow) {
    fs::path dir = fs::temp_directory_path() / ("zenorama-table-e2e-" + std::to_string(getpid()));
    fs::remove_all(dir);
    ASSERT_EQ(Shell("'" + galaxyTool + "' new '" + dir.string() + "' >/dev/null"), 0);
    Bytes ships = ReadBytes(dir / "SHIP.HST");
    ASSERT_EQ(ships.size(), kHeader + 500 * kShip);
    AddShips(ships);
    std::ofstream(dir / "SHIP.HST", std::ios::binary)
        .write(reinterpret_cast<const char*>(ships.data()), std::streamsize(ships.size()));

    Program zenorama(dir);
    const std::string window = AwaitMainWindow();
    ASSERT_FALSE(window.empty()) << "the map did not appear";

    Menu(window, 's', 't');
    const DialogFrame table{FocusedWindowNamed("Ship table"), kWide, kHigh};
    ASSERT_FALSE(table.window.empty()) << "no Ship table with the keyboard focus";
    ASSERT_TRUE(Settle(table.window));
    ClickAt(table, kOwnerX, kHeaderY);
    ASSERT_TRUE(Settle(table.window));
    Screenshot(table.window, "ship-table.png");

    ClickAt(table, 60, kFirstRowY, 2);
    const DialogFrame editor{FocusedWindowNamed("Star Ships"), 229, 182};
    ASSERT_FALSE(editor.window.empty()) << "the double click opened no ship editor";
    ASSERT_TRUE(Settle(editor.window));
    TypeInto(editor, 72, 72, "4321"); // fuel
    ClickAt(editor, 200, 42);         // Done
    ASSERT_TRUE(WaitUntil([] { return WindowsNamed("Star Ships").empty(); }));
    ASSERT_TRUE(SaveGalaxy(window, dir / "SHIP.HST"));
    Menu(window, 'f', 'x');
    WaitUntil([&] { return !zenorama.Running(); }, 5);

    Bytes expected = ships;
    PutWord(expected, kHeader + kBrenwickSlot * kShip + kFuel, 4321);
    const Bytes saved = ReadBytes(dir / "SHIP.HST");
    ASSERT_EQ(saved.size(), expected.size());
    for (size_t slot = 0; slot < 12; ++slot) {
        for (size_t b = 0; b < kShip; ++b) {
            EXPECT_EQ(saved[kHeader + slot * kShip + b], expected[kHeader + slot * kShip + b])
                << "slot " << slot << " byte " << b;
        }
    }
    EXPECT_EQ(saved, expected);
    fs::remove_all(dir);
}

} // namespace

int main(int argc, char** argv) {
    return E2eMain(argc, argv);
}
