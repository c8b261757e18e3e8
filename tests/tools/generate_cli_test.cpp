// zenorama-galaxy generate and size as a user runs them: the galaxy they save, what they
// print, and the inputs they refuse with the dialogs' messages.
#include "generators/rectangle.h"
#include "generators/spiral.h"
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "new_galaxy_fixture.h"
#include "platform/winbase.h"
#include "run_galaxy.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using PLANETS = std::array<PLANET, NUM_PLANETS>;

// Runs the tool on the galaxy that the base fixture makes anew for each test, and judges it by
// exit code, printed text and the files left behind. Positions are checked by calling the
// generators here on planets loaded before the run and comparing them with those loaded after it.
// Refusals are checked by taking the bytes of the files first and comparing them afterwards. Load
// goes through the fixture's hPlanets table and sets the wGalaxy* range as it reads, so each call
// replaces what the one before left there.
class GenerateCli : public NewGalaxyTest {
  protected:
    // The galaxy as the files now hold it; the range goes to wGalaxy*.
    PLANETS Load() const {
        // A failed read is reported but doesn't stop the test, as an ASSERT can't be used in a
        // function that returns a value.
        EXPECT_EQ(ReadPlanetsIn(temp_.path().toUtf8().constData(), hPlanets), 0);
        PLANETS planets;
        auto* pTable = static_cast<PLANET*>(GlobalLock(hPlanets));
        // Copied out so that the result outlives the next Load, which reads into the same global
        // table; the tests hold a galaxy from before a run beside one from after it.
        std::copy(pTable, pTable + NUM_PLANETS, planets.begin());
        GlobalUnlock(hPlanets);
        return planets;
    }
};

int64_t SumOfX(const PLANETS& planets) {
    // 64 bits wide, so that adding up the coordinates of all planets can't overflow.
    int64_t sum = 0;
    for (const PLANET& p : planets) {
        sum += p.xCoord;
    }
    return sum;
}

// Planets that share a position with another: name placement moves them apart on saving.
std::vector<bool> Coincident(const PLANETS& planets) {
    std::vector<bool> shared(NUM_PLANETS, false);
    for (int a = 0; a < NUM_PLANETS; ++a) {
        for (int b = a + 1; b < NUM_PLANETS; ++b) {
            if (planets[a].xCoord == planets[b].xCoord && planets[a].yCoord == planets[b].yCoord) {
                // Both of the pair are marked, so no test depends on which one the tool moves.
                // With planets 3 and 7 on one point, neither is compared; with a third there too,
                // all three are skipped.
                shared[a] = shared[b] = true;
            }
        }
    }
    return shared;
}

// Every planet of saved where expected has it, but for those that name placement moved.
void ExpectPositions(const PLANETS& saved, const PLANETS& expected) {
    // Taken from the expected positions, not the saved ones: once placement has moved planets
    // apart, the saved galaxy no longer shows which of them shared a point.
    const std::vector<bool> moved = Coincident(expected);
    for (int k = 0; k < NUM_PLANETS; ++k) {
        if (!moved[k]) {
            EXPECT_EQ(saved[k].xCoord, expected[k].xCoord) << "planet " << k + 1;
            EXPECT_EQ(saved[k].yCoord, expected[k].yCoord) << "planet " << k + 1;
        }
    }
}

} // namespace

