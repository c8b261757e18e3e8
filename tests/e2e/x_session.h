// What the end-to-end tests share: the program run in a galaxy folder on an X server of
// the test's own (Xvfb), driven with xdotool, and the galaxy files read as bytes.
//
// A test binary's main is E2eMain: it takes ZENORAMA ZENORAMA-GALAXY FIRST-PAINT-PROBE
// SCREENSHOT-DIR and runs the tests on the X server that xvfb_session started for it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The paths E2eMain was given.
extern std::string program, galaxyTool, probe, screenshotDir;

// The caption of the program's message boxes; the main window's title is it followed by
// " - " and the galaxy's folder, with a leading "*" while there are unsaved edits.
inline constexpr const char kTitle[] = "Galaxy map of QUORVEX v3.0";
std::string MainWindowTitle(const fs::path& folder, bool modified = false);

Bytes ReadBytes(const fs::path& path);
uint16_t Word(const Bytes& b, size_t at);
void PutWord(Bytes& b, size_t at, uint16_t w);

// A shell command's output, or its exit status.
std::string Capture(const std::string& command);
int Shell(const std::string& command);

// A fresh galaxy from the tool, in a folder of the test's own (named after name and the
// test's process).
fs::path NewGalaxy(const std::string& name);

// xdotool with the arguments; returns its exit status.
int Xdo(const std::string& args);
// Waits until the program has dealt with the input sent so far and painted what it asked
// for: it answers a ping to window, and the window then holds still (the settle program
// beside the probe). False when that does not come within 10 s.
bool Settle(const std::string& window);
// The visible windows whose title is exactly title.
std::vector<std::string> WindowsNamed(const std::string& title);
// The visible windows titled as the main window is, and one title of them.
std::vector<std::string> MainWindows();
std::string WindowTitle(const std::string& window);

bool WaitUntil(const auto& condition, int seconds = 20) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

// Whether window has the keyboard focus. A window shown by the program gets it a moment
// after it is visible, and keys typed before go to the window that had it.
bool HasFocus(const std::string& window);
// The one visible window titled title once it has the keyboard focus; "" if that does
// not come within the seconds.
std::string FocusedWindowNamed(const std::string& title, int seconds = 20);

// The window as a PNG named name in the screenshot folder.
void Screenshot(const std::string& window, const std::string& name);

struct Mouse {
    int x = 0, y = 0;
};
Mouse MouseLocation();

// A window's size in pixels (its client area: the server runs no window manager).
struct Size {
    int width = 0, height = 0;
};
Size WindowSize(const std::string& window);

// A dialog's window and its template's size in dialog units, by which points of the
// template are found on screen.
struct DialogFrame {
    std::string window;
    int unitsWide, unitsHigh;
};
// A click at a point of a dialog given in its dialog units; clicks 2 is a double click.
void ClickAt(const DialogFrame& dialog, double x, double y, int clicks = 1);
// Clicks into a field, selects its text and types text over it.
void TypeInto(const DialogFrame& dialog, double x, double y, const std::string& text);

// Opens a menu with Alt and its mnemonic, then chooses the item by its mnemonic.
void Menu(const std::string& window, char menu, char item);
// Opens a menu with Alt and its mnemonic, then presses keys (xdotool key names, such as
// "Up Right Return" for an item without a mnemonic).
void MenuKeys(const std::string& window, char menu, const std::string& keys);
// Answers the message box titled caption that the last command opened with Enter, its
// default button (OK, Yes), and waits until that box is gone.
bool AnswerMessageBox(const std::string& caption);

// Waits until the program's map is painted; the main window's id, or "" when the map did
// not appear or more than one main window did.
std::string AwaitMainWindow();
// Options, Find planet, by number: Tab from the list over Find and Cancel to the number,
// type it, back to Find and press it. The cursor lands on the planet. With a screenshot
// name, a picture of the dialog with the number typed. False when the dialog did not
// open or did not close (then find-dialog-still-open.png shows it).
bool FindPlanetByNumber(const std::string& window, int id, const std::string& screenshot = "");
// File, Save galaxy, when only the confirmation comes (dChecksum 0), answered OK; true
// once file, one of the galaxy files, has been written anew.
bool SaveGalaxy(const std::string& window, const fs::path& file);

// The program, started in a galaxy directory and ended when the test ends.
class Program {
  public:
    // The program on the galaxy in dir, with nothing remembered from another run; or with
    // what earlier runs given the same config folder remembered.
    explicit Program(const fs::path& dir, const fs::path& config = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Running();
    int ExitStatus() const { return exitStatus_; }

  private:
    pid_t pid_ = -1;
    bool exited_ = false;
    int exitStatus_ = -1;
};

int E2eMain(int argc, char** argv);
