#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "edit/edit_history.h"
#include "edit/info_bar.h"
#include "edit/save_sequence.h"
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_name.h"
#include "model/modified.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string CurrentFolder() {
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

// Name placement during a save: what it changed shows on the map and in dChecksum.
void ShowSeparation(HWND hwnd, const ALIGNMENT& alignment) {
    if (alignment.bGalaxyChanged) {
        bGalaxyModified = true;
        RefreshInfoBar();
    }
    if (alignment.bGalaxyChanged || alignment.bLabelsMoved) {
        InvalidateRect(hwnd, nullptr, TRUE);
    }
}

// The galaxy as it was before the save began, put back when the user keeps another
// program's files: the program stays as it was.
class GalaxyBeforeSave {
  public:
    GalaxyBeforeSave() : planets_(CopyOfPlanets()), info_(BarInfo), modified_(bGalaxyModified) {}
    void Restore(HWND hwnd) const {
        PutPlanets(planets_);
        BarInfo = info_;
        bGalaxyModified = modified_;
        RefreshInfoBar();
        InvalidateRect(hwnd, nullptr, TRUE);
    }

  private:
    std::vector<PLANET> planets_;
    INFO_BAR_DATA info_;
    bool modified_;
};

// Files of other sizes than their fixed ones lose or gain bytes when saved.
bool MaySaveFileSizes(HWND hwnd) {
    const std::string sizes = GetGalaxyFileSizes();
    if (sizes.empty()) {
        return true;
    }
    const std::string text = sizes +
                             "\nSaving writes each file at its fixed size: bytes beyond it are "
                             "dropped, missing ones written as zeros.\nSave the galaxy anyway?";
    return MessageBox(hwnd, text.c_str(), szAppDescr,
                      MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}

bool MayOverwriteChangedFiles(HWND hwnd) {
    const std::string text = "The galaxy files in " + CurrentFolder() +
                             " were changed by another program since they were loaded. "
                             "Overwrite them with this galaxy?";
    return MessageBox(hwnd, text.c_str(), szAppDescr,
                      MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}

} // namespace

void ReportGalaxyNotice(HWND hwnd) {
    const std::string notice = GetGalaxyFileNotice();
    if (!notice.empty()) {
        MessageBox(hwnd, notice.c_str(), szAppDescr, MB_OK | MB_ICONINFORMATION);
    }
}

void ReportGalaxyFileSizes(HWND hwnd) {
    const std::string sizes = GetGalaxyFileSizes();
    if (!sizes.empty()) {
        const std::string text = sizes + "\nThe galaxy was read from what the files hold.";
        MessageBox(hwnd, text.c_str(), szAppDescr, MB_OK | MB_ICONINFORMATION);
    }
}

bool SaveGalaxy(HWND hwnd) {
    if (!MaySaveFileSizes(hwnd)) {
        return false;
    }
    // What the save changes before it writes is one step, called for the biggest of it;
    // a save that ends unwritten and puts the galaxy back leaves no step.
    char szField[GALAXY_NAME_BUFFER];
    char szStored[GALAXY_NAME_BUFFER];
    GetDlgItemText(hDlgInfo, IDC_BAR_GALAXYNAME, szField, sizeof szField);
    EditStep step(BarInfo.dx != 0                                   ? "Correct checksum"
                  : std::string(szField) != GetGalaxyName(szStored) ? "Galaxy name"
                                                                    : "Align names");
    const GalaxyBeforeSave before;
    SAVE_STEPS steps;
    steps.rule = CHECKSUM_RULE::ASK;
    steps.askCorrect = [hwnd] {
        return MessageBox(hwnd, "dChecksum must be 0!\nCorrect checksum?", szAppDescr,
                          MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
    };
    steps.confirm = [hwnd] {
        return MessageBox(hwnd, "Save the galaxy to PLANET.NM, XYPLAN.DAT, RACE.NM and SHIP.HST?",
                          szAppDescr, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
    };
    steps.separated = [hwnd](const ALIGNMENT& alignment) { ShowSeparation(hwnd, alignment); };
    if (!PrepareGalaxySave(steps).bReady) {
        return false;
    }
    bool bOverwrite = false;
    while ((bOverwrite ? OverwritePlanets(hPlanets) : WritePlanets(hPlanets)) != 0) {
        if (*GetChangedGalaxyFiles() != 0) {
            if (!MayOverwriteChangedFiles(hwnd)) {
                before.Restore(hwnd);
                return false;
            }
            bOverwrite = true;
            continue;
        }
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
    step.Commit();
    bGalaxyModified = false; // only a save that completed
    MarkEditsSaved();
    ReportGalaxyNotice(hwnd);
    return true;
}

bool MayEndProgram(HWND hwnd) {
    if (!bGalaxyModified) {
        return true;
    }
    const std::string text = "Save changes to the galaxy in " + CurrentFolder() + "?";
    switch (MessageBox(hwnd, text.c_str(), szAppDescr, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return SaveGalaxy(hwnd);
    case IDNO:
        return true;
    default:
        return false;
    }
}
