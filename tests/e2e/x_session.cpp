/*
 * Drives the program from outside with shell commands and reads back what it shows and writes.
 * E2eMain stores the four command-line paths in globals that the helpers build their commands
 * from, so it has to run before them. Program starts and ends the process, Xdo sends it input, and
 * Capture fetches what xdotool reports, with windows passed around as id strings. The program
 * reacts some time after a key or click is sent, so results are polled for with WaitUntil, and an
 * empty id or false tells the test that the wait ran out.
 */
#include "x_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

std::string program, galaxyTool, probe, screenshotDir;

Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

uint16_t Word(const Bytes& b, size_t at) {
    // Low byte first: bytes 09 03 give 0x0309, which is 777. The caller must make sure that at + 1
    // is inside b.
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

void PutWord(Bytes& b, size_t at, uint16_t w) {
    b[at] = static_cast<uint8_t>(w & 0xFF);
    b[at + 1] = static_cast<uint8_t>(w >> 8);
}

std::string Capture(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> buf;
        // fgets hands over at most 255 characters at a time, so a longer line arrives in pieces
        // that join up again in out.
        while (fgets(buf.data(), buf.size(), pipe)) {
            out += buf.data();
        }
        pclose(pipe);
    }
    return out;
}

int Shell(const std::string& command) {
    // This is the raw wait status, not the bare exit code: on Linux a command that exits with 1
    // gives 256. Compare it with 0 only.
    return std::system(command.c_str());
}

fs::path NewGalaxy(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    // A process id can come round again, so a folder left by an earlier run may have this very
    // name.
    fs::remove_all(dir);
    EXPECT_EQ(Shell("'" + galaxyTool + "' new '" + dir.string() + "' >/dev/null"), 0);
    return dir;
}

// xdotool with the arguments; returns its exit status.
int Xdo(const std::string& args) {
    return Shell("xdotool " + args);
}

bool Settle(const std::string& window) {
    // Built once, at the first call, so probe must already be set by then.
    static const std::string settle = (fs::path(probe).parent_path() / "settle").string();
    return Shell("'" + settle + "' " + window) == 0;
}

namespace {

std::vector<std::string> WindowsMatching(const std::string& pattern) {
    std::vector<std::string> ids;
    // The pattern is a regular expression inside single quotes, so it must not contain a single
    // quote itself. No match leaves out empty, and the list too.
    std::string out = Capture("xdotool search --onlyvisible --name '" + pattern + "' 2>/dev/null");
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) {
            end = out.size();
        }
        if (end > start) {
            ids.push_back(out.substr(start, end - start));
        }
        start = end + 1;
    }
    return ids;
}

} // namespace

std::vector<std::string> WindowsNamed(const std::string& title) {
    // The anchors keep "Zenorama" from also finding "Zenorama help", and a message box's caption
    // from finding the main window, whose title goes on after it. Regex characters in title keep
    // their special meaning.
    return WindowsMatching("^" + title + "$");
}

std::vector<std::string> MainWindows() {
    return WindowsMatching(std::string("^\\*?") + kTitle + " - ");
}

std::string MainWindowTitle(const fs::path& folder, bool modified) {
    return std::string(modified ? "*" : "") + kTitle + " - " + folder.filename().string();
}

std::string WindowTitle(const std::string& window) {
    std::string title = Capture("xdotool getwindowname " + window + " 2>/dev/null");
    if (!title.empty() && title.back() == '\n') {
        title.pop_back();
    }
    return title;
}

bool HasFocus(const std::string& window) {
    // The newline is part of the comparison because xdotool ends the id with one.
    return Capture("xdotool getwindowfocus 2>/dev/null") == window + "\n";
}

std::string FocusedWindowNamed(const std::string& title, int seconds) {
    std::string found;
    WaitUntil(
        [&] {
            const std::vector<std::string> windows = WindowsNamed(title);
            // Assigned anew at each poll, so a window that loses the focus or gains a namesake
            // does not linger as the answer.
            found = windows.size() == 1 && HasFocus(windows.front()) ? windows.front() : "";
            return !found.empty();
        },
        seconds);
    return found;
}

void Screenshot(const std::string& window, const std::string& name) {
    Shell("import -window " + window + " '" + screenshotDir + "/" + name + "'");
}

void ClickAt(const DialogFrame& dialog, double x, double y, int clicks) {
    const Size size = WindowSize(dialog.window);
    // Scales dialog units to pixels: in a window 458 pixels wide for 229 units, x = 200 becomes
    // 400.
    const int px = int(x * size.width / dialog.unitsWide);
    const int py = int(y * size.height / dialog.unitsHigh);
    Xdo("mousemove --window " + dialog.window + " " + std::to_string(px) + " " +
        std::to_string(py) + " click --repeat " + std::to_string(clicks) + " --delay 80 1");
}

void TypeInto(const DialogFrame& dialog, double x, double y, const std::string& text) {
    ClickAt(dialog, x, y);
    Xdo("key ctrl+a");
    Xdo("type --delay 40 '" + text + "'");
}

Mouse MouseLocation() {
    Mouse m;
    // When the output does not parse, the coordinates keep their initial 0.
    std::sscanf(Capture("xdotool getmouselocation").c_str(), "x:%d y:%d", &m.x, &m.y);
    return m;
}

