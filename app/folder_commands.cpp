// File's commands on galaxy folders: Open galaxy folder, Recent folders, Reload galaxy,
// Save galaxy as, and folders or galaxy files dropped on the window.
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "app/settings.h"
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "platform/commdlg.h"
#include "resources/ids.h"
#include "view/display_options.h"

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char szOpenTitle[] = "Open galaxy folder";

std::string CurrentFolder() {
    std::error_code error;
    return fs::current_path(error).string();
}

// Back to the galaxy's folder after one that did not take it. Should that folder have
// gone meanwhile, the galaxy in memory is still whole, and Save galaxy as keeps it.
void ReturnToFolder(const std::string& folder) {
    if (chdir(folder.c_str()) != 0) {
        MessageBeep(0);
    }
}

// Makes folder the galaxy's and loads it. A folder that does not load is said so, and
// the program goes on with the galaxy and folder it had.
bool OpenFolder(HWND hwnd, const std::string& folder) {
    const std::string before = CurrentFolder();
    if (!EnterGalaxyFolder(hwnd, folder.c_str())) {
        return false;
    }
    if (LoadGalaxyHere(hwnd)) {
        // Another galaxy is shown from the start of its range.
        DisplayOptions.xOffset = wGalaxyXFrom;
        DisplayOptions.yOffset = wGalaxyYFrom;
        SetGalaxyScrollBars(hwnd);
        return true;
    }
    const std::string text = LoadErrorText(CurrentFolder(), GetGalaxyFileError());
    ReturnToFolder(before);
    MessageBox(hwnd, text.c_str(), szAppDescr, MB_ICONHAND);
    KeepTitleInStep(hwnd);
    return false;
}

// Unsaved changes are saved, dropped or kept (Cancel) before another galaxy comes.
void OpenAfterAsking(HWND hwnd, const std::string& folder) {
    if (MayEndProgram(hwnd)) {
        OpenFolder(hwnd, folder);
    }
}

void ChooseAndOpen(HWND hwnd) {
    if (!MayEndProgram(hwnd)) {
        return;
    }
    char szFolder[4096];
    if (GetFolderName(hwnd, szOpenTitle, szFolder, sizeof szFolder)) {
        OpenFolder(hwnd, szFolder);
    }
}

bool MayReplaceGalaxyIn(HWND hwnd, const std::string& folder) {
    if (!AnyGalaxyFileIn(folder)) {
        return true;
    }
    const std::string text =
        "The folder " + folder + " holds a galaxy already. Replace its files with this galaxy?";
    return MessageBox(hwnd, text.c_str(), szAppDescr,
                      MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}

// The galaxy written into another folder, which it then belongs to; the folder it came
// from keeps its files as they are.
void SaveGalaxyAs(HWND hwnd) {
    char szFolder[4096];
    if (!GetFolderName(hwnd, "Save galaxy as", szFolder, sizeof szFolder)) {
        return;
    }
    std::error_code error;
    const std::string before = CurrentFolder();
    if (fs::equivalent(szFolder, before, error)) {
        SaveGalaxy(hwnd); // the folder it is in: the usual save
        return;
    }
    const std::string folder = fs::absolute(szFolder, error).lexically_normal().string();
    if (!MayReplaceGalaxyIn(hwnd, folder) || !EnterGalaxyFolder(hwnd, folder.c_str())) {
        return;
    }
    if (!SaveGalaxy(hwnd)) {
        ReturnToFolder(before);
        KeepTitleInStep(hwnd);
        return;
    }
    RememberFolder(CurrentFolder());
    ShowRecentFolders(hwnd);
    KeepTitleInStep(hwnd);
}

// Recent folders' submenu: the File menu's popup that holds its first item.
HMENU RecentFoldersMenu(HWND hwnd) {
    HMENU hFile = GetSubMenu(GetMenu(hwnd), 0);
    for (int16_t i = 0; i < GetMenuItemCount(hFile); ++i) {
        HMENU hPopup = GetSubMenu(hFile, i);
        if (hPopup != 0 &&
            GetMenuState(hPopup, IDM_RECENT_FOLDER_FIRST, MF_BYCOMMAND) != UINT(-1)) {
            return hPopup;
        }
    }
    return 0;
}

// A folder as a menu item: numbered, and its ampersands shown as such.
std::string RecentItemText(size_t index, const std::string& folder) {
    std::string text = "&" + std::to_string(index + 1) + " ";
    for (char c : folder) {
        text += c == '&' ? "&&" : c == '\t' ? " " : std::string(1, c);
    }
    return text;
}

void OpenRecentFolder(HWND hwnd, size_t index) {
    const std::vector<std::string> folders = RecentFolders();
    if (index < folders.size()) {
        OpenAfterAsking(hwnd, folders[index]);
    }
}

// The folder a dropped path stands for: itself, or the folder of a galaxy file; "" else.
std::string DroppedGalaxyFolder(const std::string& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) {
        return path;
    }
    const fs::path file(path);
    return IsGalaxyFileName(file.filename().string()) ? file.parent_path().string() : "";
}

} // namespace

bool OnFolderCommand(HWND hwnd, WPARAM wId) {
    switch (wId) {
    case IDM_OPEN_FOLDER:
        ChooseAndOpen(hwnd);
        return true;
    case IDM_RELOAD_GALAXY:
        OpenAfterAsking(hwnd, CurrentFolder());
        return true;
    case IDM_SAVE_GALAXY_AS:
        SaveGalaxyAs(hwnd);
        return true;
    }
    if (wId >= IDM_RECENT_FOLDER_FIRST && wId < IDM_RECENT_FOLDER_FIRST + RECENT_FOLDERS_MAX) {
        OpenRecentFolder(hwnd, wId - IDM_RECENT_FOLDER_FIRST);
        return true;
    }
    return false;
}

void ShowRecentFolders(HWND hwnd) {
    HMENU hRecent = RecentFoldersMenu(hwnd);
    if (hRecent == 0) {
        return;
    }
    while (GetMenuItemCount(hRecent) > 0) {
        DeleteMenu(hRecent, 0, MF_BYPOSITION);
    }
    const std::vector<std::string> folders = RecentFolders();
    if (folders.empty()) {
        AppendMenu(hRecent, MF_STRING | MF_GRAYED, IDM_RECENT_FOLDER_FIRST, "No folders yet");
    }
    for (size_t i = 0; i < folders.size(); ++i) {
        std::error_code error;
        const UINT state = fs::is_directory(folders[i], error) ? MF_ENABLED : MF_GRAYED;
        AppendMenu(hRecent, MF_STRING | state, static_cast<UINT>(IDM_RECENT_FOLDER_FIRST + i),
                   RecentItemText(i, folders[i]).c_str());
    }
}

void OnDropFiles(HWND hwnd, HDROP hDrop) {
    // One galaxy at a time: the first path of the drop.
    std::string path(4096, '\0');
    path.resize(DragQueryFile(hDrop, 0, path.data(), static_cast<UINT>(path.size())));
    DragFinish(hDrop);
    const std::string folder = DroppedGalaxyFolder(path);
    if (folder.empty()) {
        const std::string text =
            path + " is neither a galaxy folder nor one of PLANET.NM, XYPLAN.DAT, RACE.NM and "
                   "SHIP.HST.";
        MessageBox(hwnd, text.c_str(), szAppDescr, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    OpenAfterAsking(hwnd, folder);
}