TEST_F(GenerateCli, SavesThePositionsTheGeneratorComputesAndPrintsTheChangeOfX) {
    // Loaded before the tool runs, since generate overwrites the files that this galaxy comes
    // from.
    PLANETS expected = Load();
    // A second copy, because the generator writes its positions into expected; names, flags and
    // spare bytes are compared with this untouched one.
    const PLANETS before = expected;
    // The run below gives no rectangle options, so these four values must agree with the tool's
    // own defaults. The return value is the change that the tool has to print.
    const int32_t change = GenerateRectangle({2000, 2000, 2000, 2000}, 1, expected.data());

    const ProcessResult run = Galaxy({"generate", Dir(), "rect", "--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The full stop belongs to the match: without it, "seed 1" would also be found in "seed 12".
    EXPECT_NE(run.out.find("seed 1."), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("dChecksum " + std::to_string(change) + " (the change of the x sum)\n"),
              std::string::npos)
        << run.out;
    // The run didn't ask for a correction, so the output has to mention the option that makes one.
    EXPECT_NE(run.out.find("--correct"), std::string::npos) << run.out;

    const PLANETS saved = Load();
    // Fixed numbers for seed 1. The comparison below uses the same generator as the tool, so a
    // change in its arithmetic would shift both sides alike and only these two lines would notice.
    EXPECT_EQ(saved[0].xCoord, 2586);
    EXPECT_EQ(saved[0].yCoord, 2442);
    ExpectPositions(saved, expected);
    for (int k = 0; k < NUM_PLANETS; ++k) {
        EXPECT_STREQ(saved[k].szPlanetName, before[k].szPlanetName);
        EXPECT_EQ(saved[k].bUnplaced, before[k].bUnplaced);
    }
    // The galaxy's range and name travel in the spare bytes as they were.
    for (int k = 0; k < NUM_PLANETS; ++k) {
        EXPECT_EQ(saved[k].Char1, before[k].Char1) << "planet " << k + 1;
    }
}

TEST_F(GenerateCli, CorrectKeepsTheSumOfX) {
    // Summed before the run, which replaces the positions in the files.
    const int64_t before = SumOfX(Load());
    const ProcessResult run = Galaxy({"generate", Dir(), "spiral", "--seed", "77", "--correct",
                                      "--center", "2000,2000", "--angle", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Checksum corrected"), std::string::npos) << run.out;
    // Holds even where placement moved planets on saving, as the sum is taken from the files and
    // not from the generator's result.
    EXPECT_EQ(SumOfX(Load()), before);
}

TEST_F(GenerateCli, OptionsReachTheirFields) {
    PLANETS expected = Load();
    // In order: angle, rotation, rotations, centre x and y, start, end, dx, dy, random. The ten
    // values all differ, so an option that lands in another's field gives the generator different
    // inputs.
    const SPIRAL_INPUTS inputs = {12, 345, 3, 1500, 2500, 400, 1200, 9, 5, 7};
    GenerateSpiral(inputs, 4321, expected.data());
    const ProcessResult run =
        Galaxy({"generate",  Dir(),        "spiral", "--seed",      "4321", "--angle",
                "12",        "--rotation", "345",    "--rotations", "3",    "--center",
                "1500,2500", "--start",    "400",    "--end",       "1200", "--dx",
                "9",         "--dy",       "5",      "--random",    "7"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectPositions(Load(), expected);
}

// Refused inputs: the first refusal in the dialog's order, its message on stderr, exit 2,
// and the files untouched. The sample galaxy's range is 1000..3000 both ways.
TEST_F(GenerateCli, RefusesWhatTheDialogsRefuse) {
    // Many values sit just past a limit: 999 and 3001 around the range 1000..3000, 99 under the
    // least width of 100. 65536 would turn into 0, a plausible angle, if it were cut to 16 bits
    // before the check. Width and height of 99 are each refused alone, so giving both shows that
    // width is checked first.
    const struct {
        QStringList arguments;
        std::string message;
    } cases[] = {
        {{"spiral", "--angle", ""}, "Invalid angle"},
        {{"spiral", "--angle", "-"}, "Invalid angle"},
        {{"spiral", "--angle", "12a"}, "Invalid angle"},
        {{"spiral", "--angle", "65536"}, "Invalid angle"},
        {{"spiral", "--angle", "361"}, "Invalid angle"},
        {{"spiral", "--rotation", "361"}, "Invalid rotation angle"},
        {{"spiral", "--rotations", "32768"}, "Invalid number of rotations"},
        {{"spiral", "--angle", "400", "--random", "0"}, "Invalid angle"},
        {{"spiral", "--center", "999,2000"}, "Invalid x-coordinate"},
        {{"spiral", "--center", "3001,2000"}, "Invalid x-coordinate"},
        {{"spiral", "--center", "2000,999"}, "Invalid y-coordinate"},
        {{"spiral", "--center", "2000,3001"}, "Invalid y-coordinate"},
        {{"spiral", "--start", "9"}, "Invalid starting radius"},
        {{"spiral", "--end", "3001"}, "Invalid ending radius"},
        {{"spiral", "--dx", "0"}, "Invalid dx"},
        {{"spiral", "--dy", "101"}, "Invalid dy"},
        {{"spiral", "--random", "1001"}, "Invalid random factor"},
        {{"ellipse", "--ellipses", "0"}, "Invalid number of ellipses"},
        {{"ellipse", "--rotation", "32768"}, "Invalid rotation angle"},
        {{"ellipse", "--start", "3001"}, "Invalid starting radius"},
        {{"rect", "--width", "99"}, "Invalid width\nThe width must be >=100"},
        {{"rect", "--width", "32768"}, "Invalid width\nThe width must be >=100"},
        {{"rect", "--width", "99", "--height", "99"}, "Invalid width\nThe width must be >=100"},
        {{"rect", "--height", "99"}, "Invalid height\nThe height must be >=100"},
    };
    // One snapshot serves all cases, since none of them may write.
    const std::vector<std::string> files = Files();
    for (const auto& c : cases) {
        const ProcessResult run = Galaxy(QStringList{"generate", Dir()} + c.arguments);
        const std::string expected = "zenorama-galaxy: " + c.message + "\n";
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(' ').toStdString();
        // Only the start of stderr is compared, so that further lines may follow the message.
        EXPECT_EQ(run.err.substr(0, expected.size()), expected)
            << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(Files(), files);
}

TEST_F(GenerateCli, ADefaultCentreOutsideTheRangeIsRefusedAndNamed) {
    // The default centre x of 3000 is just inside the new galaxy's range of 1000..3000; with the
    // upper end at 2500 it falls outside without any --center being given.
    ASSERT_EQ(Galaxy({"size", Dir(), "--x", "1000,2500"}).exitCode, 0);
    const ProcessResult run = Galaxy({"generate", Dir(), "spiral"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "zenorama-galaxy: Invalid x-coordinate\n"
                       "zenorama-galaxy: refused the default --center x '3000'\n");
}

TEST_F(GenerateCli, UsageErrorsNameTheOption) {
    const struct {
        QStringList arguments;
        std::string message;
    } cases[] = {
        {{"generate", Dir(), "bar"}, "unknown pattern 'bar'"},
        {{"generate", Dir()}, "generate takes a directory and a pattern"},
        {{"generate", Dir(), "rect", "--angle", "10"}, "--angle does not apply to a rect galaxy"},
        {{"generate", Dir(), "ellipse", "--rotations", "2"},
         "--rotations does not apply to an ellipse galaxy"},
        {{"generate", Dir(), "rect", "--seed", "65536"}, "invalid --seed value '65536'"},
        {{"generate", Dir(), "rect", "--seed", "-1"}, "invalid --seed value '-1'"},
        {{"generate", Dir(), "rect", "--center", "2000"}, "invalid --center value '2000'"},
        {{"size", Dir(), "--y", "100"}, "invalid --y value '100'"},
    };
    const std::vector<std::string> files = Files();
    for (const auto& c : cases) {
        const ProcessResult run = Galaxy(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        // Searched for anywhere in stderr, unlike the dialogs' messages, which must come first.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_EQ(Files(), files);
    // A folder that isn't there gives 1, apart from the 2 of wrong arguments.
    EXPECT_EQ(Galaxy({"generate", Dir() + "/none", "rect"}).exitCode, 1);
}

TEST_F(GenerateCli, SizeKeepsTheDialogsRule) {
    // The ends must lie in 10..9990 and be more than 100 apart: 10,111 differs by 101 and is
    // taken, 10,110 differs by 100 and is refused. The same step is tried at the top with 9889 and
    // 9890 against 9990.
    const struct {
        const char* option;
        const char* value;
        bool accepted;
    } cases[] = {
        {"--x", "10,111", true},     {"--x", "10,110", false},     {"--x", "9889,9990", true},
        {"--x", "9890,9990", false}, {"--x", "9,3000", false},     {"--x", "1000,9991", false},
        {"--x", ",3000", false},     {"--x", "3000,1000", false},  {"--y", "10,111", true},
        {"--y", "10,110", false},    {"--y", "1000,65536", false},
    };
    for (const auto& c : cases) {
        // An accepted case changes the saved range, so each case starts again from 1000..3000 on
        // both axes; the checks of the other axis count on these numbers.
        ASSERT_EQ(Galaxy({"size", Dir(), "--x", "1000,3000", "--y", "1000,3000"}).exitCode, 0);
        const std::vector<std::string> files = Files();
        const ProcessResult run = Galaxy({"size", Dir(), c.option, c.value});
        const std::string what = std::string(c.option) + " " + c.value;
        if (c.accepted) {
            EXPECT_EQ(run.exitCode, 0) << what << ": " << run.err;
            // Called for its side effect of setting wGalaxy* from the files; the planets aren't
            // needed.
            Load();
            // strtoul stops at the comma, so "10,111" gives 10 here and 111 from the character
            // after it.
            const auto from = std::strtoul(c.value, nullptr, 10);
            const auto to = std::strtoul(std::strchr(c.value, ',') + 1, nullptr, 10);
            const bool x = std::string(c.option) == "--x";
            // The other axis keeps its range; the saved spare bytes hold the new one.
            EXPECT_EQ(x ? wGalaxyXFrom : wGalaxyYFrom, from) << what;
            EXPECT_EQ(x ? wGalaxyXTo : wGalaxyYTo, to) << what;
            EXPECT_EQ(x ? wGalaxyYFrom : wGalaxyXFrom, 1000) << what;
            EXPECT_EQ(x ? wGalaxyYTo : wGalaxyXTo, 3000) << what;
        } else {
            EXPECT_EQ(run.exitCode, 2) << what;
            EXPECT_EQ(run.err, "zenorama-galaxy: Invalid range\nMax. X-range 10-9990\n"
                               "Max. Y-range 10-9990\n")
                << what;
            EXPECT_EQ(Files(), files) << what;
        }
    }
}
