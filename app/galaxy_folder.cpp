// Which folder the galaxy comes from: the one named on the command line, the current
// folder, or, when the program starts with neither a folder nor a galaxy where it is (as
// from the desktop's menu, in the home folder), one the user chooses.
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "app/settings.h"
#include "model/galaxy_files.h"
#include "platform/commdlg.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kGalaxyFiles[] = {szNamesFile, szCoordsFile, szRaceFile, szShipFile};

bool AnyGalaxyFileHere() {
    std::error_code error;
    for (const char* pszFile : kGalaxyFiles) {
        if (fs::exists(pszFile, error)) {
            return true;
        }
    }
    return false;
}

// Makes the folder the current one, where the galaxy files are read and written; else
// the user is told why, and false.
bool EnterFolder(const char* pszFolder) {
    if (chdir(pszFolder) == 0) {
        return true;
    }
    const std::string text =
        LoadErrorText(pszFolder, std::string(pszFolder) + ": " + std::strerror(errno));
    MessageBox(0, text.c_str(), szAppDescr, MB_SYSTEMMODAL | MB_ICONHAND);
    return false;
}

// What a window whose creation failed left queued, its WM_QUIT among them, goes, so that
// the next window's loop does not end at once.
void DropQueuedMessages() {
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        if (msg.message != WM_QUIT) {
            DispatchMessage(&msg);
        }
    }
}

// A window on a galaxy puts its folder first among the ones remembered.
HWND RememberedIfMade(HWND hwnd) {
    std::error_code error;
    const fs::path folder = fs::current_path(error);
    if (hwnd != 0 && !error) {
        RememberFolder(folder.string());
    }
    return hwnd;
}

} // namespace

std::string LoadErrorText(const std::string& folder, const std::string& reason) {
    std::string text = "Error reading PLANET.NM, XYPLAN.DAT, RACE.NM or SHIP.HST";
    std::error_code error;
    const fs::path dir(folder);
    if (fs::exists(dir / szNamesFile, error) && fs::exists(dir / szCoordsFile, error) &&
        fs::exists(dir / szRaceFile, error) && !fs::exists(dir / szShipFile, error)) {
        text += "\nOnly SHIP.HST is missing: \"zenorama-galaxy new FOLDER --ships-only\" "
                "writes an empty one.";
    }
    return text + "\nFolder: " + folder + "\n" + reason;
}

HWND OpenGalaxyWindow(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPCSTR lpszFolder) {
    const bool bNamed = lpszFolder != nullptr && lpszFolder[0] != '\0';
    if (bNamed || AnyGalaxyFileHere()) {
        if (bNamed && !EnterFolder(lpszFolder)) {
            return 0;
        }
        return RememberedIfMade(CreateMainWindow(hInstance, hPrevInstance));
    }
    // A chosen folder that does not load has the load error shown and the chooser again.
    for (;;) {
        char szFolder[4096];
        if (!GetFolderName(0, "Open galaxy folder", szFolder, sizeof szFolder)) {
            return 0;
        }
        if (!EnterFolder(szFolder)) {
            continue;
        }
        if (HWND hwnd = CreateMainWindow(hInstance, hPrevInstance)) {
            return RememberedIfMade(hwnd);
        }
        DropQueuedMessages();
        hPrevInstance = hInstance; // the class is registered by now
    }
}
