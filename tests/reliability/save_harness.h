// Runs the save of the command line (zenorama-galaxy new --force) or of the program
// (zenorama-save-probe) on a scratch galaxy under the fault shim, and judges what it left:
// the galaxy old or new as a whole, as a read-only load shows it and as the next load
// leaves it, nothing of ours left behind, and the user told of a failure.
#pragma once

#include "platform/winuser.h"
#include "tests/support/child_process.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

inline const char* const kGalaxyFiles[4] = {"PLANET.NM", "XYPLAN.DAT", "RACE.NM", "SHIP.HST"};
inline constexpr unsigned MB_RETRYCANCEL_FLAGS = MB_RETRYCANCEL | MB_ICONHAND;

enum class Actor { kCommandLine, kProgram };

struct Box {
    unsigned flags;
    std::string text;
};

struct RunResult {
    Actor actor = Actor::kCommandLine;
    int exitCode = -1;
    bool killed = false;
    std::string out, err;
    std::vector<Box> boxes; // the program's message boxes after the confirmation
    bool failed = false;    // the save said it failed
    std::string told;       // what it said of the failure
    std::string notice;     // what else it said
};

// One line of the table: a kind of fault and what its runs left.
struct Row {
    std::string kind;
    bool inPlace = false; // the save in place, whose promise is weaker
    int runs = 0;
    int oldGalaxy = 0, newGalaxy = 0; // as the next load left it
    int mixes = 0;                    // part old, part new, or unreadable
    int leftovers = 0;                // runs that left files of ours after the next load
    int pending = 0;                  // runs that left an interrupted save to finish
    int untold = 0;                   // failures not told, or success told wrongly
};
std::vector<Row>& Table();

// One line of the recovery's table: an interrupted save, a fault during its recovery, and
// what the runs left.
struct RecoveryRow {
    std::string state, fault;
    int runs = 0;
    int completed = 0, undone = 0; // the galaxy wholly new, wholly old
    int untouched = 0;             // the recovery stopped, told, and changed nothing
    int mixed = 0;                 // none of these, or mixed after the next clean load
    int lost = 0;                  // a whole galaxy gone that the outcome did not give up
    int untold = 0;                // a failure without a message
};
std::vector<RecoveryRow>& RecoveryTable();

class RunningSave {
  public:
    RunningSave(ChildProcess child, Actor actor);
    RunningSave(RunningSave&&) noexcept;
    RunningSave(const RunningSave&) = delete;
    ~RunningSave();
    // Waits until the shim's first counted call: the save has begun.
    bool WaitArmed();
    // Waits until the shim has stopped the save (ZENORAMA_FAULT_STOP), and lets it go on.
    bool WaitStopped();
    void Continue();
    RunResult Finish();
    RunResult Kill();

  private:
    void ReadAll(int timeLimitMs);
    RunResult Collect(int status);
    ChildProcess child_;
    Actor actor_;
    std::string outText_, errText_;
};

class SaveHarness {
  public:
    using Files = std::vector<std::string>; // the four files' bytes

    // Makes the scratch folders and the old and new galaxies of both actors.
    bool Prepare();
    void Clean();

    std::filesystem::path Base() const { return base_; }
    const Files& OldFiles() const { return old_; }
    const Files& NewFiles(Actor actor) const { return new_.at(actor); }

    std::filesystem::path Galaxy() const { return base_ / "galaxy"; }
    // The old galaxy afresh, nothing else in the folder.
    void ResetGalaxy();
    // From now on the folder is read-only and its files belong to the saver (uid 65534,
    // which the saves then run as, when the tests run as root).
    void SetReadOnlyFolder(bool readOnly) { readOnly_ = readOnly; }

    // How many calls of each kind a save of actor makes.
    std::map<std::string, long> CountCalls(Actor actor);
    RunResult Run(Actor actor, const std::vector<std::string>& environment);
    // zenorama-galaxy with arguments, as the test's own user, without the shim.
    RunResult Tool(std::vector<std::string> arguments);
    RunningSave Start(Actor actor, const std::vector<std::string>& environment);

    void Judge(const RunResult& run, Row& row, bool expectSaved = false);
    // For a galaxy with a directory in place of file i: nothing else may change.
    void JudgeWithDirectory(const RunResult& run, Row& row, int i);
    void JudgeKilled(const RunResult& run, Row& row);

  private:
    enum class State { kOld, kNew, kMixed };
    State Classify(const Files& files, Actor actor) const;
    Files ReadGalaxyFiles(const std::filesystem::path& dir) const;
    // The galaxy as a read-only load reads it, as the four files it would save.
    bool InspectedFiles(Files& files);
    std::vector<std::string> Leftovers() const;
    void JudgeState(const RunResult& run, Row& row, bool expectSaved, bool judgeTold);
    // What zenorama-galaxy info says on stderr about the galaxy.
    std::string InfoErrors();
    RunningSave Spawn(std::vector<std::string> args, std::vector<std::string> settings,
                      Actor actor);

    std::filesystem::path base_;
    Files old_;
    std::map<Actor, Files> new_;
    bool readOnly_ = false;
};
