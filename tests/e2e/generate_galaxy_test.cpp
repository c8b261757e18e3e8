// End to end on a real X display (Xvfb), driven with xdotool: generate a spiral galaxy
// from Edit galaxy > Library > Spiral with one field changed, save answering Yes to the
// checksum question, and compare the saved files with what zenorama-galaxy generate
// --correct gives for the seed the program drew from; then set the galaxy size from
// Options > Galaxy size and compare the save with zenorama-galaxy size.
//
// Usage: generate_galaxy_test ZENORAMA ZENORAMA-GALAXY FIRST-PAINT-PROBE SCREENSHOT-DIR

#include "x_session.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kPlanets = 500;
constexpr int kRecord = 6; // XYPLAN.DAT: x, y, Char1, bUnplaced
const char* const kFiles[] = {"PLANET.NM", "XYPLAN.DAT", "RACE.NM", "SHIP.HST"};

class GenerateEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("zenorama-generate-e2e-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        ASSERT_EQ(Tool("new '" + Dir("fresh") + "'"), 0);
        fs::copy(root_ / "fresh", root_ / "program");
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string Dir(const char* name) const { return (root_ / name).string(); }
    int Tool(const std::string& arguments) const {
        return Shell("'" + galaxyTool + "' " + arguments + " >/dev/null");
    }
    // A copy of the fresh galaxy, for the command line to work on.
    std::string FreshCopy(const std::string& name) const {
        fs::remove_all(root_ / name);
        fs::copy(root_ / "fresh", root_ / name);
        return Dir(name.c_str());
    }

    // Saves from the File menu (answering each question with its default button, Yes or
    // OK) and exits; true when the program wrote the files and ended.
    bool SaveAndExit(Program& zenorama, const std::string& window, int questions) {
        const auto written = fs::last_write_time(root_ / "program" / "XYPLAN.DAT");
        MenuKeys(window, 'f', "s");
        for (int i = 0; i < questions; ++i) {
            if (!AnswerMessageBox(kTitle)) {
                return false;
            }
        }
        if (!WaitUntil(
                [&] { return fs::last_write_time(root_ / "program" / "XYPLAN.DAT") != written; })) {
            return false;
        }
        MenuKeys(window, 'f', "x");
        return WaitUntil([&] { return !zenorama.Running(); });
    }

    // Starts the program in the program's folder and waits until its map is painted; the
    // main window's id, or "" when it did not appear.
    static std::string StartAndWait(Program& zenorama) {
        if (Shell("'" + probe + "' --timeout 60 --wait") != 0 || !zenorama.Running() ||
            MainWindows().size() != 1) {
            return {};
        }
        const std::string window = MainWindows().front();
        Settle(window);
        return window;
    }

    fs::path root_;
};

// The planets whose records differ between two XYPLAN.DAT, when every difference is one
// that name placement can make (moving a planet that shared its place by up to 50 each
// way, in each of the two saves); else all 500.
int MovedApart(const Bytes& a, const Bytes& b) {
    int moved = 0;
    for (int k = 0; k < kPlanets; ++k) {
        const size_t at = size_t(k * kRecord);
        if (std::equal(a.begin() + at, a.begin() + at + kRecord, b.begin() + at)) {
            continue;
        }
        const int dx = Word(a, at) - Word(b, at), dy = Word(a, at + 2) - Word(b, at + 2);
        if (std::abs(dx) > 100 || std::abs(dy) > 100 || a[at + 4] != b[at + 4] ||
            a[at + 5] != b[at + 5]) {
            return kPlanets;
        }
        ++moved;
    }
    return moved;
}

