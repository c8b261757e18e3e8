// End to end on a real X display (Xvfb), driven with xdotool: in a fresh sample galaxy,
// open Ships > View ships, step to the second ship, change its name and fuel, add a ship,
// remove another, Done; rename one race in Options > Race names; save, and compare
// SHIP.HST and RACE.NM byte for byte with what those edits must give.
//
// Then one click on the ship dialog's scroll arrow while Fuel cannot be read brings one
// message box, and once it is answered the dialog scrolls again.
//
// Usage: ships_races_test ZENORAMA ZENORAMA-GALAXY FIRST-PAINT-PROBE SCREENSHOT-DIR
// It leaves screenshots of the dialogs in SCREENSHOT-DIR.

#include "x_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr size_t kHeader = 2; // SHIP.HST
constexpr size_t kShip = 107; // one slot
constexpr size_t kName = 45;  // sName, 20 bytes
constexpr size_t kFuel = 65;  // wFuel
constexpr int kSlots = 500;

// The ship dialog is 229 x 182 dialog units, the race dialog 275 x 174.

// The scroll bar's right arrow, at the bar's right end (0,168; 226 x 14).
void StepRight(const DialogFrame& ships) {
    const Size size = WindowSize(ships.window);
    const int px = 226 * size.width / ships.unitsWide - 5;
    const int py = 175 * size.height / ships.unitsHigh;
    Xdo("mousemove --window " + ships.window + " " + std::to_string(px) + " " + std::to_string(py) +
        " click 1");
    EXPECT_TRUE(Settle(ships.window));
}

// Ships, View ships, once the map is up: the dialog, with no window when it did not come.
DialogFrame OpenShips(std::string& window) {
    window = AwaitMainWindow();
    if (window.empty()) {
        return {"", 229, 182};
    }
    Menu(window, 's', 'v');
    DialogFrame ships{FocusedWindowNamed("Star Ships"), 229, 182};
    if (!ships.window.empty()) {
        Settle(ships.window);
    }
    return ships;
}

