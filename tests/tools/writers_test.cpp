// Every command that writes a file, given paths that are not plain files: links, FIFOs,
// devices, folders, a folder whose name is not UTF-8, and standard output on a full
// device. Each case: the exit code and what became of the path. The battery prints its
// table.
#include "galaxy_process.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What a path is, as ls -l would say it.
std::string KindOf(const fs::path& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) {
        return "missing";
    }
    if (S_ISLNK(st.st_mode)) {
        return "link -> " + fs::read_symlink(path).string();
    }
    return S_ISREG(st.st_mode)    ? "file of " + std::to_string(st.st_size) + " bytes"
           : S_ISDIR(st.st_mode)  ? "folder"
           : S_ISFIFO(st.st_mode) ? "FIFO"
           : S_ISCHR(st.st_mode)  ? "device " + std::to_string(major(st.st_rdev)) + "," +
                                       std::to_string(minor(st.st_rdev))
                                 : "other";
}

size_t PartialFilesIn(const fs::path& folder) {
    size_t n = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        n += entry.path().filename().string().rfind(".zenorama-partial-", 0) == 0;
    }
    return n;
}

// The command run with its standard output on path (/dev/full); its stderr as text.
GalaxyRun RunWithStdoutOn(const std::vector<std::string>& arguments, const char* path) {
    GalaxyRun run;
    int err[2];
    if (pipe(err) != 0) {
        return run;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(path, O_WRONLY);
        dup2(out, STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        std::vector<char*> argv = {const_cast<char*>(ZENORAMA_GALAXY)};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(err[1]);
    char buffer[4096];
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) {
        run.err.append(buffer, size_t(n));
    }
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class Writers : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(scratch.Path().empty());
        ASSERT_EQ(RunGalaxy({"new", Galaxy()}).exitCode, 0);
    }
    std::string Galaxy() const { return scratch.PathOf("galaxy").string(); }
    ScratchDir scratch;
};

// One command that writes a file OUT: the command and options before the galaxy and OUT,
// and how its output begins.
struct Writer {
    const char* name;
    const char* extension;
    std::vector<std::string> command;
    std::string_view starts;
};

const Writer kWriters[] = {
    {"render png", ".png", {"render", "--zoom", "1"}, "\x89PNG"},
    {"render svg", ".svg", {"render", "--zoom", "1"}, "<?xml"},
    {"render wmf", ".wmf", {"render"}, "\xD7\xCD\xC6\x9A"},
    {"print", ".pdf", {"print", "--pages", "11-11"}, "%PDF-"},
    {"export csv", ".csv", {"export"}, "id,"},
    {"export json", ".json", {"export"}, "{"},
};

// What OUT is made before the run, and what must hold after it.
struct Target {
    const char* name;
    int exitCode;
    // Makes OUT (in folder); false when this system does not let the test make it.
    bool (*make)(const fs::path& out);
    const char* kindAfter;   // KindOf(OUT) after the run, up to its length; "" for a file
    const char* linkedAfter; // KindOf what a link OUT leads to, up to its length
};

bool MakeLink(const fs::path& out, const char* to) {
    std::error_code error;
    fs::create_symlink(to, out, error);
    return !error;
}

