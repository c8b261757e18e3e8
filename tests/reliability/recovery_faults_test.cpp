// The recovery of an interrupted save under faults. The command line's save is killed
// before each of its renames and before each of its unlinks; from each state so left,
// the recovering load runs with every call it makes on the galaxy's folder failing in
// turn (stat, lstat, open, read, rename, link, unlink, fsync), in the folder as the save
// left it and in a cp -a copy of it, whose inodes differ. After each run the galaxy is
// wholly new or wholly old, or the recovery stopped with a message and changed nothing;
// no whole galaxy that was there is gone but the one the outcome gives up; and the next
// load, without faults, leaves the galaxy whole as a recovery without faults does. The
// table of all runs is printed at the end.
#include "save_harness.h"

#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

namespace fs = std::filesystem;

namespace {

const char* const kRecoveryCalls[] = {"stat",   "lstat", "open",   "read",
                                      "rename", "link",  "unlink", "fsync"};

using Folder = std::map<std::string, std::string>; // every name with its bytes

Folder ReadFolder(const fs::path& dir) {
    Folder files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

enum class Outcome { kCompleted, kUndone, kUntouched, kMixed };

// Where the save was killed: before the call ZENORAMA_FAULT_STOP names, with the call
// fault names failing first.
struct InterruptedState {
    std::string name, stop, fault;
};

// Killed before each rename and each unlink of a save; and of one whose third rename of
// a file failed, so that it undoes the two before (its journal turned to "undo", the
// renames back, the removal of what it made).
std::vector<InterruptedState> InterruptedStates(const std::map<std::string, long>& saveCalls) {
    std::vector<InterruptedState> states;
    for (const char* kind : {"rename", "unlink"}) {
        for (long n = 1; n <= saveCalls.at(kind); ++n) {
            const std::string call = std::string(kind) + " " + std::to_string(n);
            states.push_back(
                {"killed before " + call, std::string(kind) + ":" + std::to_string(n), ""});
        }
    }
    for (const char* stop : {"rename:5", "rename:6", "rename:7", "unlink:1", "unlink:3"}) {
        std::string call = stop;
        call[call.find(':')] = ' ';
        states.push_back({"undoing, before " + call, stop, "rename:4"});
    }
    return states;
}

class RecoveryFaultsTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(harness_.Prepare()); }
    void TearDown() override { harness_.Clean(); }

    fs::path Galaxy() const { return harness_.Galaxy(); }
    fs::path Kept() const { return harness_.Base() / "interrupted"; }

    // Leaves in Kept() what the save left when killed where state says.
    bool Interrupt(const InterruptedState& state) {
        harness_.ResetGalaxy();
        std::vector<std::string> environment = {"ZENORAMA_FAULT_STOP=" + state.stop};
        if (!state.fault.empty()) {
            environment.push_back("ZENORAMA_FAULT=" + state.fault);
        }
        RunningSave save = harness_.Start(Actor::kCommandLine, environment);
        if (!save.WaitStopped()) {
            return false;
        }
        save.Kill();
        fs::remove_all(Kept());
        std::error_code error;
        fs::rename(Galaxy(), Kept(), error); // keeps the inodes the save left
        return !error;
    }

    // The interrupted state into the galaxy's folder: as hard links to the kept files
    // (the inodes the save left) or as a cp -a copy (new ones).
    bool Restore(bool copied) {
        fs::remove_all(Galaxy());
        return Copy(Kept(), Galaxy(), copied ? "-a" : "-al");
    }

    static bool Copy(const fs::path& from, const fs::path& to, const std::string& how) {
        RunningSave cp(StartChild({"/bin/cp", how, from.string(), to.string()}),
                       Actor::kCommandLine);
        return cp.Finish().exitCode == 0;
    }

    RunResult Recover(const std::vector<std::string>& environment) {
        std::vector<std::string> settings = {
            std::string("LD_PRELOAD=") + FAULT_SHIM, "ZENORAMA_FAULT_DIR=" + Galaxy().string(),
            "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"};
        settings.insert(settings.end(), environment.begin(), environment.end());
        RunningSave probe(StartChild({RECOVERY_PROBE, Galaxy().string()}, settings),
                          Actor::kCommandLine);
        return probe.Finish();
    }

    // How many calls of each kind the recovery from the restored state makes.
    std::map<std::string, long> CountCalls() {
        const fs::path countFile = harness_.Base() / "recovery-counts.txt";
        EXPECT_TRUE(Restore(false));
        EXPECT_EQ(Recover({"ZENORAMA_FAULT_COUNT=" + countFile.string()}).exitCode, 0);
        std::map<std::string, long> counts;
        std::ifstream in(countFile);
        std::string kind;
        long count = 0;
        while (in >> kind >> count) {
            counts[kind] = count;
        }
        return counts;
    }

    SaveHarness::Files Targets(const Folder& folder) const {
        SaveHarness::Files files;
        for (const char* name : kGalaxyFiles) {
            files.push_back(folder.count(name) ? folder.at(name) : "");
        }
        return files;
    }

