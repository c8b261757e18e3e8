// The main window's creation, which loads the galaxy, and its destruction.
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "app/settings.h"
#include "edit/alignment.h"
#include "edit/edit_history.h"
#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "printer/label_font.h"
#include "printer/printer_dc.h"
#include "ships/ship_table.h"
#include "view/display_options.h"

#include <filesystem>
#include <string>

HCURSOR hCircleCursor;

namespace {

// The print set-up before any printer is chosen (no device mode or names yet): the
// dialog is to return a context.
void PreparePrintSetup(HWND hwnd) {
    pd = PRINTDLG{};
    pd.lStructSize = 52;
    pd.hwndOwner = hwnd;
    pd.Flags = PD_RETURNDC;
    pd.nCopies = 1;
}

// Start-up cannot go on: say why and close the window, which ends the program.
LRESULT FailCreation(HWND hwnd, const std::string& text) {
    MessageBox(hwnd, text.c_str(), szAppDescr, MB_SYSTEMMODAL | MB_ICONHAND);
    SendMessage(hwnd, WM_CLOSE, 0, 0);
    return 1;
}

} // namespace

void SetGalaxyScrollBars(HWND hwnd) {
    SetScrollRange(hwnd, SB_VERT, static_cast<int16_t>(wGalaxyYFrom - 10),
                   static_cast<int16_t>(wGalaxyYTo), FALSE);
    SetScrollRange(hwnd, SB_HORZ, static_cast<int16_t>(wGalaxyXFrom - 10),
                   static_cast<int16_t>(wGalaxyXTo), FALSE);
    SetScrollPos(hwnd, SB_VERT, static_cast<int16_t>(VerticalScrollPos(DisplayOptions.yOffset)),
                 TRUE);
    SetScrollPos(hwnd, SB_HORZ, static_cast<int16_t>(DisplayOptions.xOffset), TRUE);
}

LRESULT OnCreate(HWND hwnd) {
    SetCursor(LoadCursor(0, IDC_WAIT));

    hPlanets = GlobalAlloc(GHND, sizeof(PLANET) * NUM_PLANETS);
    hShips = GlobalAlloc(GHND, sizeof(SHIPDATA) * NUM_SHIPS);
    if (hPlanets == 0 || hShips == 0) {
        return FailCreation(hwnd, "Cannot allocate memory");
    }
    if (!LoadGalaxyHere(hwnd)) {
        std::error_code error;
        return FailCreation(hwnd, LoadErrorText(std::filesystem::current_path(error).string(),
                                                GetGalaxyFileError()));
    }
    DragAcceptFiles(hwnd, TRUE);

    // The first view is the program's start view, or the one remembered from the last run.
    DisplayOptions.xOffset = StartDisplayOptions().xOffset;
    DisplayOptions.yOffset = StartDisplayOptions().yOffset;
    RestoreView(hwnd);
    SetGalaxyScrollBars(hwnd);
    RestoreLabelFont();
    CMUFont(hwnd);
    PreparePrintSetup(hwnd);
    // The printer's sheet size is learned when something first needs it.
    RestorePrinter();

    hCircleCursor = LoadCursor(hInst, "Circle");
    SetCursor(hCircleCursor);
    FollowEditHistory(hwnd);
    return 0;
}

void OnDestroy(HWND hwnd) {
    // A window that came up on a galaxy leaves what it showed for the next run.
    if (hDlgInfo != 0) {
        SaveSettings(hwnd);
    }
    if (pd.hDevNames != 0) {
        pd.hDevNames = GlobalFree(pd.hDevNames);
    }
    if (pd.hDevMode != 0) {
        pd.hDevMode = GlobalFree(pd.hDevMode);
    }
    if (hPlanets != 0) {
        hPlanets = GlobalFree(hPlanets);
    }
    if (hShips != 0) {
        hShips = GlobalFree(hShips);
    }
    DeleteLabelFont();
    if (hCircleCursor != 0) {
        DestroyCursor(hCircleCursor);
        hCircleCursor = 0;
    }
    SetEditHistoryObserver(nullptr);
    hStatusLine = 0;
    hDlgInfo = 0; // the bar goes with the window; its number may be given out again
    PostQuitMessage(0);
}