// A device node of the test's own, where this user may make one; else the system's,
// which a user who cannot make nodes cannot replace either. No test run with a writer
// that replaced what it should have written into may take the system's /dev/null.
bool MakeLinkToDevice(const fs::path& out, unsigned minor, const char* system) {
    const fs::path node = out.parent_path() / "device";
    return MakeLink(out, mknod(node.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0 ? "device"
                                                                                     : system);
}

const Target kTargets[] = {
    {"link to a file", 0,
     [](const fs::path& out) {
         std::ofstream(out.parent_path() / "real") << "old";
         return MakeLink(out, "real");
     },
     "link -> real", "file of"},
    {"link to nothing", 0, [](const fs::path& out) { return MakeLink(out, "made-by-writing"); },
     "link -> made-by-writing", "file of"},
    {"link to a null device", 0,
     [](const fs::path& out) { return MakeLinkToDevice(out, 3, "/dev/null"); }, "link -> ",
     "device 1,3"},
    {"link to a full device", 1,
     [](const fs::path& out) { return MakeLinkToDevice(out, 7, "/dev/full"); }, "link -> ",
     "device 1,7"},
    {"null device (1,3)", 0,
     [](const fs::path& out) { return mknod(out.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
     "device 1,3", ""},
    {"full device (1,7)", 1,
     [](const fs::path& out) { return mknod(out.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0; },
     "device 1,7", ""},
    {"FIFO", 0, [](const fs::path& out) { return mkfifo(out.c_str(), 0600) == 0; }, "FIFO", ""},
    {"folder", 1, [](const fs::path& out) { return fs::create_directory(out); }, "folder", ""},
    {"in a non-UTF-8 folder", 0,
     [](const fs::path& out) { return fs::is_directory(out.parent_path()); }, "", ""},
};

// Reads a FIFO to its end in a thread of its own, as `cat FIFO` would.
class FifoReader {
  public:
    explicit FifoReader(const fs::path& fifo) : fifo_(open(fifo.c_str(), O_PATH | O_CLOEXEC)) {
        thread_ = std::thread([this] {
            const int fd = open(Name().c_str(), O_RDONLY);
            char buffer[65536];
            for (ssize_t n; fd >= 0 && (n = read(fd, buffer, sizeof buffer)) > 0;) {
                read_.append(buffer, size_t(n));
            }
            close(fd);
        });
    }
    // What came through. A writer that never opened the FIFO is stood in for, so that the
    // reader ends, also when the FIFO's name was taken by another file.
    std::string Finish() {
        const int fd = open(Name().c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            close(fd);
        }
        thread_.join();
        close(fifo_);
        return read_;
    }

  private:
    std::string Name() const { return "/proc/self/fd/" + std::to_string(fifo_); }
    int fifo_;
    std::thread thread_;
    std::string read_;
};

TEST_F(Writers, EveryWriterToEveryKindOfPath) {
    std::string table =
        "writer       | OUT is                 | exit | OUT afterwards (what a link leads to)\n";
    int row = 0;
    for (const Writer& writer : kWriters) {
        for (const Target& target : kTargets) {
            SCOPED_TRACE(std::string(writer.name) + " to " + target.name);
            const fs::path folder =
                scratch.Path() / (std::string(target.name).find("UTF-8") != std::string::npos
                                      ? "case" + std::to_string(row++) + "-\xff\xfe"
                                      : "case" + std::to_string(row++));
            const fs::path out = folder / (std::string("out") + writer.extension);
            fs::create_directories(folder);
            char line[240];
            if (!target.make(out)) {
                std::snprintf(line, sizeof line, "%-12s | %-22s | not made here\n", writer.name,
                              target.name);
                table += line;
                continue;
            }
            std::optional<FifoReader> reader;
            if (std::string(target.name) == "FIFO") {
                reader.emplace(out);
            }
            std::vector<std::string> arguments = writer.command;
            arguments.insert(arguments.end(), {Galaxy(), out.string()});
            const GalaxyRun run = RunGalaxy(arguments);
            const std::string streamed = reader ? reader->Finish() : "";
            const std::string after = KindOf(out);
            const std::string shown =
                fs::is_symlink(out) ? after + " (" + KindOf(folder / fs::read_symlink(out)) + ")"
                                    : after;
            std::snprintf(line, sizeof line, "%-12s | %-22s | %4d | %s\n", writer.name, target.name,
                          run.exitCode, shown.c_str());
            table += line;

            EXPECT_EQ(run.exitCode, target.exitCode) << run.err;
            const std::string kindAfter = *target.kindAfter ? target.kindAfter : "file of ";
            EXPECT_EQ(after.substr(0, kindAfter.size()), kindAfter);
            if (fs::is_symlink(out)) {
                const fs::path linked = fs::read_symlink(out);
                const std::string linkedAfter = KindOf(folder / linked);
                EXPECT_EQ(linkedAfter.substr(0, std::strlen(target.linkedAfter)),
                          target.linkedAfter);
            }
            if (run.exitCode != 0) {
                EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
                // A full device says so, whichever writer met it.
                if (std::strstr(target.name, "full")) {
                    EXPECT_NE(run.err.find("No space left on device"), std::string::npos)
                        << run.err;
                }
            }
            // What was written is the writer's output, wherever it went.
            const fs::path written =
                fs::is_symlink(out) && fs::exists(out) && fs::is_regular_file(fs::canonical(out))
                    ? fs::canonical(out)
                    : out;
            if (reader) {
                EXPECT_EQ(streamed.substr(0, writer.starts.size()), writer.starts);
            } else if (run.exitCode == 0 && fs::is_regular_file(written)) {
                EXPECT_EQ(Contents(written).substr(0, writer.starts.size()), writer.starts);
            }
            EXPECT_EQ(PartialFilesIn(folder), 0u);
            EXPECT_EQ(KindOf("/dev/full"), "device 1,7");
            EXPECT_EQ(KindOf("/dev/null"), "device 1,3");
        }
    }
    std::fputs(table.c_str(), stdout);
}

// Standard output on a full device: a failure of the command, exit 1 (2 for check and
// diff, whose 1 means "found"), and a message; the commands that save still save.
TEST_F(Writers, StandardOutputThatCannotBeWrittenFailsTheCommand) {
    const std::string g = Galaxy();
    const std::string table = (scratch.Path() / "planets.csv").string();
    ASSERT_EQ(RunGalaxy({"export", g, table}).exitCode, 0);
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
    } cases[] = {
        {{"info", g}, 1},
        {{"info", "--json", g}, 1},
        {{"races", g}, 1},
        {{"races", g, "--set", "2,long,The Quellan Reach"}, 1},
        {{"size", g}, 1},
        {{"generate", g, "rect", "--seed", "3"}, 1},
        {{"import", "--dry-run", g, table}, 1},
        {{"import", g, table}, 1},
        {{"export", g, "-"}, 1},
        {{"new", "--force", (scratch.Path() / "another").string()}, 1},
        {{"--help"}, 1},
        {{"--version"}, 1},
        {{"info", "--help"}, 1},
        {{"check", g}, 2},
        {{"diff", g, g}, 2},
    };
    std::string report = "command (stdout on /dev/full)            | exit\n";
    for (const auto& c : cases) {
        std::string line;
        for (const std::string& argument : c.arguments) {
            line += (line.empty() ? "" : " ") + (argument.rfind(scratch.Path().string(), 0) == 0
                                                     ? fs::path(argument).filename().string()
                                                     : argument);
        }
        SCOPED_TRACE(line);
        const GalaxyRun run = RunWithStdoutOn(c.arguments, "/dev/full");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find("standard output"), std::string::npos) << run.err;
        char row[120];
        std::snprintf(row, sizeof row, "%-41s | %4d\n", line.c_str(), run.exitCode);
        report += row;
    }
    std::fputs(report.c_str(), stdout);
    // The same commands on /dev/null succeed.
    for (const auto& c : cases) {
        EXPECT_EQ(RunWithStdoutOn(c.arguments, "/dev/null").exitCode, 0) << c.arguments[0];
    }
}

// Partial files of killed runs go with the next output into their folder; files that are
// not provably one (another name, another content, a run still holding it) stay.
TEST_F(Writers, TheNextOutputRemovesWhatKilledOnesLeft) {
    const fs::path folder = scratch.Path() / "maps";
    fs::create_directory(folder);
    const auto put = [&](const char* name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    };
    put(".zenorama-partial-Ab12Cd", "%PDF-1.4 cut short");
    put(".zenorama-partial-Ef34Gh", "");
    put(".zenorama-partial-Ij56Kl", "\x89PNG\r\n\x1a\n...");
    put("map.pdf.partial", "%PDF-1.4 cut short");
    const struct {
        const char* name;
        const char* bytes;
    } kept[] = {
        {".zenorama-partial-Mn78Op", "a host's own notes"},
        {".zenorama-partial-short", "%PDF-"},
        {"other.pdf.partial", "%PDF-1.4"},
        {".zenorama-partial-Held00", "%PDF-1.4 still being written"},
    };
    for (const auto& k : kept) {
        put(k.name, k.bytes);
    }
    // A run still writing holds the lock on its partial file.
    const int held = open((folder / ".zenorama-partial-Held00").c_str(), O_RDONLY);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    const GalaxyRun run =
        RunGalaxy({"print", "--pages", "11-11", Galaxy(), (folder / "map.pdf").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    close(held);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".zenorama-partial-Held00",
                                              ".zenorama-partial-Mn78Op", ".zenorama-partial-short",
                                              "map.pdf", "other.pdf.partial"}));
}

// The work folders of killed `new --ships-only` runs go with the next such run; a folder
// with anything else in it, or one a run still holds, stays.
TEST_F(Writers, TheNextShipsOnlyRunRemovesTheWorkFoldersKilledOnesLeft) {
    const fs::path dir = scratch.Path() / "galaxy";
    fs::remove(dir / "SHIP.HST");
    const auto work = [&](const char* name) {
        const fs::path at = dir / name;
        EXPECT_EQ(RunGalaxy({"new", at.string()}).exitCode, 0);
        return at;
    };
    work(".zenorama-ships-Ab12Cd");
    fs::create_directory(dir / ".zenorama-ships-Ef34Gh"); // killed before it wrote
    std::ofstream(work(".zenorama-ships-Ij56Kl") / "notes.txt") << "a host's own";
    fs::create_directory(work(".zenorama-ships-Mn78Op") / "inside");
    const fs::path held = work(".zenorama-ships-Qr90St");
    const int lock = open((held / ".zenorama-ships-lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);

    const GalaxyRun run = RunGalaxy({"new", "--ships-only", dir.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("SHIP.HST"), std::string::npos) << run.out;
    close(lock);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir)) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".zenorama-ships-Ij56Kl", ".zenorama-ships-Mn78Op",
                                              ".zenorama-ships-Qr90St", "PLANET.NM", "RACE.NM",
                                              "SHIP.HST", "XYPLAN.DAT"}));
}

