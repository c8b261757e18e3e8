// The window objects behind HWNDs: class, procedure, styles, family, and the peer that
// shows the window on screen. Core code knows windows only through this record; the Qt
// backend implements the peer interfaces in window_peer.h.
#pragma once

#include "platform/core/window_peer.h"
#include "platform/handles.h"
#include "platform/winuser.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// What the layer itself builds for a window of a class: the built-in control and dialog
// classes have their own widgets, every other class gets a plain window.
enum class WindowKind : uint8_t {
    Plain,
    Dialog,
    Button,
    Edit,
    Static,
    ListBox,
    ComboBox,
    ScrollBar,
    ListView,
};

struct WindowClass {
    std::string name; // as registered; looked up ignoring case
    WindowKind kind = WindowKind::Plain;
    UINT style = 0;
    WNDPROCFN proc = nullptr;
    HINSTANCE instance = 0;
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0;
    std::string menuName; // "" for none
};

// The range and position of one scroll bar, kept here because a bar's range may be empty or
// reversed (1 to 0), which a Qt scroll bar cannot hold.
struct ScrollState {
    int16_t min = 0;
    int16_t max = 0;
    int16_t pos = 0;
};

struct DialogState;

// What a built-in control keeps in core rather than in its widget (a list view's rows),
// so that it works on every backend.
struct ControlState {
    virtual ~ControlState() = default;
};

struct Window : HandleObject {
    static constexpr HandleKind Kind = HandleKind::Window;
    HandleKind kind() const override { return Kind; }
    ~Window() override;

    HWND hwnd = 0;
    const WindowClass* windowClass = nullptr;
    WNDPROCFN proc = nullptr;
    DWORD style = 0;
    // Child windows: the parent. Popups and overlapped windows: the owner (or 0).
    HWND parent = 0;
    int16_t id = 0; // child windows only
    HMENU menu = 0; // top-level windows only
    HINSTANCE instance = 0;
    std::vector<HWND> children;   // creation order, which is also the tab order
    std::vector<HWND> owned;      // popups and dialogs that this window owns
    POINT lastClientSize{-1, -1}; // as last told by WM_SIZE
    ScrollState scroll[3];        // SB_HORZ, SB_VERT, SB_CTL
    std::unique_ptr<WindowPeer> peer;
    std::unique_ptr<DialogState> dialog; // dialogs only
    std::unique_ptr<ControlState> control;
    bool destroying = false;
    bool acceptsFiles = false; // DragAcceptFiles: WM_DROPFILES for files dropped on it

    bool isChild() const { return (style & WS_CHILD) != 0; }
};

// The window behind a handle, or nullptr.
Window* FindWindowObject(HWND hwnd);

// The registered class with this name (ignoring case), or nullptr.
const WindowClass* FindWindowClass(const char* name);

// Sends WM_COMMAND with a control's notification code to its parent.
void NotifyParent(HWND control, WORD code);

// CreateWindow, with the dialog manager's record when the window is a dialog.
HWND CreateWindowObject(LPCSTR className, LPCSTR windowName, DWORD style, int16_t x, int16_t y,
                        int16_t width, int16_t height, HWND parent, HMENU menu, HINSTANCE instance,
                        void* param, std::unique_ptr<DialogState> dialog);

// Sends WM_SIZE when the client area's size differs from the one last told.
void ClientAreaResized(HWND hwnd);

// The top-level window that is hwnd or holds it (0 for no window).
HWND TopLevelOf(HWND hwnd);

// The nearest window up the parent chain (starting with hwnd itself) that is a dialog.
HWND FindDialogOf(HWND hwnd);

} // namespace platform
