// The test driver: lets tests answer message boxes, count beeps, script modal dialogs from
// inside their loops and act as the user on windows and controls. Everything here goes
// through the same widgets and signals as real input, so a test sees what a user would.
#pragma once

#include "platform/core/common_dialogs.h"
#include "platform/gdi_calls.h"
#include "platform/surfaces.h"
#include "platform/testing/print_preview.h"
#include "platform/testing/save_file_dialog.h"
#include "platform/winuser.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::testing {

class TestingBackend;

// Puts the testing backend (platform/testing/testing_backend.h) in the place of the
// running services' backend for the object's lifetime: from then on message boxes and
// modal dialogs are answered as below. A test executable makes one right after its
// Application (or its HeadlessServices); the program itself never has one.
class DriverInstallation {
  public:
    DriverInstallation();
    ~DriverInstallation();
    DriverInstallation(const DriverInstallation&) = delete;
    DriverInstallation& operator=(const DriverInstallation&) = delete;

  private:
    std::unique_ptr<TestingBackend> backend_;
};

// ---- Message boxes -------------------------------------------------------
struct MessageBoxRecord {
    HWND owner;
    std::string text;    // as passed, "\n" line breaks included
    std::string caption; // as shown: "Error" when none was given
    UINT flags;
    int16_t result; // the answer the box returned
};

// The next message box returns this answer (IDOK, IDYES ...) without being shown.
void QueueMessageBoxAnswer(int16_t answer);
// The next message box is shown for real and this key (VK_ESCAPE, VK_RETURN ...) is pressed
// in it; it returns what the box makes of the key.
void QueueMessageBoxKey(WPARAM virtualKey);
// Boxes shown since the last ClearRecords, oldest first. A box for which no answer was
// queued returns its default button when no one can answer it (offscreen platform).
const std::vector<MessageBoxRecord>& MessageBoxes();
size_t PendingMessageBoxAnswers();

// ---- The folder chooser (GetFolderName) ------------------------------------
// The next chooser returns this folder, or is cancelled; one with nothing queued is
// cancelled. The titles of the choosers shown since the last ClearRecords.
void QueueFolderChoice(const std::string& folder);
void QueueFolderCancel();
const std::vector<std::string>& FolderChoosers();
size_t PendingFolderChoices();

// ---- Beeps ---------------------------------------------------------------
int BeepCount();

// ---- Modal dialogs -------------------------------------------------------
// A script runs with the dialog's handle once the dialog named templateName (ignoring
// case; "" for any dialog) is up and its modal loop runs. Scripts run in the order queued.
// If the dialog is still open after its script and after the messages the script left,
// it is ended with -1 and its name is recorded in DialogsLeftOpen.
using DialogScript = std::function<void(HWND hDlg)>;
void QueueDialogScript(const std::string& templateName, DialogScript script);
size_t PendingDialogScripts();
// Names of modal dialogs that were ended by the driver: with no script queued on the
// offscreen platform, or left open by their script.
const std::vector<std::string>& DialogsLeftOpen();

// ---- Print and font dialogs ---------------------------------------------
// The next print (or printer set-up) dialog, or font dialog, is answered by the function
// instead of the user: it sees what the program asked and returns the choice, or nullopt
// for Cancel. Every request is recorded. A dialog with nothing queued is cancelled on the
// offscreen platform and its name ("PrintDlg", "ChooseFont") goes into DialogsLeftOpen.
using PrintDialogScript =
    std::function<std::optional<PrintDialogAnswer>(const PrintDialogRequest&)>;
using FontDialogScript = std::function<std::optional<FontDialogAnswer>(const FontDialogRequest&)>;
void QueuePrintDialog(PrintDialogScript script);
void QueueFontDialog(FontDialogScript script);
const std::vector<PrintDialogRequest>& PrintDialogRequests();
const std::vector<FontDialogRequest>& FontDialogRequests();
size_t PendingCommonDialogScripts();

// ---- Printers ------------------------------------------------------------
// A printer that records: CreateDC with its device name (whatever driver and port) gives
// a recording context that lists the job calls too. GetDeviceCaps gives widthMm and
// heightMm as the printable area (0: from the pixels and the resolution). A job can be
// made to fail at StartDoc or at the n-th EndPage (from 1; 0 for none).
// Every call of every context of the printer also goes into *log when that is set, so
// that it outlives the contexts; onEndPage runs at each EndPage, before the page is done.
struct RecordingPrinterOptions {
    RecordingOptions surface;
    int32_t widthMm = 0;
    int32_t heightMm = 0;
    bool failStartDoc = false;
    int16_t failEndPage = 0;
    std::vector<GdiCall>* log = nullptr;
    std::function<void()> onEndPage;
};
void AddRecordingPrinter(const std::string& device, const RecordingPrinterOptions& options);
// The printer disappears: no further context is made for it (contexts made stay).
void RemoveRecordingPrinter(const std::string& device);
// What CreateDC was given for a recording printer's context: the names in their order,
// and whether settings came with them.
struct RecordedCreation {
    std::string driver;
    std::string device;
    std::string port;
    bool withDevMode = false;
};
// nullptr for a context that is not a recording printer's.
const RecordedCreation* RecordedPrinterCreation(HDC hdc);

