#include "generators/generator_dialogs.h"

#include "edit/info_bar.h"
#include "generators/generate_galaxy.h"
#include "resources/ids.h"

namespace {

// Both buttons end here: the info bar and the map repaint.
BOOL CloseGenerator(HWND hDlg) {
    EndDialog(hDlg, 0);
    InvalidateRect(hDlgInfo, nullptr, TRUE);
    InvalidateRect(GetParent(hDlg), nullptr, TRUE);
    return TRUE;
}

BOOL GeneratorDialog(GALAXY_PATTERN pattern, HWND hDlg, UINT message, WPARAM wParam) {
    if (message != WM_COMMAND) {
        return FALSE; // WM_INITDIALOG too: the fields keep the template's texts
    }
    if (wParam == IDOK) {
        const auto read = [hDlg](int16_t idControl, BOOL* pbTranslated) {
            return GetDlgItemInt(hDlg, idControl, pbTranslated, FALSE);
        };
        const GENERATION generation = GenerateGalaxy(pattern, read, std::nullopt);
        if (generation.pszRefused) {
            MessageBox(hDlg, generation.pszRefused, szAppName, MB_ICONEXCLAMATION | MB_OK);
            return FALSE;
        }
        // The current planet may have moved, and dChecksum has: the bar shows both, so
        // that a later Place does not put the planet back where it was.
        RefreshInfoBar();
        return CloseGenerator(hDlg);
    }
    if (wParam == IDCANCEL) {
        return CloseGenerator(hDlg);
    }
    return FALSE;
}

} // namespace

BOOL SPIRALDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    return GeneratorDialog(GALAXY_PATTERN::SPIRAL, hDlg, message, wParam);
}

BOOL ELLIPSEDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    return GeneratorDialog(GALAXY_PATTERN::ELLIPSE, hDlg, message, wParam);
}

BOOL RECTDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    return GeneratorDialog(GALAXY_PATTERN::RECTANGLE, hDlg, message, wParam);
}
