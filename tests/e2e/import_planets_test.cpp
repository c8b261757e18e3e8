// End to end on a real X display (Xvfb): export the planets of a fresh galaxy, change
// three rows with a script (one planet moved, one renamed, one removed), import them
// with the checksum correction, open the result in the program, and find the moved
// planet where its row put it: a click at that place, reckoned from a planet found by
// number, picks it, Remove planet removes it, and the saved files show that it was that
// planet and no other.
//
// Usage: import_planets_test ZENORAMA ZENORAMA-GALAXY FIRST-PAINT-PROBE SCREENSHOT-DIR
// It leaves screenshots of the main window before and after the click in SCREENSHOT-DIR.

#include "x_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

constexpr int kPlanets = 500;
constexpr int kRecord = 6; // XYPLAN.DAT: x, y, Char1, bUnplaced

// Where the moved planet goes, from a reference planet: 60 units right and 36 up. At the
// start zoom of 25 twips a unit and 15 twips a pixel that is 100 and 60 pixels.
constexpr int kRightUnits = 60, kUpUnits = 36;
constexpr int kRightPixels = 100, kUpPixels = 60;
constexpr char kNewName[] = "Renamed Vessel";

struct Spot {
    int id;
    int x, y;
};

Spot At(const Bytes& coords, int id) {
    return {id, Word(coords, size_t(id - 1) * kRecord), Word(coords, size_t(id - 1) * kRecord + 2)};
}

// Whether a planet other than skip lies within reach units of (x, y).
bool Crowded(const Bytes& coords, int x, int y, int reach, int skip) {
    for (int id = 1; id <= kPlanets; ++id) {
        const Spot s = At(coords, id);
        if (id != skip && (s.x - x) * (s.x - x) + (s.y - y) * (s.y - y) < reach * reach) {
            return true;
        }
    }
    return false;
}

struct Plan {
    Spot reference; // found by number in the program
    Spot moved;     // its row puts it at target
    Spot target;
    int renamed, removed;
};

// A reference planet well inside the range with room around the target beside it, and a
// planet to move there from less than 300 units away in x, numbered above 400 so that
// the correction of its x sum change (under 300 records moved by one) leaves it alone.
std::optional<Plan> Choose(const Bytes& coords) {
    for (int r = 200; r <= 400; ++r) {
        const Spot ref = At(coords, r);
        const Spot target{0, ref.x + kRightUnits, ref.y + kUpUnits};
        if (ref.x < 1500 || ref.x > 2400 || ref.y < 1500 || ref.y > 2400 ||
            Crowded(coords, ref.x, ref.y, 15, r) || Crowded(coords, target.x, target.y, 20, 0)) {
            continue;
        }
        for (int m = 401; m <= kPlanets - 2; ++m) {
            const Spot moved = At(coords, m);
            if (std::abs(moved.x - target.x) < 300) {
                return Plan{ref, moved, target, m == 480 ? 481 : 480, m == 490 ? 491 : 490};
            }
        }
    }
    return std::nullopt;
}

