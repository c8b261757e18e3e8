// The save under faults: every file-system call of a save failing in turn (through the
// fault shim), a full disk, a read-only folder, a directory in place of each file, and
// kill -9 at random points of a slowed save; for the command line's save and for the
// program's. After each: the galaxy is the old one whole or the new one whole (as a
// read-only load shows it and as the next load leaves it), nothing of ours is left after
// that load, and a failure was told. The table of all runs is printed at the end.
#include "save_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>

#include <sys/mount.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Rounds of the kill loops: ZENORAMA_KILL_ROUNDS, 50 unless set.
int Rounds() {
    const char* rounds = std::getenv("ZENORAMA_KILL_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : 50;
}

class SaveFaultsTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(harness_.Prepare()); }
    void TearDown() override { harness_.Clean(); }
    SaveHarness harness_;
};

// Runs the save of actor with the n-th call of kind failing, for every n its save makes.
void FailEveryCall(SaveHarness& harness, Actor actor, const std::string& rowPrefix, bool inPlace) {
    const std::map<std::string, long> counts = harness.CountCalls(actor);
    long total = 0;
    for (const auto& [kind, count] : counts) {
        if (kind == "stat" || kind == "lstat" || kind == "read") {
            continue; // the calls that only look, which the recovery's own test fails
        }
        Row row{rowPrefix + kind + " fails", inPlace};
        for (long n = 1; n <= count; ++n) {
            SCOPED_TRACE(row.kind + " at call " + std::to_string(n));
            harness.ResetGalaxy();
            const RunResult run =
                harness.Run(actor, {"ZENORAMA_FAULT=" + kind + ":" + std::to_string(n)});
            harness.Judge(run, row);
        }
        total += count;
        if (count > 0) {
            Table().push_back(row);
        }
    }
    EXPECT_GT(total, 20) << "the save made fewer calls than a save makes; is the shim loaded?";
}

// kill -9 at a random point of a save slowed down call by call, rounds times.
void KillRounds(SaveHarness& harness, Actor actor, Row& row, int rounds, std::mt19937& random) {
    const std::vector<std::string> slow = {"ZENORAMA_FAULT_SLOW_US=3000"};
    // How long a slowed save takes from its first call to its end.
    harness.ResetGalaxy();
    RunningSave timing = harness.Start(actor, slow);
    ASSERT_TRUE(timing.WaitArmed());
    const auto armed = std::chrono::steady_clock::now();
    timing.Finish();
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - armed);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        harness.ResetGalaxy();
        RunningSave save = harness.Start(actor, slow);
        ASSERT_TRUE(save.WaitArmed());
        std::this_thread::sleep_for(std::chrono::microseconds(
            std::uniform_int_distribution<long>(0, span.count() * 11 / 10)(random)));
        const RunResult run = save.Kill();
        harness.JudgeKilled(run, row);
    }
}

TEST_F(SaveFaultsTest, EveryCallOfTheCommandLinesSaveFailingInTurn) {
    FailEveryCall(harness_, Actor::kCommandLine, "command line: ", false);
}

TEST_F(SaveFaultsTest, EveryCallOfTheProgramsSaveFailingInTurn) {
    FailEveryCall(harness_, Actor::kProgram, "program: ", false);
}

// A failure too late to undo: the program says so, and Retry saves the galaxy whole.
TEST_F(SaveFaultsTest, ProgramOffersRetryWhenAFailureCannotBeUndone) {
    const std::map<std::string, long> counts = harness_.CountCalls(Actor::kProgram);
    // The last but one fsync of a save is the folder's after the renames (the last, once
    // the journal is removed, only tidies).
    const std::string fault = "ZENORAMA_FAULT=fsync:" + std::to_string(counts.at("fsync") - 1);
    harness_.ResetGalaxy();
    RunResult run = harness_.Run(Actor::kProgram, {fault});
    ASSERT_FALSE(run.boxes.empty());
    EXPECT_EQ(run.boxes[0].flags, MB_RETRYCANCEL_FLAGS);
    EXPECT_NE(run.boxes[0].text.find("may not last a power cut"), std::string::npos)
        << run.boxes[0].text;
    Row row{"program: late failure, Cancel", false};
    harness_.Judge(run, row);

    harness_.ResetGalaxy();
    run = harness_.Run(Actor::kProgram, {fault, "ZENORAMA_PROBE_RETRY=1"});
    Row retried{"program: late failure, Retry", false};
    harness_.Judge(run, retried);
    EXPECT_EQ(retried.newGalaxy, 1) << "Retry did not save the galaxy";
    EXPECT_EQ(retried.pending, 0);
    Table().push_back(row);
    Table().push_back(retried);
}

TEST_F(SaveFaultsTest, FullDisk) {
    const fs::path folder = harness_.Galaxy();
    // 100 KB: the old galaxy (67 KB) and part of the new one, not all of it.
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=100k,mode=0755") != 0) {
        GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                     << "); the full-disk case needs root or a user namespace";
    }
    Row row{"full disk (100 KB tmpfs)", false};
    for (Actor actor : {Actor::kCommandLine, Actor::kProgram}) {
        harness_.ResetGalaxy();
        const RunResult run = harness_.Run(actor, {});
        EXPECT_NE(run.told.find("No space left on device"), std::string::npos) << run.told;
        harness_.Judge(run, row);
    }
    umount2(folder.c_str(), MNT_DETACH);
    Table().push_back(row);
}

