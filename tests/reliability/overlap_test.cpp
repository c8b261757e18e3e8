// Two command lines on one galaxy, one saving between the other's load and save: the fault
// shim stops the second one right after its load, the first one saves, and the second one
// then refuses to overwrite that save.
#include "save_harness.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Plays two overlapping commands as child processes on one scratch galaxy. The opens of a load are
// counted first, and the later command is then set to stop at the next open after that many. While
// it is stopped the earlier command runs to its end and the galaxy's bytes are noted; only then is
// the later one continued, and it must fail and leave those bytes alone. A file that can't be
// opened reads as an empty string here.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class OverlapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(scratch_.Path().empty());
        ASSERT_EQ(Run({"new", Dir()}, {}).exitCode, 0);
    }
    std::string Dir() const { return scratch_.Path().string(); }
    // The shim is preloaded ahead of the AddressSanitizer runtime, which would refuse to start in
    // that order unless its link order check is off.
    std::vector<std::string> Shim(std::vector<std::string> settings) const {
        settings.insert(settings.end(),
                        {std::string("LD_PRELOAD=") + FAULT_SHIM, "ZENORAMA_FAULT_DIR=" + Dir(),
                         "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"});
        return settings;
    }
    // ASSERT_GE can't be used in a function that returns a value, so a failed start is recorded
    // and a RunningSave is returned all the same.
    RunningSave Start(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& settings) const {
        std::vector<std::string> command = {ZENORAMA_GALAXY};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const ChildProcess child = StartChild(command, settings);
        EXPECT_GE(child.pid, 0);
        return RunningSave(child, Actor::kCommandLine);
    }
    RunResult Run(const std::vector<std::string>& arguments,
                  const std::vector<std::string>& settings) const {
        return Start(arguments, settings).Finish();
    }
    // How many files a command that loads and then refuses its field opens in the galaxy's
    // folder: what the load of generate opens.
    long OpensOfTheLoad() const {
        // Kept beside the galaxy's folder, so that the folder gains no file of the test's own.
        const std::string counts = (scratch_.Path() / ".." / "zenorama-overlap-counts").string();
        Run({"generate", Dir(), "rect", "--width", "5"}, Shim({"ZENORAMA_FAULT_COUNT=" + counts}));
        std::istringstream lines(Contents(counts));
        std::filesystem::remove(counts);
        std::string kind;
        long count = 0;
        while (lines >> kind >> count) {
            if (kind == "open") {
                return count;
            }
        }
        // No count was found; the caller asserts more than 0, as a stop at open:1 would fall
        // inside the load.
        return 0;
    }

    ScratchDir scratch_;
};

struct OtherSave {
    const char* what;
    std::vector<std::string> arguments; // DIR goes after the command
    const char* changed;
};

TEST_F(OverlapTest, TheLaterSaveRefusesWhatTheEarlierOneWroteAndNamesTheFile) {
    const std::vector<OtherSave> cases = {
        {"races --set", {"races", "--set", "4,plural,Lanterns of Ekkor"}, "RACE.NM"},
        {"size", {"size", "--y", "950,3050"}, "XYPLAN.DAT"},
    };
    for (const OtherSave& c : cases) {
        SCOPED_TRACE(c.what);
        // Counted anew for each case, since the second case runs on the galaxy the first one
        // changed.
        const long opens = OpensOfTheLoad();
        ASSERT_GT(opens, 0);
        // If the load opens 6 files, the stop is open:7: the load is complete and the seventh open
        // has not yet been made.
        RunningSave later = Start({"generate", Dir(), "rect", "--seed", "9"},
                                  Shim({"ZENORAMA_FAULT_STOP=open:" + std::to_string(opens + 1)}));
        ASSERT_TRUE(later.WaitStopped());

        // The folder goes in second place: size --y 950,3050 becomes size DIR --y 950,3050.
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.begin() + 1, Dir());
        const RunResult earlier = Run(arguments, {});
        ASSERT_EQ(earlier.exitCode, 0) << earlier.err;
        std::vector<std::string> written;
        for (const char* file : kGalaxyFiles) {
            written.push_back(Contents(scratch_.Path() / file));
        }

        // The bytes must be noted before this, while the later command can't write.
        later.Continue();
        const RunResult refused = later.Finish();
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_NE(refused.err.find(std::string(c.changed) +
                                   ": changed by another program since the galaxy was loaded"),
                  std::string::npos)
            << refused.err;
        for (size_t i = 0; i < written.size(); ++i) {
            // Compared inside EXPECT_TRUE so that a mismatch names the file without printing its
            // binary contents.
            EXPECT_TRUE(Contents(scratch_.Path() / kGalaxyFiles[i]) == written[i])
                << kGalaxyFiles[i] << " is not what the earlier save wrote";
        }
    }
}

} // namespace
