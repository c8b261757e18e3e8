/*
 * Keeps the window's place, the view, the label font, the printer and the recent folders between
 * runs as text in one profile file. The restoring functions read that text into the shared globals
 * (DisplayOptions, lfTemp, crColor, pd), and SaveSettings writes the same globals back under the
 * same keys. Numbers are range-checked on reading, so a damaged entry leaves a default or the
 * present value in force. The folder list goes its own way: RememberFolder rewrites it at once,
 * and SaveSettings does not touch it.
 */
#include "app/settings.h"

#include "model/galaxy.h"
#include "platform/printer_blocks.h"
#include "printer/label_font.h"
#include "printer/printer_dc.h"
#include "resources/ids.h"
#include "view/display_options.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kWindow = "Window";
constexpr const char* kView = "View";
constexpr const char* kFont = "Label font";
constexpr const char* kPrinter = "Printer";
constexpr const char* kFolders = "Recent folders";

// Every value is a short text; keys of the program's own making.
std::string Text(const char* section, const char* key) {
    char buffer[4096];
    GetPrivateProfileString(section, key, "", buffer, sizeof buffer, szSettingsFile);
    return buffer;
}

// A whole number within [min, max], or the fallback when missing, damaged or outside.
int32_t Number(const char* section, const char* key, int32_t min, int32_t max, int32_t fallback) {
    const std::string text = Text(section, key);
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The empty test is needed because strtol gives 0 for an empty text, which would pass wherever
    // 0 is in range. Trailing characters are refused too: "12px" stops at the p and yields the
    // fallback.
    if (text.empty() || *end != '\0' || value < min || value > max) {
        return fallback;
    }
    return static_cast<int32_t>(value);
}

void Write(const char* section, const char* key, const std::string& value) {
    WritePrivateProfileString(section, key, value.c_str(), szSettingsFile);
}
void Write(const char* section, const char* key, int32_t value) {
    Write(section, key, std::to_string(value));
}

// Ties a settings key and a menu command to the flag they stand for. The pointer to member lets
// restoring and saving run over one table, so a new row is read, ticked in the menu and written
// without further code.
struct OptionItem {
    const char* key;
    WPARAM id;
    int16_t DISPLAY_OPTIONS::*flag;
};
constexpr OptionItem kOptions[] = {
    {"Names", IDM_NAMES, &DISPLAY_OPTIONS::bNames},
    {"Numbers", IDM_IDS, &DISPLAY_OPTIONS::bIDs},
    {"Grid", IDM_GRID, &DISPLAY_OPTIONS::bGrid},
    {"Printer sheets", IDM_MARK_SHEETS, &DISPLAY_OPTIONS::bMarkSheets},
    {"Ships", IDM_SHOW_SHIPS, &DISPLAY_OPTIONS::bShips}};

} // namespace

WINDOW_PLACE RememberedWindowPlace() {
    WINDOW_PLACE place{CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT};
    const int32_t cxScreen = GetSystemMetrics(SM_CXSCREEN);
    const int32_t cyScreen = GetSystemMetrics(SM_CYSCREEN);
    // The fallback 0 lies outside the accepted range, so 0 can only mean that no usable size is
    // stored; the default placement is then returned whole.
    const int32_t cx = Number(kWindow, "Width", 200, 32767, 0);
    const int32_t cy = Number(kWindow, "Height", 150, 32767, 0);
    if (cx == 0 || cy == 0 || cxScreen <= 0 || cyScreen <= 0) {
        return place;
    }
    // Never larger than the screen, and never off it: the whole window on the screen.
    place.cx = static_cast<int16_t>(std::min(cx, cxScreen));
    place.cy = static_cast<int16_t>(std::min(cy, cyScreen));
    const int32_t x = Number(kWindow, "X", -32768, 32767, 0);
    const int32_t y = Number(kWindow, "Y", -32768, 32767, 0);
    // The size is cut to the screen first, so the upper bound cannot be negative, as clamp
    // requires. With a screen 1920 wide and a window 800 wide, a stored X of 1500 becomes 1120.
    place.x = static_cast<int16_t>(std::clamp(x, 0, cxScreen - place.cx));
    place.y = static_cast<int16_t>(std::clamp(y, 0, cyScreen - place.cy));
    return place;
}

