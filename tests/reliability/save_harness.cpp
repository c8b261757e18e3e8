/*
 * Starts a save in a child process, sorts what it said into failure and notice, and compares the
 * bytes it left with two reference galaxies. Prepare must run first: it fills old_ and new_, on
 * which ResetGalaxy and Classify depend. A run then goes from ResetGalaxy through Start or Run to
 * a RunResult, and a Judge method adds that result to a Row. Judging changes the folder, because
 * it loads the galaxy for real, so each run needs its own reset. The rows of the two tables
 * outlive the single test.
 */
#include "save_harness.h"

#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_tables.h"
#include "tests/support/child_process.h"
#include "tests/support/galaxy_builder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The same number stands as text in the setpriv arguments of Start; the two must agree, or the
// saver would not own the files.
constexpr uid_t kNobody = 65534;
// The newline belongs to the match, so a line that has only partly arrived does not count.
constexpr char kArmed[] = "zenorama-fault: armed\n";
constexpr int kTimeLimitMs = 60000;

// A file that cannot be opened gives an empty string, not an error.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary, closed at the end of the statement, so the bytes are written out
// before a save is started on them.
void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

std::vector<Row>& Table() {
    static std::vector<Row> rows;
    return rows;
}

std::vector<RecoveryRow>& RecoveryTable() {
    static std::vector<RecoveryRow> rows;
    return rows;
}

// ---- A save in a child process ---------------------------------------------------------

RunningSave::RunningSave(ChildProcess child, Actor actor) : child_(child), actor_(actor) {}

// The child has one owner: without the reset of other, both destructors would kill the same pid
// and close the same pipes.
RunningSave::RunningSave(RunningSave&& other) noexcept
    : child_(other.child_), actor_(other.actor_), outText_(std::move(other.outText_)),
      errText_(std::move(other.errText_)) {
    other.child_ = ChildProcess();
}