// Whether the condition holds the whole time, looked at every 50 ms: what must not
// happen (a held arrow repeats after half a second) is given its time to happen.
bool HoldsFor(const auto& condition, int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        if (!condition()) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

struct Slots {
    std::vector<Bytes> slot;
    explicit Slots(const Bytes& file) {
        for (int k = 0; k < kSlots; ++k) {
            auto at = file.begin() + long(kHeader + k * kShip);
            slot.emplace_back(at, at + long(kShip));
        }
    }
    uint16_t Race(int k) const { return Word(slot[k], 2); }
    void Rename(int k, std::string name) {
        name.resize(20, ' ');
        std::copy(name.begin(), name.end(), slot[k].begin() + long(kName));
    }
    Bytes File(const Bytes& header) const {
        Bytes file(header.begin(), header.begin() + long(kHeader));
        for (const Bytes& s : slot) {
            file.insert(file.end(), s.begin(), s.end());
        }
        return file;
    }
};

TEST(ShipsAndRacesEndToEnd, EditAddRemoveShipsRenameARaceAndSave) {
    const fs::path dir = NewGalaxy("zenorama-ships-e2e");
    const Bytes ships = ReadBytes(dir / "SHIP.HST");
    const Bytes races = ReadBytes(dir / "RACE.NM");
    const Bytes names = ReadBytes(dir / "PLANET.NM");
    ASSERT_EQ(ships.size(), kHeader + kSlots * kShip);
    ASSERT_EQ(races.size(), 682u);

    // What the edits must give, from the file before: the ships fill the first slots.
    Slots expected(ships);
    int count = 0;
    uint16_t newId = 0;
    while (expected.Race(count) != 0) {
        newId = std::max<uint16_t>(newId, uint16_t(Word(expected.slot[count], 0) + 1));
        ++count;
    }
    ASSERT_GE(count, 5);
    // Ship 2: a new name and fuel, saved by the step to ship 3.
    expected.Rename(1, "Renamed Hauler");
    PutWord(expected.slot[1], kFuel, 777);
    // Add ship on ship 3: a copy of it as ship 3, "No name 1" with the next id; ships 3 to
    // the last move up by one, the last into the empty slot after the list.
    for (int k = count; k > 2; --k) {
        expected.slot[k] = expected.slot[k - 1];
    }
    expected.Rename(2, "No name 1");
    PutWord(expected.slot[2], 0, newId);
    // Remove ship on ship 4 (the former ship 3): the ships after it move down by one, the
    // freed last slot takes the empty slot after the list.
    for (int k = 3; k <= count; ++k) {
        expected.slot[k] = expected.slot[k + 1];
    }
    Bytes expectedRaces = races;
    const std::string plural = "Ombrines            ";
    std::copy(plural.begin(), plural.end(), expectedRaces.begin() + 330 + 20);

    Program zenorama(dir);
    std::string window;
    const DialogFrame shipDialog = OpenShips(window);
    ASSERT_FALSE(shipDialog.window.empty()) << "no Star Ships dialog with the keyboard focus";
    ASSERT_TRUE(Settle(shipDialog.window));
    Screenshot(shipDialog.window, "ship-dialog.png");
    StepRight(shipDialog);
    TypeInto(shipDialog, 100, 12, "Renamed Hauler");
    TypeInto(shipDialog, 72, 72, "777");
    StepRight(shipDialog);
    ClickAt(shipDialog, 200, 14); // Add ship
    StepRight(shipDialog);
    ClickAt(shipDialog, 200, 28); // Remove ship
    Screenshot(shipDialog.window, "ship-dialog-edited.png");
    ClickAt(shipDialog, 200, 42); // Done
    ASSERT_TRUE(WaitUntil([] { return WindowsNamed("Star Ships").empty(); }))
        << "Done did not close the dialog";

    Menu(window, 'o', 'r');
    const DialogFrame raceDialog{FocusedWindowNamed("Edit race names"), 275, 174};
    ASSERT_FALSE(raceDialog.window.empty()) << "no Edit race names dialog with the keyboard focus";
    ASSERT_TRUE(Settle(raceDialog.window));
    TypeInto(raceDialog, 180, 35, "Ombrines"); // race 2's plural name
    Screenshot(raceDialog.window, "race-dialog.png");
    Xdo("key Return");
    ASSERT_TRUE(WaitUntil([] { return WindowsNamed("Edit race names").empty(); }));

    const auto written = fs::last_write_time(dir / "SHIP.HST");
    Menu(window, 'f', 's');
    ASSERT_TRUE(AnswerMessageBox(kTitle));
    ASSERT_TRUE(WaitUntil([&] { return fs::last_write_time(dir / "SHIP.HST") != written; }));
    Menu(window, 'f', 'x');
    WaitUntil([&] { return !zenorama.Running(); }, 5);

    const Bytes saved = ReadBytes(dir / "SHIP.HST");
    const Bytes wanted = expected.File(ships);
    ASSERT_EQ(saved.size(), wanted.size());
    for (int k = 0; k < kSlots; ++k) {
        for (size_t b = 0; b < kShip; ++b) {
            EXPECT_EQ(saved[kHeader + k * kShip + b], wanted[kHeader + k * kShip + b])
                << "slot " << k << " byte " << b;
        }
    }
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + kHeader),
              Bytes(ships.begin(), ships.begin() + kHeader));
    EXPECT_EQ(ReadBytes(dir / "RACE.NM"), expectedRaces);
    EXPECT_EQ(ReadBytes(dir / "PLANET.NM"), names);
    fs::remove_all(dir);
}

// The box that refuses to scroll opens from the click itself; while it is up, the arrow
// still held under it must not repeat (which would open the box again and again).
TEST(ShipsAndRacesEndToEnd, OneClickOnTheArrowWithAnInvalidFuelGivesOneBox) {
    const fs::path dir = NewGalaxy("zenorama-ships-box-e2e");
    Program zenorama(dir);
    std::string window;
    const DialogFrame shipDialog = OpenShips(window);
    ASSERT_FALSE(shipDialog.window.empty()) << "no Star Ships dialog with the keyboard focus";
    TypeInto(shipDialog, 72, 72, "12a");
    StepRight(shipDialog);
    ASSERT_TRUE(WaitUntil([] { return !WindowsNamed("Zenorama").empty(); }))
        << "no box for the fuel that cannot be read";
    EXPECT_TRUE(HoldsFor([] { return WindowsNamed("Zenorama").size() == 1u; }, 1500))
        << "the arrow repeated under the box";
    Screenshot(WindowsNamed("Zenorama").front(), "ship-dialog-refused.png");
    ASSERT_TRUE(AnswerMessageBox("Zenorama"));
    EXPECT_TRUE(HoldsFor([] { return WindowsNamed("Zenorama").empty(); }, 1500))
        << "the box came back";

    TypeInto(shipDialog, 72, 72, "12");
    StepRight(shipDialog);
    EXPECT_TRUE(HoldsFor([] { return WindowsNamed("Zenorama").empty(); }, 500));
    Screenshot(shipDialog.window, "ship-dialog-after-refusal.png");
    ClickAt(shipDialog, 200, 42); // Done
    EXPECT_TRUE(WaitUntil([] { return WindowsNamed("Star Ships").empty(); }))
        << "Done did not close the dialog";
    fs::remove_all(dir);
}

} // namespace

int main(int argc, char** argv) {
    return E2eMain(argc, argv);
}
