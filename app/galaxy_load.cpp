// The galaxy of the current folder loaded into the main window: at the window's
// creation, and again for Open, Reload, a recent or a dropped folder.
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "app/settings.h"
#include "edit/alignment.h"
#include "edit/edit_history.h"
#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_name.h"
#include "model/modified.h"
#include "ships/ship_table.h"

#include <filesystem>
#include <string>

namespace {

struct GalaxyRange {
    uint16_t xFrom, xTo, yFrom, yTo;
};

GalaxyRange CurrentRange() {
    return {wGalaxyXFrom, wGalaxyXTo, wGalaxyYFrom, wGalaxyYTo};
}

void SetRange(const GalaxyRange& range) {
    wGalaxyXFrom = range.xFrom;
    wGalaxyXTo = range.xTo;
    wGalaxyYFrom = range.yFrom;
    wGalaxyYTo = range.yTo;
}

// The tables, race names and ship counters change only when the files are read whole; the
// range is the one thing the load itself sets beforehand.
bool ReadGalaxyFiles() {
    const GalaxyRange before = CurrentRange();
    // Files that store no range show the default one, not the range of the galaxy before.
    SetRange({GALAXY_FROM_DEFAULT, GALAXY_TO_DEFAULT, GALAXY_FROM_DEFAULT, GALAXY_TO_DEFAULT});
    if (ReadPlanets(hPlanets) != 0) {
        SetRange(before);
        return false;
    }
    return true;
}

// The info bar as a new window shows it: no planet, the galaxy's name, dChecksum.
void ShowBarWithoutPlanet() {
    if (hDlgInfo == 0) {
        return; // the bar, made later, starts so
    }
    SetDlgItemText(hDlgInfo, IDC_BAR_NAME, "");
    SetDlgItemText(hDlgInfo, IDC_BAR_X, "0000");
    SetDlgItemText(hDlgInfo, IDC_BAR_Y, "0000");
    SetDlgItemText(hDlgInfo, IDC_BAR_PLACED, "");
    char szName[GALAXY_NAME_BUFFER];
    SetDlgItemText(hDlgInfo, IDC_BAR_GALAXYNAME, GetGalaxyName(szName));
    char szChecksum[CHECKSUM_TEXT_BUFFER];
    SetDlgItemText(hDlgInfo, IDC_BAR_CHECKSUM, GetChecksumText(szChecksum, BarInfo.dx));
    InvalidateRect(hDlgInfo, nullptr, TRUE);
}

} // namespace

bool LoadGalaxyHere(HWND hwnd) {
    if (!ReadGalaxyFiles()) {
        return false;
    }
    ReportGalaxyNotice(hwnd);
    ReportGalaxyFileSizes(hwnd);
    // dChecksum starts at the load, so that the separation of coincident planets counts.
    BarInfo = {};
    AlignPlanetNames();
    GalaxyLoaded(hwnd);

    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (!error) {
        RememberFolder(folder.string());
    }
    ShowRecentFolders(hwnd);
    return true;
}

void GalaxyLoaded(HWND hwnd) {
    bGalaxyModified = false;
    ResetEditHistory();
    RefreshShipTable();
    ShowBarWithoutPlanet();
    KeepTitleInStep(hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
}
