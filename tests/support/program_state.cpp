/*
 * Assigns start values to the program's globals, one helper for each area, so that a test does not
 * depend on those run before it. Objects the globals own, such as the label font and the print
 * set-up blocks, are released before their handles are cleared. Window and cursor handles are
 * merely set to 0, so whoever created those must destroy them.
 */
#include "tests/support/program_state.h"

#include "app/main_window.h"
#include "edit/edit_history.h"
#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_name.h"
#include "model/modified.h"
#include "model/name_placement.h"
#include "model/random.h"
#include "platform/win.h"
#include "printer/label_font.h"
#include "printer/printer_dc.h"
#include "ships/ship_dialog.h"
#include "ships/ship_table.h"
#include "view/display_options.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <unistd.h>

namespace {

// lfTemp's initialiser is all constants, so it holds the start font before any dynamic
// initialisation, this one included.
const LOGFONT kStartLabelFont = lfTemp;

void ResetModel() {
    wGalaxyXFrom = wGalaxyYFrom = GALAXY_FROM_DEFAULT;
    wGalaxyXTo = wGalaxyYTo = GALAXY_TO_DEFAULT;
    std::memset(szRaceNames, 0, sizeof szRaceNames);
    iShipCount = 0;
    iNewShipID = 0;
    bShipHeader[0] = bShipHeader[1] = 0;
    bGalaxyModified = false;
    SetRandomClock(nullptr);
    SetRunSeed(std::nullopt);
    SeedRandom(1);
    SetGalaxyNameSource(nullptr);
    SetNamePlacementCursor(nullptr, 0);
}

void ResetPrint() {
    // The font is deleted while its handle is still known; a second reset finds 0 and deletes
    // nothing.
    if (hfFont != 0) {
        DeleteObject(hfFont);
    }
    hfFont = 0;
    lfTemp = kStartLabelFont;
    crColor = 0x000000;
    xSheet = ySheet = 0;
    bSheetSizeKnown = false;
    // The assignment to pd below would lose these two handles, so their blocks are freed first.
    for (HGLOBAL hBlock : {pd.hDevMode, pd.hDevNames}) {
        if (hBlock != 0) {
            GlobalFree(hBlock);
        }
    }
    pd = PRINTDLG{};
}

void ResetShips() {
    iScrollPos = 1;
    iNewShipName = 1;
    hDlgShipTable = 0;
    iShipTableSort = COL_ID;
    bShipTableDescending = FALSE;
}

// What the program remembers between runs goes into a configuration folder of the test
// process's own, never the user's, and each test starts with nothing remembered.
void ResetSettings() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("zenorama-test-config-" + std::to_string(getpid()));
    // The 1 replaces a value already set, so the user's own folder is never used. The process id
    // in the name keeps test programs running side by side apart.
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    std::error_code error;
    // A folder that does not exist yet is no error, and other errors are ignored.
    std::filesystem::remove_all(dir, error);
}

void ResetApp() {
    hInst = 0;
    cxClient = cyClient = 0;
    InfoBarHeight = 0;
    hCircleCursor = 0;
    bButtonFlag = 1;
    hStatusLine = 0;
    // The observer is removed first, so resetting the history cannot reach one left by an earlier
    // test.
    SetEditHistoryObserver(nullptr);
    ResetEditHistory();
}

} // namespace

void ResetProgramState() {
    ResetProgramStateButSettings();
    ResetSettings();
}

void ResetProgramStateButSettings() {
    ResetModel();
    DisplayOptions = StartDisplayOptions();
    BarInfo = {};
    hDlgInfo = 0;
    ResetPrint();
    ResetShips();
    ResetApp();
}