TEST_F(SaveFaultsTest, DirectoryInPlaceOfEachFile) {
    Row row{"a directory in place of a file", false};
    for (Actor actor : {Actor::kCommandLine, Actor::kProgram}) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(kGalaxyFiles[i]);
            harness_.ResetGalaxy();
            std::vector<std::string> environment;
            if (actor == Actor::kCommandLine) {
                fs::remove(harness_.Galaxy() / kGalaxyFiles[i]);
                fs::create_directory(harness_.Galaxy() / kGalaxyFiles[i]);
            } else { // the program has loaded the galaxy before the directory comes
                environment.push_back(std::string("ZENORAMA_PROBE_DIRECTORY=") + kGalaxyFiles[i]);
            }
            const RunResult run = harness_.Run(actor, environment);
            EXPECT_NE(run.told.find(std::string(kGalaxyFiles[i]) + ": Is a directory"),
                      std::string::npos)
                << run.told;
            harness_.JudgeWithDirectory(run, row, i);
        }
    }
    Table().push_back(row);
}

// A folder the saver may not write in, with files it may: the save in place, with its
// weaker promise, and its own rows in the table.
TEST_F(SaveFaultsTest, ReadOnlyFolderAsAnotherUser) {
    harness_.SetReadOnlyFolder(true);
    Row clean{"read-only folder: in place", true};
    for (Actor actor : {Actor::kCommandLine, Actor::kProgram}) {
        harness_.ResetGalaxy();
        const RunResult run = harness_.Run(actor, {});
        EXPECT_NE(run.notice.find("saved in place"), std::string::npos) << run.notice;
        harness_.Judge(run, clean, /*expectSaved=*/true);
    }
    Table().push_back(clean);
    FailEveryCall(harness_, Actor::kCommandLine, "read-only folder, in place: ", true);
    std::mt19937 random(65534);
    Row killed{"read-only folder, in place: kill -9", true};
    KillRounds(harness_, Actor::kCommandLine, killed, std::max(1, Rounds() / 5), random);
    Table().push_back(killed);
}

// A save in place killed between its files: every later look at the galaxy says that it
// may be mixed, and which files hold what; check fails on it. Once the galaxy is saved
// whole again, nothing more is said.
TEST_F(SaveFaultsTest, SaveInPlaceCutOffIsToldByEveryLaterLoad) {
    harness_.SetReadOnlyFolder(true);
    harness_.ResetGalaxy();
    // Stopped before its second write: PLANET.NM is written, the others are not.
    RunningSave save = harness_.Start(Actor::kCommandLine, {"ZENORAMA_FAULT_STOP=write:2"});
    ASSERT_TRUE(save.WaitStopped());
    save.Kill();
    const std::string dir = harness_.Galaxy().string();
    const std::string told = "zenorama-galaxy: A save in place of the galaxy in " + dir +
                             " was cut off: the galaxy may be mixed (PLANET.NM from that save; "
                             "XYPLAN.DAT, RACE.NM, SHIP.HST from before it). Check it, and save "
                             "it again to make it whole.\n";
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string out; // a line of standard output
    };
    const Case cases[] = {
        {{"info", dir}, 0, ""},
        {{"check", dir},
         1,
         "a save in place was cut off: the galaxy files may be part from before it, part from "
         "it (its notice names which)"},
        {{"check", "--json", dir}, 1, "{\"kind\":\"save in place cut off\"}"},
        {{"size", dir}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        const RunResult run = harness_.Tool(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
        EXPECT_NE(run.err.find(told), std::string::npos) << run.err;
        EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    }
    const RunResult saved = harness_.Run(Actor::kCommandLine, {});
    EXPECT_EQ(saved.exitCode, 0) << saved.err;
    const RunResult after = harness_.Tool({"check", dir});
    EXPECT_EQ(after.err.find("may be mixed"), std::string::npos) << after.err;
    EXPECT_EQ(after.out.find("save in place"), std::string::npos) << after.out;
}

// Two savers of one galaxy: the second is told while the first holds the folder.
TEST_F(SaveFaultsTest, SecondSaverIsTold) {
    harness_.ResetGalaxy();
    // The first stops inside its save, where it holds the folder's lock.
    RunningSave first = harness_.Start(Actor::kCommandLine, {"ZENORAMA_FAULT_STOP=link:1"});
    ASSERT_TRUE(first.WaitStopped());
    const RunResult second = harness_.Run(Actor::kCommandLine, {});
    EXPECT_NE(second.told.find("another program is saving it now"), std::string::npos)
        << second.err;
    first.Continue();
    const RunResult firstResult = first.Finish();
    EXPECT_EQ(firstResult.exitCode, 0) << firstResult.told;
    Row row{"second saver while one saves", false};
    harness_.Judge(firstResult, row, /*expectSaved=*/true);
    Table().push_back(row);
}

TEST_F(SaveFaultsTest, KillDuringASlowedSave) {
    std::mt19937 random(20261220);
    Row cli{"command line: kill -9 in a slowed save", false};
    KillRounds(harness_, Actor::kCommandLine, cli, Rounds(), random);
    Table().push_back(cli);
    Row program{"program: kill -9 in a slowed save", false};
    KillRounds(harness_, Actor::kProgram, program, std::max(1, Rounds() / 2), random);
    Table().push_back(program);
}

} // namespace
