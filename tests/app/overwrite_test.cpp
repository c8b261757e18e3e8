// The program's Save when the files are not what it loaded: another program (the command
// line) changed them in between, or the load found files of other sizes than their fixed
// ones. Either way it asks first, with No as the default, and No writes nothing.
#include "tests/app/main_window_fixture.h"

#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "model/modified.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"
#include "tests/support/child_process.h"

#include <cstring>
#include <filesystem>
#include <string>

namespace {

namespace t = platform::testing;

constexpr const char* kConfirmation =
    "Save the galaxy to PLANET.NM, XYPLAN.DAT, RACE.NM and SHIP.HST?";

// Runs zenorama-galaxy to its end; its exit code, -1 when it did not end by itself.
int RunTool(const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {ZENORAMA_GALAXY};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::string out, err;
    return RunChild(command, out, err, 30000);
}

class OverwriteTest : public MainWindowTest {
  protected:
    void Save(std::initializer_list<int16_t> answers) {
        t::ClearRecords();
        for (int16_t answer : answers) {
            t::QueueMessageBoxAnswer(answer);
        }
        SendMessage(hwnd_, WM_COMMAND, IDM_SAVE, 0);
        t::ProcessMessages();
    }
    std::string Changed() const {
        return "The galaxy files in " + std::filesystem::current_path().string() +
               " were changed by another program since they were loaded. Overwrite them with "
               "this galaxy?";
    }
};

// Loaded, then renamed by the command line, then saved with no edit in the program.
TEST_F(OverwriteTest, TheCommandLinesChangeIsKeptUnlessTheUserOverwritesIt) {
    WriteTestGalaxy(dir_);
    ASSERT_TRUE(OpenMainWindow());
    ASSERT_EQ(RunTool({"races", dir_.string(), "--set", "1,long,Wardens of Quillmere"}), 0);
    const Bytes theirs = ReadFile("RACE.NM");
    const PLANET planet = TablePlanet(0);

    Save({IDOK, IDNO});
    ASSERT_EQ(t::MessageBoxes().size(), 2u);
    EXPECT_EQ(t::MessageBoxes()[0].text, kConfirmation);
    EXPECT_EQ(t::MessageBoxes()[1].text, Changed());
    EXPECT_EQ(t::MessageBoxes()[1].flags, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
    EXPECT_EQ(ReadFile("RACE.NM"), theirs);
    const PLANET after = TablePlanet(0);
    EXPECT_EQ(std::memcmp(&after, &planet, sizeof planet), 0);
    EXPECT_FALSE(bGalaxyModified);

    Save({IDOK, IDYES});
    ASSERT_EQ(t::MessageBoxes().size(), 2u);
    EXPECT_NE(ReadFile("RACE.NM"), theirs);
    // What the program wrote is what it has loaded now: the next save asks nothing more.
    Save({IDOK});
    EXPECT_EQ(t::MessageBoxes().size(), 1u);
}

// A coincident pair makes the save move planets and correct dChecksum before it writes:
// No to overwriting puts all that back.
TEST_F(OverwriteTest, NoToOverwritingLeavesTheGalaxyInTheProgramAsItWas) {
    GalaxyBuilder galaxy = TestGalaxy();
    galaxy.Planet(2, "Twin", TestPlanetX(0), TestPlanetY(0));
    ASSERT_TRUE(galaxy.WriteFiles(dir_));
    ASSERT_TRUE(OpenMainWindow());
    bGalaxyModified = false;
    std::vector<PLANET> before;
    for (int k = 0; k < NUM_PLANETS; ++k) {
        before.push_back(TablePlanet(k));
    }
    const int32_t dx = BarInfo.dx;
    ASSERT_EQ(RunTool({"size", dir_.string(), "--x", "900,3100"}), 0);
    const Bytes theirs = ReadFile("XYPLAN.DAT");

    Save({IDYES, IDOK, IDNO});
    EXPECT_EQ(t::MessageBoxes().back().text, Changed());
    EXPECT_EQ(ReadFile("XYPLAN.DAT"), theirs);
    for (int k = 0; k < NUM_PLANETS; ++k) {
        const PLANET after = TablePlanet(k);
        EXPECT_EQ(std::memcmp(&after, &before[size_t(k)], sizeof(PLANET)), 0) << "planet " << k + 1;
    }
    EXPECT_EQ(BarInfo.dx, dx);
    EXPECT_FALSE(bGalaxyModified);
}

struct SizeCase {
    const char* file;
    uintmax_t size;
    const char* line;
};

TEST_F(OverwriteTest, FilesOfOtherSizesAreToldAtTheLoadAndAskedAboutBeforeTheFirstSave) {
    const SizeCase cases[] = {
        {"PLANET.NM", 9000, "PLANET.NM has 9000 bytes instead of 10000."},
        {"SHIP.HST", 60000, "SHIP.HST has 60000 bytes instead of 53502."},
        {"RACE.NM", 0, "RACE.NM has 0 bytes instead of 682."},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.file);
        if (hwnd_ != 0) {
            DestroyWindow(hwnd_);
            hwnd_ = 0;
            t::ProcessMessages();
        }
        WriteTestGalaxy(dir_);
        std::filesystem::resize_file(dir_ / c.file, c.size);
        t::ClearRecords();
        t::QueueMessageBoxAnswer(IDOK);
        ASSERT_TRUE(OpenMainWindow());
        ASSERT_EQ(t::MessageBoxes().size(), 1u);
        EXPECT_EQ(t::MessageBoxes()[0].text,
                  std::string(c.line) + "\nThe galaxy was read from what the files hold.");

        Save({IDNO});
        ASSERT_EQ(t::MessageBoxes().size(), 1u);
        EXPECT_EQ(t::MessageBoxes()[0].text,
                  std::string(c.line) +
                      "\nSaving writes each file at its fixed size: bytes beyond it are dropped, "
                      "missing ones written as zeros.\nSave the galaxy anyway?");
        EXPECT_EQ(t::MessageBoxes()[0].flags, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
        EXPECT_EQ(std::filesystem::file_size(dir_ / c.file), c.size);

        Save({IDYES, IDOK});
        ASSERT_EQ(t::MessageBoxes().size(), 2u);
        EXPECT_EQ(t::MessageBoxes()[1].text, kConfirmation);
        EXPECT_NE(std::filesystem::file_size(dir_ / c.file), c.size);
        Save({IDOK});
        EXPECT_EQ(t::MessageBoxes().size(), 1u); // saved at the fixed sizes: no more question
    }
}

} // namespace
