// What the program remembers between runs, in its profile file under the user's
// configuration folder: the window's place and size, the zoom level and scroll position,
// the Options menu's checks, the label font and its colour, the printer and orientation
// chosen in Printer setup, and the galaxy folders opened, the last one first. A value
// that is missing, damaged or out of range gives the start value.
#pragma once

#include "platform/win.h"

#include <string>
#include <vector>

// The profile file, relative to the configuration folder.
inline constexpr const char* szSettingsFile = "zenorama/zenorama.ini";
// How many galaxy folders are remembered.
inline constexpr size_t RECENT_FOLDERS_MAX = 8;

// The window's remembered place and size, kept on the screen; CW_USEDEFAULT for each
// when none is remembered.
struct WINDOW_PLACE {
    int16_t x, y, cx, cy;
};
WINDOW_PLACE RememberedWindowPlace();

// Before the label font is first made: the remembered font and colour.
void RestoreLabelFont();
// After the galaxy is loaded: the zoom, the scroll position (within the galaxy range) and
// the Options checks, with the menu's marks; and the remembered printer, made the chosen
// one as if picked in Printer setup.
void RestoreView(HWND hwnd);
void RestorePrinter();

// Writes everything the window shows now.
void SaveSettings(HWND hwnd);

// The folder (an absolute path) goes first in the list of galaxy folders.
void RememberFolder(const std::string& folder);
// The remembered folders, the last one opened first.
std::vector<std::string> RecentFolders();