void RestoreLabelFont() {
    const std::string face = Text(kFont, "Face");
    // The name must leave room for its terminating null, or the strcpy below would overrun the
    // field. Without a usable face the other font values are ignored as well.
    if (face.empty() || face.size() >= sizeof lfTemp.lfFaceName) {
        return;
    }
    std::strcpy(lfTemp.lfFaceName, face.c_str());
    // The file holds the height as a positive number while lfHeight is negative: -12 is offered as
    // the fallback 12 and negated back to -12.
    lfTemp.lfHeight = static_cast<int16_t>(-Number(kFont, "Points", 4, 127, -lfTemp.lfHeight));
    lfTemp.lfWeight = static_cast<int16_t>(Number(kFont, "Weight", 0, 1000, lfTemp.lfWeight));
    lfTemp.lfItalic = static_cast<BYTE>(Number(kFont, "Italic", 0, 1, lfTemp.lfItalic));
    lfTemp.lfUnderline = static_cast<BYTE>(Number(kFont, "Underline", 0, 1, lfTemp.lfUnderline));
    lfTemp.lfStrikeOut = static_cast<BYTE>(Number(kFont, "Strikeout", 0, 1, lfTemp.lfStrikeOut));
    crColor = static_cast<COLORREF>(Number(kFont, "Colour", 0, 0xFFFFFF, int32_t(crColor)));
}

// Needs the galaxy range to be set already, since the offsets are checked against it; an offset
// outside the range leaves the present one.
void RestoreView(HWND hwnd) {
    DisplayOptions.iZoom =
        static_cast<int16_t>(Number(kView, "Zoom", ZOOM_MIN, ZOOM_MAX, DisplayOptions.iZoom));
    // The scroll bars' ranges: from 10 below the galaxy's start to its end.
    DisplayOptions.xOffset =
        Number(kView, "X", int32_t{wGalaxyXFrom} - 10, wGalaxyXTo, DisplayOptions.xOffset);
    DisplayOptions.yOffset =
        Number(kView, "Y", int32_t{wGalaxyYFrom} - 10, wGalaxyYTo, DisplayOptions.yOffset);
    for (const OptionItem& option : kOptions) {
        int16_t& flag = DisplayOptions.*option.flag;
        flag = static_cast<int16_t>(Number(kView, option.key, 0, 1, flag));
        // The menu's tick is set along with the flag so that the two agree from the start.
        CheckMenuItem(GetMenu(hwnd), option.id, flag != 0 ? MF_CHECKED : MF_UNCHECKED);
    }
}

void RestorePrinter() {
    const std::string device = Text(kPrinter, "Device");
    // A printer already chosen is kept; replacing its handle here would also lose the block it
    // refers to.
    if (device.empty() || pd.hDevNames != 0) {
        return;
    }
    pd.hDevNames = platform::MakeDevNames(Text(kPrinter, "Driver"), device, Text(kPrinter, "Port"));
    pd.hDevMode = platform::MakeDevMode(
        device, static_cast<int16_t>(Number(kPrinter, "Orientation", DMORIENT_PORTRAIT,
                                            DMORIENT_LANDSCAPE, DMORIENT_PORTRAIT)));
}

