// Which folder the galaxy comes from: the one named on the command line, the current
// folder, or, when the program starts with neither a folder nor a galaxy where it is (as
// from the desktop's menu, in the home folder), one the user chooses.
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "model/galaxy_files.h"
#include "platform/commdlg.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kGalaxyFiles[] = {szNamesFile, szCoordsFile, szRaceFile, szShipFile};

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

} // namespace

bool AnyGalaxyFileIn(const std::string& folder) {
    std::error_code error;
    for (const char* pszFile : kGalaxyFiles) {
        if (fs::exists(fs::path(folder) / pszFile, error)) {
            return true;
        }
    }
    return false;
}

bool IsGalaxyFileName(const std::string& name) {
    return std::find(std::begin(kGalaxyFiles), std::end(kGalaxyFiles), name) !=
           std::end(kGalaxyFiles);
}

bool EnterGalaxyFolder(HWND owner, const char* pszFolder) {
    if (chdir(pszFolder) == 0) {
        return true;
    }
    const std::string text =
        LoadErrorText(pszFolder, std::string(pszFolder) + ": " + std::strerror(errno));
    MessageBox(owner, text.c_str(), szAppDescr, MB_SYSTEMMODAL | MB_ICONHAND);
    return false;
}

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
    if (bNamed || AnyGalaxyFileIn(".")) {
        if (bNamed && !EnterGalaxyFolder(0, lpszFolder)) {
            return 0;
        }
        return CreateMainWindow(hInstance, hPrevInstance);
    }
    // A chosen folder that does not load has the load error shown and the chooser again.
    for (;;) {
        char szFolder[4096];
        if (!GetFolderName(0, "Open galaxy folder", szFolder, sizeof szFolder)) {
            return 0;
        }
        if (!EnterGalaxyFolder(0, szFolder)) {
            continue;
        }
        if (HWND hwnd = CreateMainWindow(hInstance, hPrevInstance)) {
            return hwnd;
        }
        DropQueuedMessages();
        hPrevInstance = hInstance; // the class is registered by now
    }
}
