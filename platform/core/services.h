// The state of the services, one owner for all of it: the handle table and everything
// behind the handles, window classes, the message queue, the cursor, keyboard state, the
// profile, the stock objects, window device contexts and the hooks that stand in for the
// user. A Session owns it while a program (or a test) runs; the Application holds one.
#pragma once

#include "platform/core/window.h"
#include "platform/core/window_dc.h"
#include "platform/handles.h"
#include "platform/surfaces.h"
#include "platform/wingdi.h"
#include "platform/winuser.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class Backend;
class CommonDialogHook;
class MessageBoxHook;
class MemoryHook;
class FolderChooserHook;
class ModalLoopHook;
class PrintPreviewHook;

inline constexpr int16_t kStockObjectCount = SYSTEM_FIXED_FONT + 1;

// What the clipboard holds: the blocks handed to it by format, and who opened and owns it.
struct ClipboardState {
    bool open = false;
    HWND openedBy = 0;
    HWND owner = 0;
    bool changed = false; // emptied or given data since it was opened
    std::map<UINT, HANDLE> data;
};

// The Shift and Control keys, down or not.
struct KeyState {
    bool shift = false;
    bool control = false;
};

// A posted message with the keys held when it was posted.
struct QueuedMessage {
    MSG msg;
    KeyState keys;
};

struct Services {
    explicit Services(Backend& backend) : backend(backend) {}

    Backend& backend;
    HandleTable handles; // emptied first when the Session ends

    std::vector<std::unique_ptr<WindowClass>> classes;
    std::vector<HWND> windows; // every window that exists
    std::unordered_map<HWND, WindowContexts> windowDCs;
    int windowsPlacedByDefault = 0; // top-level windows at CW_USEDEFAULT so far
    std::deque<QueuedMessage> queue;
    bool quitPosted = false;
    int16_t quitCode = 0;

    HCURSOR cursor = 0;                   // the one SetCursor chose last
    std::map<WORD, HCURSOR> stockCursors; // IDC_* number -> handle, made on first use
    std::map<WORD, HICON> stockIcons;
    HWND focus = 0; // as SetFocus and the user set it
    // The keys held at the latest input event, and those GetKeyState reports: the keys
    // held when the message being handled was made. A queued key is handled after the
    // input that followed it has come in (the Shift of Shift+Tab let go already).
    KeyState keysNow;
    KeyState keysOfMessage;

    std::array<HGDIOBJ, kStockObjectCount> stockObjects{}; // made on first use
    // Profile values by (section, key), both case-folded. Nothing is read from or
    // written to a file: the profile lives for one run.
    std::map<std::pair<std::string, std::string>, std::string> profile;

    // Installed by the test driver (platform/testing); a user's run has neither.
    MessageBoxHook* messageBoxHook = nullptr;
    ModalLoopHook* modalLoopHook = nullptr;
    MemoryHook* memoryHook = nullptr;
    FolderChooserHook* folderChooserHook = nullptr;

    ClipboardState clipboard;
    CommonDialogHook* commonDialogHook = nullptr;
    PrintPreviewHook* printPreviewHook = nullptr;
    // Printers that record instead of printing, by device name (tests).
    std::map<std::string, RecordingPrinterOptions> recordingPrinters;
};

// Removes the queued message at it and makes its keys those that GetKeyState reports.
MSG Unqueue(Services& services, std::deque<QueuedMessage>::iterator it);

// The services of the running Session. Calling the API without one is a programming
// error that stops the program with a message.
Services& TheServices();
bool HaveServices();

// Owns the services' state over a backend and makes it the current one for its
// lifetime. One Session at a time.
class Session {
  public:
    explicit Session(Backend& backend);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Services& services() { return *services_; }
    // Removes the windows still open, without messages: the program has stopped.
    void closeWindows();

  private:
    std::unique_ptr<Services> services_;
};

} // namespace platform