RunningSave::~RunningSave() {
    // The pid is positive only until the child is reaped. The test matters: kill with -1 would
    // signal every process this user may signal.
    if (child_.pid > 0) {
        kill(child_.pid, SIGKILL);
        waitpid(child_.pid, nullptr, 0);
    }
    for (int fd : {child_.out, child_.err}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

// Reads until the shim's first line is there.
bool RunningSave::WaitArmed() {
    // The text read while waiting stays in the members that ReadAll goes on with, so Collect can
    // still see it.
    return ReadChild(child_, outText_, errText_, kTimeLimitMs,
                     [this] { return errText_.find(kArmed) != std::string::npos; });
}

bool RunningSave::WaitStopped() {
    // WUNTRACED makes waitpid return for a child that is stopped, not only for one that has ended;
    // the latter gives false.
    int status = 0;
    return waitpid(child_.pid, &status, WUNTRACED) == child_.pid && WIFSTOPPED(status);
}

void RunningSave::Continue() {
    kill(child_.pid, SIGCONT);
}

// Reads what the child writes until both pipes close or the time is up.
void RunningSave::ReadAll(int timeLimitMs) {
    ReadChild(child_, outText_, errText_, timeLimitMs);
}

RunResult RunningSave::Finish() {
    // The pipes are read before waitpid, since a child blocked on a full pipe would never end.
    ReadAll(kTimeLimitMs);
    if (child_.out >= 0 || child_.err >= 0) {
        ADD_FAILURE() << "the save did not end within the time limit";
        // Lets the waitpid below return. The result then counts as killed, which Judge refuses.
        kill(child_.pid, SIGKILL);
    }
    int status = 0;
    waitpid(child_.pid, &status, 0);
    // Once reaped, the number may go to another process, so the destructor must not signal it.
    child_.pid = -1;
    return Collect(status);
}

RunResult RunningSave::Kill() {
    kill(child_.pid, SIGKILL);
    int status = 0;
    waitpid(child_.pid, &status, 0);
    child_.pid = -1;
    // The pipes keep what the child wrote before it died, so they can be drained after it is
    // reaped.
    ReadAll(1000);
    return Collect(status);
}

// A child that exited before the SIGKILL reached it keeps its own exit status, so killed stays
// false and JudgeKilled treats it as a finished save. Death by another signal gives exit code -1
// with killed false.
RunResult RunningSave::Collect(int status) {
    RunResult run;
    run.actor = actor_;
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = outText_;
    run.err = errText_;
    std::istringstream lines(actor_ == Actor::kCommandLine ? run.err : run.out);
    for (std::string line; std::getline(lines, line);) {
        if (actor_ == Actor::kCommandLine) {
            // The longer prefix must be tried first, as the second one matches these lines too.
            // The exit code is not consulted: a save that fails silently has failed false, and
            // JudgeState finds it out by the galaxy not being new.
            if (line.rfind("zenorama-galaxy: cannot write", 0) == 0) {
                run.failed = true;
                run.told += line + "\n";
            } else if (line.rfind("zenorama-galaxy: ", 0) == 0) {
                run.notice += line + "\n";
            }
            continue;
        }
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            continue;
        }
        // A box is a line of flags, a tab and the text: 16, tab, "Cannot save X" gives flags 16
        // and a told failure. stoul throws if the part before the tab is no number.
        const Box box{unsigned(std::stoul(line.substr(0, tab))), line.substr(tab + 1)};
        run.boxes.push_back(box);
        if (box.text.rfind("Cannot save", 0) == 0) {
            run.failed = true;
            run.told += box.text + "\n";
        } else {
            run.notice += box.text + "\n";
        }
    }
    if (actor_ == Actor::kProgram && run.exitCode != 0 && !run.killed) {
        run.failed = true; // the program itself failed; nothing was told
    }
    return run;
}

// ---- The harness -----------------------------------------------------------------------

bool SaveHarness::Prepare() {
    // mkdtemp writes the folder's real name over the X's, so it needs a string it may change.
    std::string pattern = (fs::temp_directory_path() / "zenorama-faults-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        return false;
    }
    base_ = fs::canonical(pattern);
    chmod(base_.c_str(), 0755); // the other user must reach the galaxy
    // The state folder, where a save in place leaves its mark, shared with that user.
    fs::create_directories(base_ / "state" / "zenorama");
    // A separate chmod, because the umask would cut down the mode given at creation.
    chmod((base_ / "state" / "zenorama").c_str(), 0777);
    setenv("XDG_STATE_HOME", (base_ / "state").c_str(), 1);
    fs::create_directory(Galaxy());
    // The new galaxy of the command line is its sample galaxy.
    if (Run(Actor::kCommandLine, {}).failed) {
        return false;
    }
    // Must be read before ResetGalaxy below empties the folder.
    const Files sampleFiles = ReadGalaxyFiles(Galaxy());
    // The old galaxy: one of the test's own, unlike the sample in each of the four files.
    fs::create_directory(base_ / "old");
    const bool made =
        GalaxyBuilder()
            .EveryPlanet([](int id, PLANET& planet) {
                // Planets stand 50 to a row, so no two share a place: id 73 gets x = 1010 + 40 *
                // 23 = 1930 and y = 1020 + 150 * 1 = 1170.
                std::snprintf(planet.szPlanetName, sizeof planet.szPlanetName, "Orrin %d", id);
                planet.xCoord = uint16_t(1010 + 40 * (id % 50));
                planet.yCoord = uint16_t(1020 + 150 * (id / 50));
            })
            .Race(1, "The Former Ones", "Formers", "Former")
            .Ship(0, 12, 2)
            .Name("Before the save")
            .WriteFiles(base_ / "old");
    if (!made) {
        ADD_FAILURE() << "the old galaxy cannot be written: " << GetGalaxyFileError();
        return false;
    }
    old_ = ReadGalaxyFiles(base_ / "old");
    new_[Actor::kCommandLine] = sampleFiles;
    // The program's new galaxy: its save of the old one, with no fault.
    ResetGalaxy();
    const RunResult saved = Run(Actor::kProgram, {});
    new_[Actor::kProgram] = ReadGalaxyFiles(Galaxy());
    // Each file must differ between old and new, or a mix could pass for a whole galaxy: with
    // equal RACE.NM files, nobody could tell which save that one came from. Empty means missing
    // here, so it is refused too.
    for (int i = 0; i < 4; ++i) {
        for (Actor actor : {Actor::kCommandLine, Actor::kProgram}) {
            if (new_[actor][i] == old_[i] || new_[actor][i].empty()) {
                ADD_FAILURE() << kGalaxyFiles[i] << " is the same before and after a save";
                return false;
            }
        }
    }
    return !saved.failed;
}

void SaveHarness::Clean() {
    std::error_code ignored;
    // An ordinary user cannot delete entries from a folder left at 0555.
    chmod(Galaxy().c_str(), 0755);
    fs::remove_all(base_, ignored);
}

void SaveHarness::ResetGalaxy() {
    const fs::path galaxy = Galaxy();
    // Must come first, since the last reset may have left the folder read-only.
    chmod(galaxy.c_str(), 0755);
    for (const auto& entry : fs::directory_iterator(galaxy)) {
        // remove_all, because a test may have put a directory where a file was.
        fs::remove_all(entry.path());
    }
    for (int i = 0; i < 4; ++i) {
        Write(galaxy / kGalaxyFiles[i], old_[i]);
    }
    // The folder is closed last, after the files are written and handed over. Without root nothing
    // changes hands: the saver is then the same user, whom mode 0555 already keeps from writing in
    // the folder.
    if (readOnly_) {
        if (geteuid() == 0) {
            for (const char* name : kGalaxyFiles) {
                EXPECT_EQ(chown((galaxy / name).c_str(), kNobody, kNobody), 0);
            }
            EXPECT_EQ(chown(galaxy.c_str(), kNobody, kNobody), 0);
        }
        chmod(galaxy.c_str(), 0555);
    }
}

RunningSave SaveHarness::Start(Actor actor, const std::vector<std::string>& environment) {
    std::vector<std::string> args;
    // Permission bits do not hold root back, so the save has to give up root for the read-only
    // folder to have an effect.
    if (readOnly_ && geteuid() == 0) {
        args = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    if (actor == Actor::kCommandLine) {
        args.insert(args.end(), {ZENORAMA_GALAXY, "new", "--force", Galaxy().string()});
    } else {
        args.push_back(SAVE_PROBE);
    }
    std::vector<std::string> settings = {
        std::string("LD_PRELOAD=") + FAULT_SHIM, "ZENORAMA_FAULT_DIR=" + Galaxy().string(),
        // The shim is not built with the sanitizers; a sanitized program accepts it so.
        "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"};
    // The program loads the galaxy before it saves, so its shim starts unarmed.
    if (actor == Actor::kProgram) {
        settings.push_back("ZENORAMA_FAULT_ARMED=0");
    }
    settings.insert(settings.end(), environment.begin(), environment.end());
    return Spawn(args, settings, actor);
}

RunResult SaveHarness::Tool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ZENORAMA_GALAXY);
    // Passing kCommandLine makes Collect sort the lines of stderr, where this tool speaks.
    return Spawn(std::move(arguments), {}, Actor::kCommandLine).Finish();
}