TEST(ImportEndToEnd, RowsChangedByAScriptShowInTheProgram) {
    const fs::path work =
        fs::temp_directory_path() / ("zenorama-import-e2e-" + std::to_string(getpid()));
    const fs::path dir = work / "galaxy";
    fs::remove_all(work);
    fs::create_directories(work);
    const std::string tool = "'" + galaxyTool + "' ";
    ASSERT_EQ(Shell(tool + "new '" + dir.string() + "' >/dev/null"), 0);
    ASSERT_EQ(
        Shell(tool + "export '" + dir.string() + "' '" + (work / "planets.csv").string() + "'"), 0);
    const std::optional<Plan> plan = Choose(ReadBytes(dir / "XYPLAN.DAT"));
    ASSERT_TRUE(plan.has_value());

    // The script: three rows changed, every other row passed on as it was.
    const std::string script =
        "awk -F, -v OFS=, -v m=" + std::to_string(plan->moved.id) +
        " -v x=" + std::to_string(plan->target.x) + " -v y=" + std::to_string(plan->target.y) +
        " -v n=" + std::to_string(plan->renamed) + " -v d=" + std::to_string(plan->removed) +
        " -v name='" + kNewName +
        "' 'BEGIN { RS = \"\\r\\n\"; ORS = \"\\r\\n\" } $1 == m { $3 = x; $4 = y } "
        "$1 == n { $2 = name } $1 == d { $5 = 0 } { print }' '" +
        (work / "planets.csv").string() + "' > '" + (work / "edited.csv").string() + "'";
    ASSERT_EQ(Shell(script), 0);
    const std::string report = Capture(tool + "import --correct '" + dir.string() + "' '" +
                                       (work / "edited.csv").string() + "'");
    for (const char* line : {": moved from ", ": renamed ", ": removed\n", "Checksum correction: ",
                             "x sum as saved: +0\n", "Saved the galaxy in "}) {
        EXPECT_NE(report.find(line), std::string::npos) << line << "\nin\n" << report;
    }
    const Bytes imported = ReadBytes(dir / "XYPLAN.DAT");
    const Spot moved = At(imported, plan->moved.id);
    ASSERT_EQ(moved.x, plan->target.x);
    ASSERT_EQ(moved.y, plan->target.y);
    ASSERT_NE(imported[size_t(plan->removed - 1) * kRecord + 5], 0);
    const Spot reference = At(imported, plan->reference.id); // the correction may move it
    const Bytes names = ReadBytes(dir / "PLANET.NM");

    Program zenorama(dir);
    const std::string window = AwaitMainWindow();
    ASSERT_FALSE(window.empty()) << "the map did not appear";

    // Find the reference planet by number; the cursor lands on it.
    ASSERT_TRUE(FindPlanetByNumber(window, reference.id));
    ASSERT_TRUE(Settle(window));

    // Where the row put the moved planet, reckoned from the reference; a click there
    // picks the nearest planet.
    const int right = (moved.x - reference.x) * kRightPixels / kRightUnits;
    const int up = (moved.y - reference.y) * kUpPixels / kUpUnits;
    Xdo("mousemove_relative -- " + std::to_string(right) + " " + std::to_string(-up));
    Screenshot(window, "at-the-rows-place.png");
    Xdo("click 1");
    ASSERT_TRUE(Settle(window));
    Screenshot(window, "picked.png");

    // Edit galaxy, Remove planet; File, Save galaxy (dChecksum is 0: only the
    // confirmation comes); File, Exit.
    Menu(window, 'e', 'r');
    ASSERT_TRUE(Settle(window));
    ASSERT_TRUE(SaveGalaxy(window, dir / "XYPLAN.DAT"));
    Menu(window, 'f', 'x');
    ASSERT_TRUE(WaitUntil([&] { return !zenorama.Running(); }));

    // The planet removed in the window is the moved one, and nothing else changed.
    Bytes expected = imported;
    expected[size_t(plan->moved.id - 1) * kRecord + 5] = 1;
    const Bytes saved = ReadBytes(dir / "XYPLAN.DAT");
    ASSERT_EQ(saved.size(), expected.size());
    for (int k = 0; k < kPlanets; ++k) {
        for (int b = 0; b < kRecord; ++b) {
            EXPECT_EQ(saved[size_t(k * kRecord + b)], expected[size_t(k * kRecord + b)])
                << "planet " << k + 1 << " byte " << b;
        }
    }
    EXPECT_EQ(ReadBytes(dir / "PLANET.NM"), names);
    const std::string renamed(names.begin() + (plan->renamed - 1) * 20,
                              names.begin() + (plan->renamed - 1) * 20 + 20);
    EXPECT_EQ(renamed, std::string(kNewName) + std::string(20 - sizeof kNewName + 1, ' '));
    fs::remove_all(work);
}

} // namespace

int main(int argc, char** argv) {
    return E2eMain(argc, argv);
}
