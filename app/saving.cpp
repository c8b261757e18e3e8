#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "edit/alignment.h"
#include "edit/checksum.h"
#include "edit/edit_history.h"
#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_name.h"
#include "model/modified.h"

#include <filesystem>
#include <string>

namespace {

// Name placement during a save: what it changed shows on the map and in dChecksum.
void AlignForSave(HWND hwnd) {
    const ALIGNMENT alignment = AlignPlanetNames();
    if (alignment.bGalaxyChanged) {
        bGalaxyModified = true;
        RefreshInfoBar();
    }
    if (alignment.bGalaxyChanged || alignment.bLabelsMoved) {
        InvalidateRect(hwnd, nullptr, TRUE);
    }
}

} // namespace

void ReportGalaxyNotice(HWND hwnd) {
    const std::string notice = GetGalaxyFileNotice();
    if (!notice.empty()) {
        MessageBox(hwnd, notice.c_str(), szAppDescr, MB_OK | MB_ICONINFORMATION);
    }
}

bool SaveGalaxy(HWND hwnd) {
    // What the save changes before it writes is one step, called for the biggest of it.
    char szField[GALAXY_NAME_BUFFER];
    char szStored[GALAXY_NAME_BUFFER];
    GetDlgItemText(hDlgInfo, IDC_BAR_GALAXYNAME, szField, sizeof szField);
    EditStep step(BarInfo.dx != 0                                   ? "Correct checksum"
                  : std::string(szField) != GetGalaxyName(szStored) ? "Galaxy name"
                                                                    : "Align names");
    // Coincident planets are moved apart before dChecksum is looked at, so that the
    // correction takes their moves back too and the files get the x sum of the load.
    AlignForSave(hwnd);
    if (BarInfo.dx != 0) {
        if (MessageBox(hwnd, "dChecksum must be 0!\nCorrect checksum?", szAppDescr,
                       MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
            return false;
        }
        CorrectChecksum();
    }
    if (MessageBox(hwnd, "Save the galaxy to PLANET.NM, XYPLAN.DAT, RACE.NM and SHIP.HST?",
                   szAppDescr, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) {
        return false;
    }
    UpdateGalaxyName();
    // The correction may have put a planet onto another one: moved apart again, and that
    // move taken back as well.
    const int32_t lCorrected = BarInfo.dx;
    AlignForSave(hwnd);
    if (BarInfo.dx != lCorrected) {
        CorrectChecksum();
    }
    step.Commit();
    while (WritePlanets(hPlanets) != 0) {
        std::string text = std::string("Cannot save ") + GetGalaxyFileError();
        const std::string notice = GetGalaxyFileNotice();
        if (!notice.empty()) {
            text += "\n" + notice;
        }
        if (GalaxyFilesUnchanged()) {
            // The files on disk are as they were; the galaxy in memory is kept.
            MessageBox(hwnd, text.c_str(), szAppDescr, MB_OK | MB_ICONHAND);
            return false;
        }
        // Too late to undo: the files may not be the old ones any more. The galaxy in
        // memory is whole, and saving it again (which first finishes the interrupted
        // save) makes the files that galaxy.
        text += "\nRetry saves the galaxy again.";
        if (MessageBox(hwnd, text.c_str(), szAppDescr, MB_RETRYCANCEL | MB_ICONHAND) != IDRETRY) {
            return false;
        }
    }
    bGalaxyModified = false; // only a save that completed
    MarkEditsSaved();
    ReportGalaxyNotice(hwnd);
    return true;
}

bool MayEndProgram(HWND hwnd) {
    if (!bGalaxyModified) {
        return true;
    }
    std::error_code error;
    const std::string folder = std::filesystem::current_path(error).string();
    const std::string text = "Save changes to the galaxy in " + folder + "?";
    switch (MessageBox(hwnd, text.c_str(), szAppDescr, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return SaveGalaxy(hwnd);
    case IDNO:
        return true;
    default:
        return false;
    }
}