TEST_F(GenerateEndToEnd, SpiralFromTheLibraryMenuSavesWhatTheCommandLineGives) {
    Program zenorama(root_ / "program");
    const std::string window = StartAndWait(zenorama);
    ASSERT_FALSE(window.empty()) << "the map did not appear";

    // Edit galaxy, Library (the last item), Spiral (the first of its submenu).
    MenuKeys(window, 'e', "Up Right Return");
    const std::string dialog = FocusedWindowNamed("Generate spiral galaxy");
    ASSERT_FALSE(dialog.empty()) << "no Generate spiral galaxy dialog with the keyboard focus";
    // The tenth field, the random factor, from 150 to 400.
    Xdo("key --delay 80 Tab Tab Tab Tab Tab Tab Tab Tab Tab");
    Xdo("type 400");
    Screenshot(dialog, "spiral-dialog.png");
    const time_t before = std::time(nullptr);
    Xdo("key Return");
    ASSERT_TRUE(WaitUntil([] { return WindowsNamed("Generate spiral galaxy").empty(); }));
    const time_t after = std::time(nullptr);
    ASSERT_TRUE(Settle(window));
    Screenshot(window, "spiral-generated.png");
    ASSERT_TRUE(SaveAndExit(zenorama, window, 2)); // the checksum question, then the save's

    // The program seeded from the time between the two readings.
    const Bytes saved = ReadBytes(root_ / "program" / "XYPLAN.DAT");
    std::vector<unsigned> matching;
    std::string tried; // each seed with the planets it moves, for a failure's message
    for (time_t t = before - 1; t <= after + 1; ++t) {
        const unsigned seed = unsigned(t) & 0xFFFF;
        const std::string copy = FreshCopy("seed-" + std::to_string(seed));
        ASSERT_EQ(Tool("generate '" + copy + "' spiral --random 400 --correct --seed " +
                       std::to_string(seed)),
                  0);
        // The seed that made the program's spiral gives the same galaxy but for what the two
        // saves' separations and the corrections that take them back made of it: small moves,
        // which may touch many planets by a unit. Any other seed gives another spiral.
        const int moved = MovedApart(saved, ReadBytes(fs::path(copy) / "XYPLAN.DAT"));
        tried += " " + std::to_string(seed) + ":" + std::to_string(moved);
        if (moved < kPlanets) {
            matching.push_back(seed);
            EXPECT_EQ(ReadBytes(fs::path(copy) / "PLANET.NM"),
                      ReadBytes(root_ / "program" / "PLANET.NM"));
        }
    }
    ASSERT_EQ(matching.size(), 1u) << "seeds and the planets they move:" << tried;
    for (const char* file : {"RACE.NM", "SHIP.HST"}) {
        EXPECT_EQ(ReadBytes(root_ / "program" / file), ReadBytes(root_ / "fresh" / file)) << file;
    }
}

TEST_F(GenerateEndToEnd, GalaxySizeDialogSavesTheNewRange) {
    Program zenorama(root_ / "program");
    const std::string window = StartAndWait(zenorama);
    ASSERT_FALSE(window.empty()) << "the map did not appear";

    // Options, Galaxy size (the fifth from the end, above Zoom in, Zoom out, Fit whole
    // galaxy and Show ships). The x-from field has the focus.
    MenuKeys(window, 'o', "Up Up Up Up Up Return");
    const std::string dialog = FocusedWindowNamed("Galaxy size");
    ASSERT_FALSE(dialog.empty()) << "no Galaxy size dialog with the keyboard focus";
    Xdo("key ctrl+a");
    Xdo("type 500");
    Xdo("key Tab");
    Xdo("type 6000");
    Xdo("key Tab Tab");
    Xdo("type 5500");
    Screenshot(dialog, "galaxy-size-dialog.png");
    Xdo("key Return");
    ASSERT_TRUE(WaitUntil([] { return WindowsNamed("Galaxy size").empty(); }));
    ASSERT_TRUE(SaveAndExit(zenorama, window, 1)); // dChecksum is 0: the save's question only

    const Bytes saved = ReadBytes(root_ / "program" / "XYPLAN.DAT");
    const uint16_t range[4] = {500, 6000, 1000, 5500}; // x from, x to, y from, y to
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(saved[size_t(2 * i * kRecord + 4)] | saved[size_t((2 * i + 1) * kRecord + 4)]
                                                           << 8,
                  range[i]);
    }
    const std::string copy = FreshCopy("sized");
    ASSERT_EQ(Tool("size '" + copy + "' --x 500,6000 --y 1000,5500"), 0);
    for (const char* file : kFiles) {
        EXPECT_EQ(ReadBytes(root_ / "program" / file), ReadBytes(fs::path(copy) / file)) << file;
    }
}

} // namespace

int main(int argc, char** argv) {
    return E2eMain(argc, argv);
}
