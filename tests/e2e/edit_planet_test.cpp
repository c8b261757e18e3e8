// End to end on a real X display (Xvfb), driven with xdotool: find a planet of a fresh
// galaxy, click on it, drag it with the right button and place it with a left click,
// correct the checksum from the menu, save, and compare the saved files with what the
// moves must give.
//
// Usage: edit_planet_test ZENORAMA ZENORAMA-GALAXY FIRST-PAINT-PROBE SCREENSHOT-DIR
// It starts an X server of its own (Xvfb) and leaves screenshots of the main window after
// the pick, during the drag, and of the find dialog (again if it stays open) in
// SCREENSHOT-DIR.

#include "x_session.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <unistd.h>

namespace {

constexpr const char kDefaultGalaxyName[] = "Standard galaxy created by HOST.EXE.";
constexpr int kPlanets = 500;
constexpr int kRecord = 6; // x, y, Char1, bUnplaced

// The drag: 36 pixels right and 36 up. At 96 pixels per inch a pixel is 15 twips, so at
// zoom 25 that is 540 twips, 21.6 galaxy units: 21 units whatever the rounding of the
// planet's own pixel, which lies within a pixel of its exact place.
constexpr int kDragPixels = 36;
constexpr int kDragUnits = 21;

struct Planet {
    int id;
    uint16_t x, y;
};

// A planet well inside the default range, away from the start of the table (the
// correction moves the first records), with no other planet near it or near where the
// drag puts it, so that a click picks it and the drag moves it alone.
std::optional<Planet> ChoosePlanet(const Bytes& coords) {
    auto near = [&](int skip, int x, int y) {
        for (int k = 0; k < kPlanets; ++k) {
            int dx = Word(coords, k * kRecord) - x;
            int dy = Word(coords, k * kRecord + 2) - y;
            if (k != skip && dx * dx + dy * dy < 15 * 15) {
                return true;
            }
        }
        return false;
    };
    for (int k = 30; k < kPlanets; ++k) {
        uint16_t x = Word(coords, k * kRecord);
        uint16_t y = Word(coords, k * kRecord + 2);
        if (coords[k * kRecord + 5] == 0 && x >= 1600 && x <= 2400 && y >= 1600 && y <= 2400 &&
            !near(k, x, y) && !near(k, x + kDragUnits, y + kDragUnits)) {
            return Planet{k + 1, x, y};
        }
    }
    return std::nullopt;
}

// What XYPLAN.DAT must hold after the moves and the save: planet p moved by kDragUnits
// right and up; dChecksum kDragUnits corrected by moving the first kDragUnits records one
// unit left; the galaxy range and the name shown in the info bar stored in the Char1 bytes.
Bytes ExpectedCoords(Bytes coords, const Planet& p) {
    PutWord(coords, (p.id - 1) * kRecord, static_cast<uint16_t>(p.x + kDragUnits));
    PutWord(coords, (p.id - 1) * kRecord + 2, static_cast<uint16_t>(p.y + kDragUnits));
    for (int k = 0; k < kDragUnits; ++k) {
        PutWord(coords, k * kRecord, static_cast<uint16_t>(Word(coords, k * kRecord) - 1));
    }
    std::string name;
    for (int k = 8; k < 200 && coords[k * kRecord + 4] != 0; ++k) {
        name += static_cast<char>(coords[k * kRecord + 4]);
    }
    if (name.empty()) {
        name = kDefaultGalaxyName;
    }
    const uint16_t range[4] = {1000, 3000, 1000, 3000}; // XFrom, XTo, YFrom, YTo
    for (int i = 0; i < 4; ++i) {
        coords[(2 * i) * kRecord + 4] = static_cast<uint8_t>(range[i] & 0xFF);
        coords[(2 * i + 1) * kRecord + 4] = static_cast<uint8_t>(range[i] >> 8);
    }
    for (size_t i = 0; i <= name.size(); ++i) {
        coords[(8 + i) * kRecord + 4] = i < name.size() ? static_cast<uint8_t>(name[i]) : 0;
    }
    return coords;
}

TEST(EditPlanetEndToEnd, PickDragPlaceCorrectAndSave) {
    fs::path dir = fs::temp_directory_path() / ("zenorama-edit-e2e-" + std::to_string(getpid()));
    fs::remove_all(dir);
    ASSERT_EQ(Shell("'" + galaxyTool + "' new '" + dir.string() + "' >/dev/null"), 0);
    const Bytes coords = ReadBytes(dir / "XYPLAN.DAT");
    const Bytes names = ReadBytes(dir / "PLANET.NM");
    const Bytes races = ReadBytes(dir / "RACE.NM");
    const Bytes ships = ReadBytes(dir / "SHIP.HST");
    ASSERT_EQ(coords.size(), size_t{kPlanets * kRecord});
    // The correction has room to move the first records, and the save's name placement
    // finds no coincident planets to move apart.
    for (int k = 0; k < kPlanets; ++k) {
        ASSERT_GT(Word(coords, k * kRecord), 11) << "planet " << k + 1;
        for (int j = 0; j < k; ++j) {
            ASSERT_FALSE(Word(coords, k * kRecord) == Word(coords, j * kRecord) &&
                         Word(coords, k * kRecord + 2) == Word(coords, j * kRecord + 2))
                << "planets " << j + 1 << " and " << k + 1 << " coincide";
        }
    }
    const std::optional<Planet> p = ChoosePlanet(coords);
    ASSERT_TRUE(p.has_value());

    Program zenorama(dir);
    const std::string window = AwaitMainWindow();
    ASSERT_FALSE(window.empty()) << "the map did not appear";

    // Find the planet by number; the cursor lands on the planet.
    ASSERT_TRUE(FindPlanetByNumber(window, p->id, "find-dialog.png"));
    ASSERT_TRUE(Settle(window));

    // Click on it: the pick centres on it again and the bar shows it.
    Xdo("click 1");
    ASSERT_TRUE(Settle(window));
    Screenshot(window, "info-bar-after-pick.png");
    const Mouse onPlanet = MouseLocation();

    // Hold the right button, move, place with a left click, let go.
    Xdo("mousedown 3");
    for (int step = 0; step < 3; ++step) {
        Xdo("mousemove_relative -- " + std::to_string(kDragPixels / 3) + " " +
            std::to_string(-kDragPixels / 3));
    }
    const Mouse dropped = MouseLocation();
    EXPECT_EQ(dropped.x - onPlanet.x, kDragPixels);
    EXPECT_EQ(onPlanet.y - dropped.y, kDragPixels);
    ASSERT_TRUE(Settle(window));
    Screenshot(window, "info-bar-during-drag.png");
    Xdo("click 1");
    Xdo("mouseup 3");
    ASSERT_TRUE(Settle(window));
    ASSERT_TRUE(WindowsNamed(kTitle).empty()) << "a message box opened when placing";

    // Edit galaxy, Correct checksum; OK.
    Menu(window, 'e', 'c');
    ASSERT_TRUE(AnswerMessageBox("Correct checksum"));
    // File, Save galaxy; dChecksum is 0 now, so only the confirmation comes.
    ASSERT_TRUE(SaveGalaxy(window, dir / "XYPLAN.DAT"));
    // File, Exit.
    Menu(window, 'f', 'x');
    ASSERT_TRUE(WaitUntil([&] { return !zenorama.Running(); }));

    const Bytes saved = ReadBytes(dir / "XYPLAN.DAT");
    const Bytes expected = ExpectedCoords(coords, *p);
    ASSERT_EQ(saved.size(), expected.size());
    for (int k = 0; k < kPlanets; ++k) {
        for (int b = 0; b < kRecord; ++b) {
            EXPECT_EQ(saved[k * kRecord + b], expected[k * kRecord + b])
                << "planet " << k + 1 << " byte " << b;
        }
    }
    EXPECT_EQ(ReadBytes(dir / "PLANET.NM"), names);
    EXPECT_EQ(ReadBytes(dir / "RACE.NM"), races);
    EXPECT_EQ(ReadBytes(dir / "SHIP.HST"), ships);
    fs::remove_all(dir);
}

} // namespace

int main(int argc, char** argv) {
    return E2eMain(argc, argv);
}