// The commands that write galaxies take a folder whose name is not UTF-8 as well.
TEST_F(Writers, GalaxyWritersInANonUtf8Folder) {
    const std::string g = (scratch.Path() / "g-\xff\xfe").string();
    const std::string table = (scratch.Path() / "t-\xff.csv").string();
    const std::vector<std::string> runs[] = {
        {"new", g},
        {"races", g, "--set", "2,long,The Quellan Reach"},
        {"size", g, "--x", "1000,3000"},
        {"generate", g, "rect", "--seed", "3"},
        {"export", g, table},
        {"import", g, table},
        {"check", g},
    };
    for (const std::vector<std::string>& arguments : runs) {
        SCOPED_TRACE(arguments[0]);
        const GalaxyRun run = RunGalaxy(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
    }
}

struct HelpCase {
    const char* command;
    const char* usage;
};

// Each command's help begins with its own usage line, as the user types it, and lists
// its own options only, in words a host knows.
TEST_F(Writers, EachCommandsHelpIsItsOwn) {
    const HelpCase cases[] = {
        {"info", "Usage: zenorama-galaxy info [OPTIONS] [DIR]\n"},
        {"render", "Usage: zenorama-galaxy render [OPTIONS] [DIR] OUT\n"},
        {"print", "Usage: zenorama-galaxy print [OPTIONS] [DIR] OUT\n"},
        {"generate", "Usage: zenorama-galaxy generate [OPTIONS] DIR PATTERN\n"},
        {"diff", "Usage: zenorama-galaxy diff [OPTIONS] DIR_A DIR_B\n"},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.command);
        const GalaxyRun run = RunGalaxy({c.command, "--help"});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out.rfind(c.usage, 0), 0u) << run.out;
        const std::string absent[] = {"--help-all", "twips",
                                      fs::path(ZENORAMA_GALAXY).parent_path().string(),
                                      std::string("\n  ") + c.command + "\n"};
        for (const std::string& text : absent) {
            EXPECT_EQ(run.out.find(text), std::string::npos) << text << "\n" << run.out;
        }
    }
}

