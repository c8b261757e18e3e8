// The dialog manager's record of one dialog, and the steps that modal and modeless
// dialogs share.
#pragma once

#include "platform/resource.h"
#include "platform/winuser.h"

#include <string>

namespace platform {

struct DialogState {
    DLGPROC proc = nullptr;
    std::string templateName;
    POINT baseUnits{0, 0}; // of the dialog's font
    std::string fontName;  // "" for the layer's dialog font
    int16_t fontPointSize = 0;
    bool ended = false; // EndDialog was called
    int16_t result = 0;
    HWND disabledOwner = 0; // the owner a modal dialog disabled, until it ends
};

// The built-in class of every dialog; its procedure calls the dialog procedure first.
inline constexpr const char* kDialogClassName = "#32770";
LRESULT DialogWindowProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// Dialog units to pixels with MulDiv rounding, from the font's base units.
int16_t DialogUnitsToPixelsX(int16_t units, int16_t baseX);
int16_t DialogUnitsToPixelsY(int16_t units, int16_t baseY);

// Enables again the owner that a modal dialog disabled (once; nothing for other dialogs).
void GiveBackOwner(DialogState& dialog);

// Handles every queued message except WM_QUIT: a message for a window inside a dialog is
// offered to that dialog (IsDialogMessage), every other one is dispatched. Returns false
// when WM_QUIT is at the head of the queue.
bool DispatchQueuedMessages();

// True while the dialog exists and EndDialog has not ended it.
bool DialogIsOpen(HWND hDlg);
// A modal dialog's loop as the user runs it: events and queued messages until the dialog
// ends (or WM_QUIT is posted).
void RunDialogLoop(HWND hDlg);

} // namespace platform