    // Whether every file of the galaxy is there, under any name.
    static bool Whole(const SaveHarness::Files& galaxy, const Folder& folder) {
        for (const std::string& bytes : galaxy) {
            bool found = false;
            for (const auto& [name, held] : folder) {
                found = found || held == bytes;
            }
            if (!found) {
                return false;
            }
        }
        return true;
    }

    Outcome Classify(const Folder& folder) const {
        const SaveHarness::Files targets = Targets(folder);
        if (targets == harness_.NewFiles(Actor::kCommandLine)) {
            return Outcome::kCompleted;
        }
        return targets == harness_.OldFiles() ? Outcome::kUndone : Outcome::kMixed;
    }

    // The next load without faults, in this process: the galaxy it leaves.
    Outcome LoadAgain() {
        GalaxyTables tables;
        if (ReadPlanetsIn(Galaxy().c_str(), hPlanets) != 0) {
            ADD_FAILURE() << "the next load failed: " << GetGalaxyFileError();
            return Outcome::kMixed;
        }
        const Folder after = ReadFolder(Galaxy());
        EXPECT_EQ(after.size(), 4u) << "something of the save is left after the next load";
        return Classify(after);
    }

    void Judge(const RunResult& run, const Folder& before, Outcome expected, RecoveryRow& row) {
        ++row.runs;
        const Folder after = ReadFolder(Galaxy());
        const bool told = run.out.find("error: ") != std::string::npos;
        const Outcome outcome =
            after == before && run.exitCode != 0 ? Outcome::kUntouched : Classify(after);
        const SaveHarness::Files& oldFiles = harness_.OldFiles();
        const SaveHarness::Files& newFiles = harness_.NewFiles(Actor::kCommandLine);
        const bool lost =
            (Whole(oldFiles, before) && !Whole(oldFiles, after) &&
             outcome != Outcome::kCompleted) ||
            (Whole(newFiles, before) && !Whole(newFiles, after) && outcome != Outcome::kUndone);
        const bool untold = run.exitCode != 0 && !told;
        const Outcome next = LoadAgain();
        const bool mixed = outcome == Outcome::kMixed || next != expected;
        row.completed += outcome == Outcome::kCompleted ? 1 : 0;
        row.undone += outcome == Outcome::kUndone ? 1 : 0;
        row.untouched += outcome == Outcome::kUntouched ? 1 : 0;
        row.mixed += mixed ? 1 : 0;
        row.lost += lost ? 1 : 0;
        row.untold += untold ? 1 : 0;
        EXPECT_FALSE(mixed) << "outcome " << int(outcome) << ", next load " << int(next) << "\n"
                            << run.out << run.err;
        EXPECT_FALSE(lost) << run.out << run.err;
        EXPECT_FALSE(untold) << run.err;
        EXPECT_TRUE(outcome == expected || outcome == Outcome::kUntouched)
            << "outcome " << int(outcome) << " where a recovery without faults gives "
            << int(expected) << "\n"
            << run.out;
    }

    SaveHarness harness_;
};

TEST_F(RecoveryFaultsTest, EveryCallOfTheRecoveryFailingInTurnFromEveryInterruptedState) {
    const std::map<std::string, long> saveCalls = harness_.CountCalls(Actor::kCommandLine);
    ASSERT_GE(saveCalls.at("rename"), 5) << "a save renames its journal and four files";
    ASSERT_GE(saveCalls.at("unlink"), 5) << "a save removes four second names and its journal";
    long faults = 0;
    for (const InterruptedState& interrupted : InterruptedStates(saveCalls)) {
        const std::string& state = interrupted.name;
        SCOPED_TRACE(state);
        ASSERT_TRUE(Interrupt(interrupted));
        const Folder before = ReadFolder(Kept());
        const std::map<std::string, long> counts = CountCalls();
        ASSERT_FALSE(counts.empty()) << "the shim wrote no counts";
        ASSERT_TRUE(Restore(false));
        RecoveryRow clean{state, "none"};
        const RunResult plain = Recover({});
        const Outcome expected = Classify(ReadFolder(Galaxy()));
        EXPECT_NE(int(expected), int(Outcome::kMixed)) << plain.out;
        Judge(plain, before, expected, clean);
        ASSERT_TRUE(Restore(true));
        Judge(Recover({}), before, expected, clean);
        RecoveryTable().push_back(clean);
        for (const char* call : kRecoveryCalls) {
            RecoveryRow row{state, std::string(call) + " fails"};
            const long count = counts.count(call) ? counts.at(call) : 0;
            for (long m = 1; m <= count; ++m) {
                for (bool copied : {false, true}) {
                    SCOPED_TRACE(row.fault + " at call " + std::to_string(m) +
                                 (copied ? ", copied" : ""));
                    ASSERT_TRUE(Restore(copied));
                    Judge(
                        Recover({"ZENORAMA_FAULT=" + std::string(call) + ":" + std::to_string(m)}),
                        before, expected, row);
                }
            }
            faults += count;
            if (count > 0) {
                RecoveryTable().push_back(row);
            }
        }
    }
    EXPECT_GT(faults, 100) << "the recovery made fewer calls than it makes; is the shim loaded?";
}

} // namespace
