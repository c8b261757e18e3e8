// End to end on a real X display (Xvfb), driven with xdotool: find a planet of a fresh
// galaxy, click on it, drag it with the right button and place it with a left click,
// correct the checksum from the menu, save, and compare the saved files with what the
// moves must give.
//
// Usage: edit_planet_test ZENORAMA ZENORAMA-GALAXY FIRST-PAINT-PROBE SCREENSHOT-DIR
// It starts an X server of its own (Xvfb) and leaves screenshots of the main window after
// the pick, during the drag, and of the find dialog in SCREENSHOT-DIR.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

std::string program, galaxyTool, probe, screenshotDir;

constexpr const char kTitle[] = "Galaxy map of QUORVEX v3.0";
constexpr const char kDefaultGalaxyName[] = "Standard galaxy created by HOST.EXE.";
constexpr int kPlanets = 500;
constexpr int kRecord = 6; // x, y, Char1, bUnplaced

// The drag: 36 pixels right and 36 up. At 96 pixels per inch a pixel is 15 twips, so at
// zoom 25 that is 540 twips, 21.6 galaxy units: 21 units whatever the rounding of the
// planet's own pixel, which lies within a pixel of its exact place.
constexpr int kDragPixels = 36;
constexpr int kDragUnits = 21;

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

void Pause(int ms = 300) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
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

bool WaitUntil(const auto& condition, int seconds = 20) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (condition()) {
            return true;
        }
        Pause(100);
    }
    return condition();
}

void Screenshot(const std::string& window, const std::string& name) {
    Shell("import -window " + window + " '" + screenshotDir + "/" + name + "'");
}

struct Mouse {
    int x = 0, y = 0;
};

Mouse MouseLocation() {
    Mouse m;
    std::sscanf(Capture("xdotool getmouselocation").c_str(), "x:%d y:%d", &m.x, &m.y);
    return m;
}

