// The menu commands of the main window.
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "edit/alignment.h"
#include "edit/checksum.h"
#include "edit/edit_history.h"
#include "edit/info_bar.h"
#include "generators/galaxy_size_dialog.h"
#include "generators/generator_dialogs.h"
#include "model/galaxy.h"
#include "model/modified.h"
#include "platform/winhelp.h"
#include "print/print_page.h"
#include "print/print_preview.h"
#include "printer/label_font.h"
#include "printer/printer_dc.h"
#include "resources/ids.h"
#include "ships/race_dialog.h"
#include "ships/ship_dialog.h"
#include "ships/ship_table.h"
#include "view/display_options.h"
#include "view/find_dialog.h"
#include "view/zoom_dialog.h"

namespace {

// Options: value = 1 - value, with the item's check mark following it.
void ToggleOption(HWND hwnd, WPARAM wId, int16_t* pbOption) {
    *pbOption = static_cast<int16_t>(1 - *pbOption);
    // The option has to hold 0 or 1 for the flip to work: 1 - 0 gives 1 and 1 - 1 gives 0, whereas
    // a 2 would become -1 and still count as set.
    CheckMenuItem(GetMenu(hwnd), wId, *pbOption != 0 ? MF_CHECKED : MF_UNCHECKED);
    InvalidateRect(hwnd, nullptr, TRUE);
}

// A modal dialog on the view options; the generators ask for their repaint themselves.
void OpenDialog(HWND hwnd, const char* pszTemplate, DLGPROC pfnProc) {
    // The dialog gets the address of the live options, not a copy, so what it writes there is in
    // force at once. The call returns only when the dialog has closed.
    DialogBoxParam(hInst, pszTemplate, hwnd, MakeProcInstance(pfnProc, hInst),
                   reinterpret_cast<LPARAM>(&DisplayOptions));
}

void AskCorrectChecksum(HWND hwnd) {
    // The undo step is already open while this question stands, because OnCommand starts it before
    // the command runs. Any answer but OK leaves without touching the coordinates.
    if (MessageBox(hwnd, "The x-coordinates of the planets\nwill change a bit! Continue?",
                   "Correct checksum", MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK) {
        CorrectChecksum();
        InvalidateRect(hwnd, nullptr, TRUE);
    }
}

// The name each command that may edit the galaxy gives its undo step.
const char* EditStepName(WPARAM wId) {
    // A command that is to be undone as one step needs a case here besides the one in RunCommand;
    // nullptr means it runs without a step. Undo and redo are absent because they move through the
    // history and must not open a step of their own.
    switch (wId) {
    case IDM_REMOVE_PLANET:
        return "Remove planet";
    case IDM_REMOVE_ALL:
        return "Remove all planets";
    case IDM_RESTORE_ALL:
        return "Restore all planets";
    case IDM_CORRECT_CHECKSUM:
        return "Correct checksum";
    case IDM_ALIGN_NAMES:
        return "Align names";
    case IDM_GALAXY_SIZE:
        return "Galaxy size";
    case IDM_SPIRAL:
        return "Spiral galaxy";
    case IDM_ELLIPSE:
        return "Elliptical galaxy";
    case IDM_RECTANGLE:
        return "Rectangular galaxy";
    case IDM_VIEW_SHIPS:
        return "Ship changes";
    case IDM_RACES:
        return "Race name changes";
    default:
        return nullptr;
    }
}

void RunCommand(HWND hwnd, WPARAM wId) {
    // Folder commands are tried first because the recent folders take up a run of ids, not single
    // ones: the third folder arrives as IDM_RECENT_FOLDER_FIRST + 2. True means the command was
    // dealt with there, even if the user cancelled it.
    if (OnFolderCommand(hwnd, wId)) {
        return;
    }
    switch (wId) {
    case IDM_EXIT:
        // Sent as a message so that leaving by the menu takes the same path as closing the window.
        SendMessage(hwnd, WM_CLOSE, 0, 0);
        break;
    case IDM_FONT:
        CMUFont(hwnd);
        break;
    case IDM_PRINT:
        // Print and preview are handed the same planets and the same live options.
        PrintPage(hwnd, hPlanets, &DisplayOptions);
        break;
    case IDM_PRINT_PREVIEW:
        PreviewPage(hwnd, hPlanets, &DisplayOptions);
        break;
    case IDM_EXPORT_MAP:
        ExportMap(hwnd);
        break;
    case IDM_PRINTER_SETUP:
        PrinterSetup();
        break;
    case IDM_ZOOM:
        LearnSheetSize(); // for its page count
        // The dialog reaches the print set-up through the options it is passed, so this pointer
        // has to be set before it opens.
        DisplayOptions.pPd = &pd;
        DialogBoxParam(hInst, "ZoomDlgBox", hwnd, MakeProcInstance(ZOOMDLGPROC, hInst),
                       reinterpret_cast<LPARAM>(&DisplayOptions));
        break;
    case IDM_NAMES:
        ToggleOption(hwnd, wId, &DisplayOptions.bNames);
        break;
    case IDM_IDS:
        ToggleOption(hwnd, wId, &DisplayOptions.bIDs);
        break;
    case IDM_GRID:
        ToggleOption(hwnd, wId, &DisplayOptions.bGrid);
        break;
    case IDM_MARK_SHEETS:
        ToggleOption(hwnd, wId, &DisplayOptions.bMarkSheets);
        break;
    case IDM_SHOW_SHIPS:
        ToggleOption(hwnd, wId, &DisplayOptions.bShips);
        break;
    case IDM_FIND:
        DialogBoxParam(hInst, "FindDlgBox", hwnd, MakeProcInstance(FINDDLGPROC, hInst),
                       reinterpret_cast<LPARAM>(&DisplayOptions));
        BarInfo.bOK = 1; // however the dialog ended
        break;
    case IDM_VIEW_SHIPS:
        DialogBoxParam(hInst, "ViewShipDlgBox", hwnd, MakeProcInstance(VIEWSHIPDLGPROC, hInst),
                       reinterpret_cast<LPARAM>(&DisplayOptions));
        RefreshShipTable(); // however the editor ended
        break;
    case IDM_SHIP_TABLE:
        OpenShipTable(hwnd);
        break;
    case IDM_RACES:
        DialogBoxParam(hInst, "RaceDlgBox", hwnd, MakeProcInstance(RACEDLGPROC, hInst),
                       reinterpret_cast<LPARAM>(&DisplayOptions));
        RefreshShipTable(); // the owners' names
        break;
    case IDM_ABOUT:
        DialogBoxParam(hInst, "AboutBox", hwnd, MakeProcInstance(ABOUT, hInst),
                       reinterpret_cast<LPARAM>(&DisplayOptions));
        break;
    case IDM_SAVE:
        // The result is dropped here; Save galaxy as is the caller that needs it, to go back to
        // the old folder after a failed save.
        SaveGalaxy(hwnd);
        break;
    case IDM_COPY:
        CopyToClipboard(hwnd);
        break;
    case IDM_REMOVE_PLANET:
        RemovePlanet(hwnd);
        break;
    case IDM_NEXT_PLANET:
        GetNextPlanet();
        break;
    case IDM_REMOVE_ALL:
        RemoveAllPlanets(hwnd);
        break;
    case IDM_RESTORE_ALL:
        RestoreAllPlanets(hwnd);
        break;
    case IDM_CORRECT_CHECKSUM:
        AskCorrectChecksum(hwnd);
        break;
    case IDM_PLACE_PLANET:
        // Placing is passed on to the info bar as the bar's own command. SendMessage waits, so the
        // bar has handled it by the time this returns.
        SendMessage(hDlgInfo, WM_COMMAND, IDM_BAR_PLACE, 0);
        break;
    case IDM_ALIGN_NAMES:
        // Only a real change marks the galaxy as modified, so aligning names that are already in
        // line does not cause a question about unsaved changes. The repaint below happens either
        // way.
        if (AlignPlanetNames().bGalaxyChanged) {
            bGalaxyModified = true;
            RefreshInfoBar();
        }
        InvalidateRect(hwnd, nullptr, TRUE);
        break;
    case IDM_HELP:
        WinHelp(hwnd, szHelpFile, HELP_INDEX, 0);
        break;
    case IDM_GALAXY_SIZE:
        OpenDialog(hwnd, "GalaxyRangeBox", GALAXYRANGEPROC);
        // The scroll limits are computed from the galaxy's range, so they can be set only after
        // the dialog has returned and the range is final.
        SetGalaxyScrollBars(hwnd); // however the dialog ended
        break;
    case IDM_SPIRAL:
        OpenDialog(hwnd, "SpiralDlgBox", SPIRALDLGPROC);
        break;
    case IDM_ELLIPSE:
        OpenDialog(hwnd, "EllipseDlgBox", ELLIPSEDLGPROC);
        break;
    case IDM_RECTANGLE:
        OpenDialog(hwnd, "RectDlgBox", RECTDLGPROC);
        break;
    case IDM_BAR_SPIRAL:
        MessageBox(hwnd, "Not implemented", szAppName, MB_OK);
        break;
    case IDM_UNDO:
        // The flag gives the direction: true goes back a step, false, as for redo below, goes
        // forward.
        UndoOrRedo(hwnd, true);
        break;
    case IDM_ZOOM_IN:
        // The sign is the direction of the zoom: 1 for in, -1 for out.
        ZoomStep(hwnd, 1);
        break;
    case IDM_ZOOM_OUT:
        ZoomStep(hwnd, -1);
        break;
    case IDM_FIT_GALAXY:
        FitWholeGalaxy(hwnd);
        break;
    case IDM_REDO:
        UndoOrRedo(hwnd, false);
        break;
    }
}

} // namespace

// Entry point for the menu commands. The step's name is looked up before anything runs, so
// IDM_SPIRAL, for example, runs inside a step called "Spiral galaxy", while IDM_GRID runs with
// none.
void OnCommand(HWND hwnd, WPARAM wId) {
    if (const char* pszStep = EditStepName(wId)) {
        // A dialog's whole session, a generator's 500 moves: one step each.
        EditStep step(pszStep);
        // The step object must outlive this call. Modal dialogs return only once closed, so all
        // the edits made in one fall within the step's lifetime, which ends with this block.
        RunCommand(hwnd, wId);
    } else {
        RunCommand(hwnd, wId);
    }
}