void SaveSettings(HWND hwnd) {
    RECT rc{};
    GetWindowRect(hwnd, &rc);
    // An empty rectangle is not written, so the place stored earlier survives.
    if (rc.right > rc.left && rc.bottom > rc.top) {
        Write(kWindow, "X", rc.left);
        Write(kWindow, "Y", rc.top);
        Write(kWindow, "Width", rc.right - rc.left);
        Write(kWindow, "Height", rc.bottom - rc.top);
    }
    Write(kView, "Zoom", DisplayOptions.iZoom);
    Write(kView, "X", DisplayOptions.xOffset);
    Write(kView, "Y", DisplayOptions.yOffset);
    for (const OptionItem& option : kOptions) {
        Write(kView, option.key, DisplayOptions.*option.flag != 0 ? 1 : 0);
    }

    Write(kFont, "Face", lfTemp.lfFaceName);
    Write(kFont, "Points", -lfTemp.lfHeight);
    Write(kFont, "Weight", lfTemp.lfWeight);
    Write(kFont, "Italic", lfTemp.lfItalic != 0 ? 1 : 0);
    Write(kFont, "Underline", lfTemp.lfUnderline != 0 ? 1 : 0);
    Write(kFont, "Strikeout", lfTemp.lfStrikeOut != 0 ? 1 : 0);
    // The mask keeps the value within the 0 to 0xFFFFFF that RestoreLabelFont accepts.
    Write(kFont, "Colour", int32_t(crColor & 0xFFFFFF));

    // The printer of Printer setup, or the remembered one while it is there; none: the
    // default printer serves next time too.
    WritePrivateProfileString(kPrinter, nullptr, nullptr, szSettingsFile);
    auto* pNames =
        pd.hDevNames != 0 ? static_cast<const DEVNAMES*>(GlobalLock(pd.hDevNames)) : nullptr;
    if (pNames) {
        // The DEVNAMES offsets count from the start of the block, so the strings must be written
        // before it is unlocked.
        const char* pBlock = reinterpret_cast<const char*>(pNames);
        Write(kPrinter, "Driver", pBlock + pNames->wDriverOffset);
        Write(kPrinter, "Device", pBlock + pNames->wDeviceOffset);
        Write(kPrinter, "Port", pBlock + pNames->wOutputOffset);
        GlobalUnlock(pd.hDevNames);
        auto* pMode =
            pd.hDevMode != 0 ? static_cast<const DEVMODE*>(GlobalLock(pd.hDevMode)) : nullptr;
        if (pMode) {
            // The orientation field means something only when its bit is set in dmFields; with no
            // key written, RestorePrinter takes portrait.
            if (pMode->dmFields & DM_ORIENTATION) {
                Write(kPrinter, "Orientation", pMode->dmOrientation);
            }
            GlobalUnlock(pd.hDevMode);
        }
    }
}

// The old list is read before its section is cleared, then the folder is moved to the front: A, B,
// C with B opened again becomes B, A, C. Beyond the maximum the oldest drop out. Paths are
// compared as text, so "/a" and "/a/" count as two folders.
void RememberFolder(const std::string& folder) {
    std::vector<std::string> folders = RecentFolders();
    folders.erase(std::remove(folders.begin(), folders.end(), folder), folders.end());
    folders.insert(folders.begin(), folder);
    folders.resize(std::min(folders.size(), RECENT_FOLDERS_MAX));
    // A null key deletes the whole section, so no entry of a longer earlier list stays behind the
    // new ones.
    WritePrivateProfileString(kFolders, nullptr, nullptr, szSettingsFile);
    for (size_t i = 0; i < folders.size(); ++i) {
        Write(kFolders, std::to_string(i + 1).c_str(), folders[i]);
    }
}

std::vector<std::string> RecentFolders() {
    std::vector<std::string> folders;
    for (size_t i = 1; i <= RECENT_FOLDERS_MAX; ++i) {
        std::string folder = Text(kFolders, std::to_string(i).c_str());
        // Empty entries, relative paths and repeats are skipped rather than ending the loop, so a
        // gap in the numbering does not hide the folders after it.
        if (!folder.empty() && folder.front() == '/' &&
            std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(std::move(folder));
        }
    }
    return folders;
}