Size WindowSize(const std::string& window) {
    Size size;
    const std::string out = Capture("xdotool getwindowgeometry --shell " + window);
    const size_t w = out.find("WIDTH="), hgt = out.find("HEIGHT=");
    if (w != std::string::npos && hgt != std::string::npos) {
        // Skips the 6 characters of "WIDTH=" (7 for "HEIGHT=" below); atoi then stops at the
        // line's end.
        size.width = std::atoi(out.c_str() + w + 6);
        size.height = std::atoi(out.c_str() + hgt + 7);
    }
    return size;
}

// Opens a menu with Alt and its mnemonic, then chooses the item by its mnemonic.
void Menu(const std::string& window, char menu, char item) {
    MenuKeys(window, menu, std::string(1, item));
}

void MenuKeys(const std::string& window, char menu, const std::string& keys) {
    Xdo("windowfocus --sync " + window);
    Xdo(std::string("key alt+") + menu);
    Xdo("key --delay 100 " + keys);
}

bool AnswerMessageBox(const std::string& caption) {
    if (!WaitUntil([&] { return !WindowsNamed(caption).empty(); }, 10)) {
        return false;
    }
    // The box is the newest window of that title, the one with the highest id; another
    // box of the same title may follow it at once.
    const std::vector<std::string> shown = WindowsNamed(caption);
    // Ids are compared as numbers, since as text "9" would rank above "10".
    const std::string box = *std::max_element(
        shown.begin(), shown.end(),
        [](const std::string& a, const std::string& b) { return std::stoul(a) < std::stoul(b); });
    if (!WaitUntil([&] { return HasFocus(box); }, 10)) {
        return false;
    }
    Xdo("key Return");
    // Waits for this id to go, not for the caption to vanish, so a following box of the same title
    // does not count as a failure.
    return WaitUntil(
        [&] {
            const std::vector<std::string> windows = WindowsNamed(caption);
            return std::find(windows.begin(), windows.end(), box) == windows.end();
        },
        10);
}

std::string AwaitMainWindow() {
    if (Shell("'" + probe + "' --timeout 60 --wait") != 0 || MainWindows().size() != 1) {
        return "";
    }
    const std::string window = MainWindows().front();
    Settle(window);
    return window;
}

bool FindPlanetByNumber(const std::string& window, int id, const std::string& screenshot) {
    Menu(window, 'o', 'f');
    const std::string find = FocusedWindowNamed("Find planet");
    if (find.empty()) {
        return false;
    }
    Xdo("key Tab Tab Tab");
    Xdo("type " + std::to_string(id));
    if (!screenshot.empty()) {
        Screenshot(find, screenshot);
    }
    // The number field is two stops past Find (Find, Cancel, number), hence two steps back before
    // Return.
    Xdo("key shift+Tab shift+Tab Return");
    const bool closed = WaitUntil([] { return WindowsNamed("Find planet").empty(); });
    if (!closed) {
        Screenshot(find, "find-dialog-still-open.png");
    }
    return closed;
}

bool SaveGalaxy(const std::string& window, const fs::path& file) {
    // Taken before the menu opens; read any later, it could already be the new time and the wait
    // would never see a change.
    const auto written = fs::last_write_time(file);
    Menu(window, 'f', 's');
    return AnswerMessageBox(kTitle) &&
           WaitUntil([&] { return fs::last_write_time(file) != written; });
}

Program::Program(const fs::path& dir, const fs::path& config) {
    pid_ = fork();
    if (pid_ == 0) {
        if (chdir(dir.c_str()) != 0) {
            _exit(127);
        }
        // Each run starts with nothing remembered from another, unless it is given the
        // folder of one, and leaves the user's own settings alone.
        const char* runtime = getenv("XDG_RUNTIME_DIR");
        // Runs in the child, and exec keeps the process id, so two Programs started by one test
        // get different folders.
        const std::string own =
            std::string(runtime ? runtime : "/tmp") + "/config-" + std::to_string(getpid());
        setenv("XDG_CONFIG_HOME", config.empty() ? own.c_str() : config.c_str(), 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl failed. _exit ends the child at once, so it neither carries on
        // with the tests nor flushes output buffers copied from the parent.
        _exit(127);
    }
}

Program::~Program() {
    // Running also reaps a child that has ended, so the signal goes only to a process id that is
    // still ours. The waitpid then leaves no zombie behind.
    if (Running()) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

bool Program::Running() {
    // Once reaped, the child is unknown to waitpid, which would return -1 and make it look as if
    // it were still running.
    if (exited_) {
        return false;
    }
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        // Kept as waitpid's raw status, to be taken apart with WIFEXITED and WEXITSTATUS; it stays
        // -1 until a call here has seen the end.
        exitStatus_ = status;
    }
    return !exited_;
}

int E2eMain(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own flags from argv, so only the program name and the
    // four paths are counted.
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: %s ZENORAMA ZENORAMA-GALAXY FIRST-PAINT-PROBE SCREENSHOT-DIR\n",
                     argv[0]);
        return 2;
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "%s: no DISPLAY; run it on a server of its own with xvfb_session\n",
                     argv[0]);
        return 2;
    }
    // Made absolute because Program's child changes to the galaxy folder before it executes
    // program, where a relative path would no longer lead to it.
    program = fs::absolute(argv[1]).string();
    galaxyTool = fs::absolute(argv[2]).string();
    probe = fs::absolute(argv[3]).string();
    screenshotDir = fs::absolute(argv[4]).string();
    fs::create_directories(screenshotDir);
    return RUN_ALL_TESTS();
}
