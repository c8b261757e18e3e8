#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "edit/checksum.h"
#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_name.h"
#include "model/modified.h"
#include "model/name_placement.h"

#include <string>

void ReportGalaxyNotice(HWND hwnd) {
    const std::string notice = GetGalaxyFileNotice();
    if (!notice.empty()) {
        MessageBox(hwnd, notice.c_str(), szAppDescr, MB_OK | MB_ICONINFORMATION);
    }
}

void SaveGalaxy(HWND hwnd) {
    if (BarInfo.dx != 0) {
        if (MessageBox(hwnd, "dChecksum must be 0!\nCorrect checksum?", szAppDescr,
                       MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
            return;
        }
        CorrectChecksum();
    }
    if (MessageBox(hwnd, "Save the galaxy to PLANET.NM, XYPLAN.DAT, RACE.NM and SHIP.HST?",
                   szAppDescr, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) {
        return;
    }
    UpdateGalaxyName();
    OrderPlanetNames(hPlanets);
    while (WritePlanets(hPlanets) != 0) {
        std::string text = std::string("Cannot save ") + GetGalaxyFileError();
        const std::string notice = GetGalaxyFileNotice();
        if (!notice.empty()) {
            text += "\n" + notice;
        }
        if (GalaxyFilesUnchanged()) {
            // The files on disk are as they were; the galaxy in memory is kept.
            MessageBox(hwnd, text.c_str(), szAppDescr, MB_OK | MB_ICONHAND);
            return;
        }
        // Too late to undo: the files may not be the old ones any more. The galaxy in
        // memory is whole, and saving it again (which first finishes the interrupted
        // save) makes the files that galaxy.
        text += "\nRetry saves the galaxy again.";
        if (MessageBox(hwnd, text.c_str(), szAppDescr, MB_RETRYCANCEL | MB_ICONHAND) != IDRETRY) {
            return;
        }
    }
    bGalaxyModified = false; // only a save that completed
    ReportGalaxyNotice(hwnd);
}