std::string SaveHarness::InfoErrors() {
    return Tool({"info", Galaxy().string()}).err;
}

RunningSave SaveHarness::Spawn(std::vector<std::string> args, std::vector<std::string> settings,
                               Actor actor) {
    // Lets a Qt program run without a display.
    settings.push_back("QT_QPA_PLATFORM=offscreen");
    const ChildProcess child = StartChild(std::move(args), std::move(settings), Galaxy());
    if (child.pid < 0) {
        ADD_FAILURE() << "the save cannot be started";
    }
    return RunningSave(child, actor);
}

RunResult SaveHarness::Run(Actor actor, const std::vector<std::string>& environment) {
    return Start(actor, environment).Finish();
}

std::map<std::string, long> SaveHarness::CountCalls(Actor actor) {
    // Where a save run as another user may write too.
    fs::create_directories(base_ / "counts");
    chmod((base_ / "counts").c_str(), 0777);
    const fs::path countFile = base_ / "counts" / "counts.txt";
    // Counts of an earlier save must not be taken for this one's.
    fs::remove(countFile);
    ResetGalaxy();
    const RunResult run = Run(actor, {"ZENORAMA_FAULT_COUNT=" + countFile.string()});
    EXPECT_FALSE(run.failed) << run.told << run.err;
    std::map<std::string, long> counts;
    std::istringstream lines(Contents(countFile));
    std::string kind;
    long count = 0;
    // Each line is a kind and a number: "fsync 6" allows faults at fsync:1 to fsync:6. A kind that
    // comes twice keeps its last number.
    while (lines >> kind >> count) {
        counts[kind] = count;
    }
    EXPECT_FALSE(counts.empty()) << "the shim wrote no counts";
    return counts;
}

// The result has four entries in the order of kGalaxyFiles, so indexes match between lists; a
// missing file or a directory gives an empty entry.
SaveHarness::Files SaveHarness::ReadGalaxyFiles(const fs::path& dir) const {
    Files files;
    for (const char* name : kGalaxyFiles) {
        files.push_back(fs::is_regular_file(dir / name) ? Contents(dir / name) : "");
    }
    return files;
}

// Compares all four files at once: one new file among three old ones is already kMixed.
SaveHarness::State SaveHarness::Classify(const Files& files, Actor actor) const {
    if (files == old_) {
        return State::kOld;
    }
    return files == new_.at(actor) ? State::kNew : State::kMixed;
}

// Loads without touching the galaxy and saves the tables elsewhere, so that what a reader would
// see can be compared byte by byte. When the load fails, files is left as it was.
bool SaveHarness::InspectedFiles(Files& files) {
    GalaxyTables tables;
    if (InspectPlanetsIn(Galaxy().c_str(), hPlanets) != 0) {
        return false;
    }
    const fs::path shown = base_ / "shown";
    // Files of an earlier look must not stand in for ones that this save fails to write.
    fs::remove_all(shown);
    fs::create_directory(shown);
    const bool saved = WritePlanetsIn(shown.c_str(), hPlanets) == 0;
    files = ReadGalaxyFiles(shown);
    return saved;
}