// Messages that say what is missing, and what was written.
TEST_F(Writers, MessagesSayWhatIsMissingAndWhatWasWritten) {
    const GalaxyRun render = RunGalaxy({"render", Galaxy()});
    EXPECT_EQ(render.exitCode, 2);
    EXPECT_NE(render.err.find("OUT, is missing"), std::string::npos) << render.err;
    const GalaxyRun print = RunGalaxy({"print", Galaxy()});
    EXPECT_EQ(print.exitCode, 2);
    EXPECT_NE(print.err.find("OUT, is missing"), std::string::npos) << print.err;
    const GalaxyRun made = RunGalaxy({"new", (scratch.Path() / "fresh").string()});
    EXPECT_EQ(made.exitCode, 0);
    EXPECT_NE(made.out.find("Wrote a sample galaxy"), std::string::npos) << made.out;
    const GalaxyRun renamed = RunGalaxy({"races", Galaxy(), "--set", "4,plural,Vorrin Tides"});
    EXPECT_EQ(renamed.exitCode, 0) << renamed.err;
    EXPECT_EQ(renamed.out, "Race 4 plural: Vorrin Tides\nSaved the galaxy in " + Galaxy() + ".\n");
}

// Qt's own options are not the command line's: one is an unknown option, never an abort
// of a Qt start-up that the option broke.
TEST_F(Writers, QtOptionsAreNotTakenFromTheCommandLine) {
    const GalaxyRun run = RunGalaxy({"info", Galaxy(), "-platform", "nonesuch"});
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("platform"), std::string::npos) << run.err;
}

} // namespace
