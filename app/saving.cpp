#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "edit/checksum.h"
#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_name.h"
#include "model/name_placement.h"

#include <string>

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
    if (WritePlanets(hPlanets) != 0) {
        // The files on disk are as they were; the galaxy in memory is kept.
        const std::string text = std::string("Cannot save ") + GetGalaxyFileError();
        MessageBox(hwnd, text.c_str(), szAppDescr, MB_OK | MB_ICONHAND);
    }
}