// ---- Memory --------------------------------------------------------------
// The next `allocations` GlobalAlloc calls fail, as when memory has run out.
void RefuseMemory(int allocations);

// Forgets recorded boxes, beeps and left-open dialogs, any queued answers and scripts, and
// refusals of memory still to come.
void ClearRecords();

// ---- Input ---------------------------------------------------------------
// Every action below delivers real Qt input events and then handles the messages that
// they queued, offering each to the dialog it belongs to (IsDialogMessage), as the
// program's message loops do.

// Handles the queued messages (not WM_QUIT) as above.
void ProcessMessages();

// Keyboard focus to the control, as a mouse click on it would give.
void ClickToFocus(HWND control);
// Types the characters into an edit control (or a combo box's edit field) at the caret.
void TypeText(HWND edit, const std::string& text);
// Selects the whole text of the edit and types text over it ("" clears it).
void ReplaceText(HWND edit, const std::string& text);
// Presses and releases a key in the window that has the focus (or in hwnd, if not 0).
void PressKey(WPARAM virtualKey, bool shift = false, HWND hwnd = 0);
// Presses and releases a key with Control and Shift as given in the window that has the
// focus, as a shortcut is typed. What the press queues is left for the caller's loop.
void PressShortcut(WPARAM virtualKey, bool control, bool shift);
// A left click on a push button, check box or radio button.
void ClickButton(HWND button);
// A click on a list box item or a list view's row, or a double-click.
void ClickListItem(HWND list, int index);
void DoubleClickListItem(HWND list, int index);
// A click on the header of a list view's column.
void ClickColumnHeader(HWND listView, int column);
// Chooses an item from a combo box's list as the user does with the drop-down.
void ChooseComboItem(HWND comboBox, int index);

// Mouse input on a window's client area, at a client point. buttons are MK_LBUTTON,
// MK_RBUTTON and MK_MBUTTON held after the event; press/release name the one button that changes.
void MousePress(HWND hwnd, POINT client, WPARAM button, WPARAM buttonsAfter);
void MouseRelease(HWND hwnd, POINT client, WPARAM button, WPARAM buttonsAfter);
void MouseMove(HWND hwnd, POINT client, WPARAM buttons);
// The mouse wheel over a window's client area: eighths of a degree towards the user (120
// is one notch down), and of a tilt to the left; with Shift and Control held or not.
void TurnWheel(HWND hwnd, POINT client, int16_t eighthsDown, int16_t eighthsLeft = 0,
               bool shift = false, bool control = false);

// A user action on a scroll bar: the bar of a window (SB_HORZ, SB_VERT) or a scroll bar
// control (SB_CTL). code is SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN or
// SB_THUMBPOSITION; for the last the thumb is dragged to position and released (which
// sends SB_THUMBTRACK on the way).
void Scroll(HWND hwnd, int16_t bar, WPARAM code, int16_t position = 0);
// The mouse pressed on the arrow or page area (SB_LINEUP ... SB_PAGEDOWN) and held there:
// the bar repeats until the press ends.
void HoldScroll(HWND hwnd, int16_t bar, WPARAM code);
// The mouse pressed on the middle of a control (a button) and held there.
void HoldMouseOn(HWND hwnd);
// Lets Qt deliver its events (timers among them) and handles the queued messages, for
// this long.
void RunEventsFor(int milliseconds);

// Chooses the menu item with this id from the window's menu bar, as a click would.
// Returns false when the window's menu has no enabled item with the id.
bool ChooseMenuItem(HWND hwnd, UINT id);
// Drags the paths (file system bytes) from the desktop onto the window's frame and lets
// them go over its middle. True when the window took the drop.
bool DropPaths(HWND hwnd, const std::vector<std::string>& paths);
// Closes a window from its title bar (the system menu's Close).
void CloseFromTitleBar(HWND hwnd);
// Has Qt repaint the window's client area of its own accord, as when the window is
// shown again or its style changes: not through InvalidateRect.
void RepaintAsTheSystemDoes(HWND hwnd);

// ---- Looking -------------------------------------------------------------
// A list box as it shows: the height of its rows' area and of one row, in pixels.
struct ListBoxLook {
    int areaHeight;
    int rowHeight;
};
ListBoxLook LookAtListBox(HWND listBox);
// The text shown by a menu item ("&Save galaxy"), and whether it is checked / enabled.
std::string MenuItemText(HWND hwnd, UINT id);
bool MenuItemChecked(HWND hwnd, UINT id);
// Top-level menu titles in the order they appear from left to right on the bar.
std::vector<std::string> MenuBarTitles(HWND hwnd);
// Saves what the window shows on screen, as a PNG file; false if it could not be written.
bool SaveWindowImage(HWND hwnd, const std::string& pngPath);
// The colour shown at a point of the window's client area, as it is on screen (what was
// painted last, not a fresh repaint).
COLORREF ClientPixel(HWND hwnd, POINT client);
// The cursor that the window's client area shows, read back from its widget: the handle
// that LoadCursor(0, IDC_...) gives for a stock shape, or that of a loaded cursor.
HCURSOR ClientCursor(HWND hwnd);

} // namespace platform::testing