std::vector<std::string> SaveHarness::Leftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Galaxy())) {
        const std::string name = entry.path().filename().string();
        if (std::find(std::begin(kGalaxyFiles), std::end(kGalaxyFiles), name) ==
            std::end(kGalaxyFiles)) {
            names.push_back(name);
        }
    }
    return names;
}

// The order is essential: the pending save and the read-only view are examined before
// ReadPlanetsIn, which completes or undoes an interrupted save. Disk state and leftovers are taken
// after it.
void SaveHarness::JudgeState(const RunResult& run, Row& row, bool expectSaved, bool judgeTold) {
    ++row.runs;
    const bool pending = fs::exists(Galaxy() / ".zenorama-save");
    if (pending) {
        ++row.pending;
        const std::string said = InfoErrors();
        EXPECT_NE(said.find("is pending"), std::string::npos) << said;
    }
    Files shown;
    const bool readable = InspectedFiles(shown);
    const State view = readable ? Classify(shown, run.actor) : State::kMixed;
    GalaxyTables tables;
    const bool loaded = ReadPlanetsIn(Galaxy().c_str(), hPlanets) == 0;
    const State disk = loaded ? Classify(ReadGalaxyFiles(Galaxy()), run.actor) : State::kMixed;
    const std::vector<std::string> left = Leftovers();
    // Two whole galaxies still count as a mix if the view showed one and the load left the other.
    const bool mixed = view == State::kMixed || disk == State::kMixed || view != disk;
    row.mixes += mixed ? 1 : 0;
    row.oldGalaxy += disk == State::kOld ? 1 : 0;
    row.newGalaxy += disk == State::kNew ? 1 : 0;
    row.leftovers += left.empty() ? 0 : 1;
    bool untold = false;
    if (judgeTold) {
        // A failure needs a message, and a save that reported none must have left the new galaxy:
        // no failure with the old galaxy on disk is untold.
        untold = run.failed ? run.told.empty() : disk != State::kNew;
    }
    // In place, a mix is counted in the row but does not fail the test, provided that the user is
    // told of it.
    if (!row.inPlace) {
        EXPECT_FALSE(mixed) << "view " << int(view) << ", disk " << int(disk) << "\n"
                            << run.told << run.err;
    } else if (disk == State::kMixed) {
        // A save in place cut off: the next look at the galaxy says so.
        untold = untold || InfoErrors().find("the galaxy may be mixed") == std::string::npos;
    }
    row.untold += untold ? 1 : 0;
    // front is evaluated only when the expectation fails, thus never on an empty list.
    EXPECT_TRUE(left.empty()) << left.front();
    EXPECT_FALSE(untold) << run.told << run.err << run.out;
    if (expectSaved) {
        EXPECT_FALSE(run.failed) << run.told << run.err;
        EXPECT_EQ(int(disk), int(State::kNew));
    }
}

void SaveHarness::Judge(const RunResult& run, Row& row, bool expectSaved) {
    EXPECT_FALSE(run.killed);
    JudgeState(run, row, expectSaved, true);
}

void SaveHarness::JudgeKilled(const RunResult& run, Row& row) {
    // A killed save had no chance to speak, so its messages are judged only if it ended before the
    // signal.
    JudgeState(run, row, false, !run.killed);
}

void SaveHarness::JudgeWithDirectory(const RunResult& run, Row& row, int i) {
    ++row.runs;
    // Read before the load below, so a change shows as the save's own doing.
    const Files files = ReadGalaxyFiles(Galaxy());
    bool mixed = !fs::is_directory(Galaxy() / kGalaxyFiles[i]);
    for (int k = 0; k < 4; ++k) {
        // File i is skipped, as a directory reads as empty and would never equal the old bytes.
        mixed = mixed || (k != i && files[k] != old_[k]);
    }
    GalaxyTables tables;
    EXPECT_NE(ReadPlanetsIn(Galaxy().c_str(), hPlanets), 0); // the next load, which fails
    const std::vector<std::string> strays = Leftovers();
    row.mixes += mixed ? 1 : 0;
    row.oldGalaxy += mixed ? 0 : 1;
    row.leftovers += strays.empty() ? 0 : 1;
    row.untold += run.failed && !run.told.empty() ? 0 : 1;
    EXPECT_FALSE(mixed);
    EXPECT_TRUE(strays.empty());
    EXPECT_TRUE(run.failed && !run.told.empty()) << run.err << run.out;
}