// The program, started in a galaxy directory and ended when the test ends.
class Program {
  public:
    explicit Program(const fs::path& dir) {
        pid_ = fork();
        if (pid_ == 0) {
            if (chdir(dir.c_str()) != 0) {
                _exit(127);
            }
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Program() {
        if (Running()) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Running() {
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
    int ExitStatus() const { return exitStatus_; }

  private:
    pid_t pid_ = -1;
    bool exited_ = false;
    int exitStatus_ = -1;
};

struct Planet {
    int id;
    uint16_t x, y;
};

// A planet well inside the default range, away from the start of the table (the
// correction moves the first records), with no other planet near it or near where the
// drag puts it, so that a click picks it and the drag moves it alone.
std::optional<Planet> ChoosePlanet(const Bytes& coords) {
    auto near = [&](int skip, int x, int y) {
        for (int k = 0; k < kPlanets; ++k) {
            int dx = Word(coords, k * kRecord) - x;
            int dy = Word(coords, k * kRecord + 2) - y;
            if (k != skip && dx * dx + dy * dy < 15 * 15) {
                return true;
            }
        }
        return false;
    };
    for (int k = 30; k < kPlanets; ++k) {
        uint16_t x = Word(coords, k * kRecord);
        uint16_t y = Word(coords, k * kRecord + 2);
        if (coords[k * kRecord + 5] == 0 && x >= 1600 && x <= 2400 && y >= 1600 && y <= 2400 &&
            !near(k, x, y) && !near(k, x + kDragUnits, y + kDragUnits)) {
            return Planet{k + 1, x, y};
        }
    }
    return std::nullopt;
}

// What XYPLAN.DAT must hold after the moves and the save: planet p moved by kDragUnits
// right and up; dChecksum kDragUnits corrected by moving the first kDragUnits records one
// unit left; the galaxy range and the name shown in the info bar stored in the Char1 bytes.
Bytes ExpectedCoords(Bytes coords, const Planet& p) {
    PutWord(coords, (p.id - 1) * kRecord, static_cast<uint16_t>(p.x + kDragUnits));
    PutWord(coords, (p.id - 1) * kRecord + 2, static_cast<uint16_t>(p.y + kDragUnits));
    for (int k = 0; k < kDragUnits; ++k) {
        PutWord(coords, k * kRecord, static_cast<uint16_t>(Word(coords, k * kRecord) - 1));
    }
    std::string name;
    for (int k = 8; k < 200 && coords[k * kRecord + 4] != 0; ++k) {
        name += static_cast<char>(coords[k * kRecord + 4]);
    }
    if (name.empty()) {
        name = kDefaultGalaxyName;
    }
    const uint16_t range[4] = {1000, 3000, 1000, 3000}; // XFrom, XTo, YFrom, YTo
    for (int i = 0; i < 4; ++i) {
        coords[(2 * i) * kRecord + 4] = static_cast<uint8_t>(range[i] & 0xFF);
        coords[(2 * i + 1) * kRecord + 4] = static_cast<uint8_t>(range[i] >> 8);
    }
    for (size_t i = 0; i <= name.size(); ++i) {
        coords[(8 + i) * kRecord + 4] = i < name.size() ? static_cast<uint8_t>(name[i]) : 0;
    }
    return coords;
}

// Opens a menu with Alt and its mnemonic, then chooses the item by its mnemonic.
void Menu(const std::string& window, char menu, char item) {
    Xdo("windowfocus --sync " + window);
    Xdo(std::string("key alt+") + menu);
    Xdo(std::string("key ") + item);
}

// Answers the message box titled caption that the last command opened with Enter, its
// default button OK. The main window shares its title with some of its boxes.
bool AnswerMessageBox(const std::string& caption) {
    const size_t before = caption == kTitle ? 1 : 0;
    if (!WaitUntil([&] { return WindowsNamed(caption).size() > before; }, 10)) {
        return false;
    }
    Xdo("key Return");
    return WaitUntil([&] { return WindowsNamed(caption).size() == before; }, 10);
}

TEST(EditPlanetEndToEnd, PickDragPlaceCorrectAndSave) {
    fs::path dir = fs::temp_directory_path() / ("zenorama-edit-e2e-" + std::to_string(getpid()));
    fs::remove_all(dir);
    ASSERT_EQ(Shell("'" + galaxyTool + "' new '" + dir.string() + "' >/dev/null"), 0);
    const Bytes coords = ReadBytes(dir / "XYPLAN.DAT");
    const Bytes names = ReadBytes(dir / "PLANET.NM");
    const Bytes races = ReadBytes(dir / "RACE.NM");
    const Bytes ships = ReadBytes(dir / "SHIP.HST");
    ASSERT_EQ(coords.size(), size_t{kPlanets * kRecord});
    // The correction has room to move the first records, and the save's name placement
    // finds no coincident planets to move apart.
    for (int k = 0; k < kPlanets; ++k) {
        ASSERT_GT(Word(coords, k * kRecord), 11) << "planet " << k + 1;
        for (int j = 0; j < k; ++j) {
            ASSERT_FALSE(Word(coords, k * kRecord) == Word(coords, j * kRecord) &&
                         Word(coords, k * kRecord + 2) == Word(coords, j * kRecord + 2))
                << "planets " << j + 1 << " and " << k + 1 << " coincide";
        }
    }
    const std::optional<Planet> p = ChoosePlanet(coords);
    ASSERT_TRUE(p.has_value());

    Program zenorama(dir);
    ASSERT_EQ(Shell("'" + probe + "' --timeout 60 --wait"), 0) << "the map did not appear";
    ASSERT_EQ(WindowsNamed(kTitle).size(), 1u);
    const std::string window = WindowsNamed(kTitle).front();
    Pause(500);

    // Find the planet by number: Tab from the list over Find and Cancel to the number,
    // type it, back to Find and press it. The cursor lands on the planet.
    Menu(window, 'o', 'f');
    ASSERT_TRUE(WaitUntil([] { return WindowsNamed("Find planet").size() == 1; }));
    Xdo("key Tab Tab Tab");
    Xdo("type " + std::to_string(p->id));
    Screenshot(WindowsNamed("Find planet").front(), "find-dialog.png");
    Xdo("key shift+Tab shift+Tab Return");
    ASSERT_TRUE(WaitUntil([] { return WindowsNamed("Find planet").empty(); }));
    Pause(300);

    // Click on it: the pick centres on it again and the bar shows it.
    Xdo("click 1");
    Pause(500);
    Screenshot(window, "info-bar-after-pick.png");
    const Mouse onPlanet = MouseLocation();

    // Hold the right button, move, place with a left click, let go.
    Xdo("mousedown 3");
    for (int step = 0; step < 3; ++step) {
        Xdo("mousemove_relative -- " + std::to_string(kDragPixels / 3) + " " +
            std::to_string(-kDragPixels / 3));
    }
    const Mouse dropped = MouseLocation();
    EXPECT_EQ(dropped.x - onPlanet.x, kDragPixels);
    EXPECT_EQ(onPlanet.y - dropped.y, kDragPixels);
    Pause(300);
    Screenshot(window, "info-bar-during-drag.png");
    Xdo("click 1");
    Xdo("mouseup 3");
    Pause(300);
    ASSERT_EQ(WindowsNamed(kTitle).size(), 1u) << "a message box opened when placing";

    // Edit galaxy, Correct checksum; OK.
    Menu(window, 'e', 'c');
    ASSERT_TRUE(AnswerMessageBox("Correct checksum"));
    // File, Save galaxy; dChecksum is 0 now, so only the confirmation comes.
    const auto written = fs::last_write_time(dir / "XYPLAN.DAT");
    Menu(window, 'f', 's');
    ASSERT_TRUE(AnswerMessageBox(kTitle));
    ASSERT_TRUE(WaitUntil([&] { return fs::last_write_time(dir / "XYPLAN.DAT") != written; }));
    // File, Exit.
    Menu(window, 'f', 'x');
    ASSERT_TRUE(WaitUntil([&] { return !zenorama.Running(); }));

    const Bytes saved = ReadBytes(dir / "XYPLAN.DAT");
    const Bytes expected = ExpectedCoords(coords, *p);
    ASSERT_EQ(saved.size(), expected.size());
    for (int k = 0; k < kPlanets; ++k) {
        for (int b = 0; b < kRecord; ++b) {
            EXPECT_EQ(saved[k * kRecord + b], expected[k * kRecord + b])
                << "planet " << k + 1 << " byte " << b;
        }
    }
    EXPECT_EQ(ReadBytes(dir / "PLANET.NM"), names);
    EXPECT_EQ(ReadBytes(dir / "RACE.NM"), races);
    EXPECT_EQ(ReadBytes(dir / "SHIP.HST"), ships);
    fs::remove_all(dir);
}

} // namespace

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
    char number[16] = {};
    ssize_t n = read(fds[0], number, sizeof number - 1);
    close(fds[0]);
    if (n <= 0) {
        return -1;
    }
    setenv("DISPLAY", (":" + std::string(number, std::strcspn(number, "\n"))).c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    return pid;
}

int main(int argc, char** argv) {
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
    const pid_t xvfb = StartXvfb();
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
