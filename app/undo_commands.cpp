// Undo and Redo on the Edit galaxy menu, and the title, which shows the galaxy's folder
// and a leading "*" while it has edits that no save has written.
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "edit/edit_history.h"
#include "edit/info_bar.h"
#include "model/galaxy_name.h"
#include "model/modified.h"

#include <filesystem>
#include <string>

namespace {

HWND hwndHistory = 0; // the window whose menu and title follow the history

// "&Undo Move planet", or "&Undo" greyed when there is no step.
void ShowStepItem(HMENU hMenu, WPARAM wId, const char* pszVerb, const std::string& step) {
    const std::string text = std::string(pszVerb) + (step.empty() ? "" : " " + step);
    ModifyMenu(hMenu, static_cast<UINT>(wId), MF_BYCOMMAND | (step.empty() ? MF_GRAYED : 0),
               static_cast<UINT>(wId), text.c_str());
}

void HistoryChanged() {
    if (hwndHistory == 0) {
        return;
    }
    HMENU hMenu = GetMenu(hwndHistory);
    ShowStepItem(hMenu, IDM_UNDO, "&Undo", UndoStepName());
    ShowStepItem(hMenu, IDM_REDO, "Re&do", RedoStepName());
    KeepTitleInStep(hwndHistory);
}

} // namespace

void FollowEditHistory(HWND hwnd) {
    hwndHistory = hwnd;
    SetEditHistoryObserver(HistoryChanged);
    ResetEditHistory();
}

void UndoOrRedo(HWND hwnd, bool bUndo) {
    if (!(bUndo ? UndoEdit() : RedoEdit())) {
        MessageBeep(0);
        return;
    }
    // The bar shows the restored planet and the stored galaxy name, the scroll bars the
    // restored range.
    RefreshInfoBar();
    char szName[GALAXY_NAME_BUFFER];
    SetDlgItemText(hDlgInfo, IDC_BAR_GALAXYNAME, GetGalaxyName(szName));
    SetGalaxyScrollBars(hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
}
