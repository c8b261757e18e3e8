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
        while (fgets(buf.data(), buf.size(), pipe)) {
            out += buf.data();
        }
        pclose(pipe);
    }
    return out;
}

int Shell(const std::string& command) {
    return std::system(command.c_str());
}

// xdotool with the arguments; returns its exit status.
int Xdo(const std::string& args) {
    int status = Shell("xdotool " + args);
    Pause(150);
    return status;
}

// The visible windows whose title is exactly title.
std::vector<std::string> WindowsNamed(const std::string& title) {
    std::vector<std::string> ids;
    std::string out = Capture("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null");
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

bool HasFocus(const std::string& window) {
    return Capture("xdotool getwindowfocus 2>/dev/null") == window + "\n";
}

std::string FocusedWindowNamed(const std::string& title, int seconds) {
    std::string found;
    WaitUntil(
        [&] {
            const std::vector<std::string> windows = WindowsNamed(title);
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
    std::sscanf(Capture("xdotool getmouselocation").c_str(), "x:%d y:%d", &m.x, &m.y);
    return m;
}

Size WindowSize(const std::string& window) {
    Size size;
    const std::string out = Capture("xdotool getwindowgeometry --shell " + window);
    const size_t w = out.find("WIDTH="), hgt = out.find("HEIGHT=");
    if (w != std::string::npos && hgt != std::string::npos) {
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
    const size_t before = caption == kTitle ? 1 : 0;
    if (!WaitUntil([&] { return WindowsNamed(caption).size() > before; }, 10)) {
        return false;
    }
    // The box is the newest window of that title, the one with the highest id; another
    // box of the same title may follow it at once.
    const std::vector<std::string> shown = WindowsNamed(caption);
    const std::string box = *std::max_element(
        shown.begin(), shown.end(),
        [](const std::string& a, const std::string& b) { return std::stoul(a) < std::stoul(b); });
    if (!WaitUntil([&] { return HasFocus(box); }, 10)) {
        return false;
    }
    Xdo("key Return");
    return WaitUntil(
        [&] {
            const std::vector<std::string> windows = WindowsNamed(caption);
            return std::find(windows.begin(), windows.end(), box) == windows.end();
        },
        10);
}

std::string AwaitMainWindow() {
    if (Shell("'" + probe + "' --timeout 60 --wait") != 0 || WindowsNamed(kTitle).size() != 1) {
        return "";
    }
    const std::string window = WindowsNamed(kTitle).front();
    Pause(500);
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
    Xdo("key shift+Tab shift+Tab Return");
    const bool closed = WaitUntil([] { return WindowsNamed("Find planet").empty(); });
    if (!closed) {
        Screenshot(find, "find-dialog-still-open.png");
    }
    return closed;
}

bool SaveGalaxy(const std::string& window, const fs::path& file) {
    const auto written = fs::last_write_time(file);
    Menu(window, 'f', 's');
    return AnswerMessageBox(kTitle) &&
           WaitUntil([&] { return fs::last_write_time(file) != written; });
}

Program::Program(const fs::path& dir) {
    pid_ = fork();
    if (pid_ == 0) {
        if (chdir(dir.c_str()) != 0) {
            _exit(127);
        }
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
}

Program::~Program() {
    if (Running()) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

bool Program::Running() {
    if (exited_) {
        return false;
    }
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        exitStatus_ = status;
    }
    return !exited_;
}

namespace {

// An X server of our own on a free display number, which Xvfb picks and reports.
pid_t StartXvfb() {
    int fds[2];
    if (pipe(fds) != 0) {
        return -1;
    }
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // The server writes the number and the newline apart, and ends if the newline finds
    // the pipe closed: so the pipe stays open until the newline has come.
    std::string number;
    char c = 0;
    while (number.size() < 16 && read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (c != '\n' || number.empty()) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    return pid;
}

} // namespace

int E2eMain(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: %s ZENORAMA ZENORAMA-GALAXY FIRST-PAINT-PROBE SCREENSHOT-DIR\n",
                     argv[0]);
        return 2;
    }
    program = fs::absolute(argv[1]).string();
    galaxyTool = fs::absolute(argv[2]).string();
    probe = fs::absolute(argv[3]).string();
    screenshotDir = fs::absolute(argv[4]).string();
    fs::create_directories(screenshotDir);
    const fs::path runtime =
        fs::temp_directory_path() / ("zenorama-e2e-run-" + std::to_string(getpid()));
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    // Servers that other programs start at the same moment can take the display number
    // this one picked, and it ends before it reports one: then it is started again.
    pid_t xvfb = -1;
    for (int attempt = 0; attempt < 5 && xvfb <= 0; ++attempt) {
        if (attempt > 0) {
            Pause(200 * attempt);
        }
        xvfb = StartXvfb();
    }
    if (xvfb <= 0) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    fs::remove_all(runtime);
    return result;
}
