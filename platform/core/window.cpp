// Window classes, creating and destroying windows, the default window procedure and the
// calls that read or change a window's place, visibility, text and focus.
#include "platform/core/window.h"

#include "platform/core/backend.h"
#include "platform/core/control_colors.h"
#include "platform/core/dialog.h"
#include "platform/core/focus.h"
#include "platform/core/menu.h"
#include "platform/core/names.h"
#include "platform/core/services.h"
#include "platform/core/window_dc.h"

#include <algorithm>
#include <cstring>

namespace platform {

Window::~Window() = default;

Window* FindWindowObject(HWND hwnd) {
    return hwnd ? Handles().get<Window>(hwnd) : nullptr;
}

// A linear search that ignores case. A number in place of a name finds nothing, so the value
// RegisterClass returns can't be used here. The pointer stays good as more classes are registered,
// since the vector holds each class by unique_ptr; windows keep it.
const WindowClass* FindWindowClass(const char* name) {
    if (!name || IS_INTRESOURCE(name)) {
        return nullptr;
    }
    for (const auto& windowClass : TheServices().classes) {
        if (EqualNoCase(windowClass->name, name)) {
            return windowClass.get();
        }
    }
    return nullptr;
}

// Sends WM_COMMAND the 16-bit way: the control's id in wParam, its handle and the notification
// code packed in lParam. The parent's procedure runs before this returns and may destroy the
// control, so callers should look it up again afterwards.
void NotifyParent(HWND control, WORD code) {
    Window* window = FindWindowObject(control);
    if (!window || !window->isChild()) {
        return;
    }
    SendMessage(window->parent, WM_COMMAND, static_cast<WPARAM>(window->id),
                MAKELPARAM(control, code));
}

// Climbs from hwnd itself, so a dialog finds itself and a control in nested dialogs finds the
// innermost. The climb ends at the first window that isn't a child: a popup owned by a dialog
// doesn't count as part of it.
HWND FindDialogOf(HWND hwnd) {
    for (Window* window = FindWindowObject(hwnd); window;
         window = window->isChild() ? FindWindowObject(window->parent) : nullptr) {
        if (window->dialog) {
            return window->hwnd;
        }
    }
    return 0;
}

// Sends WM_SIZE only when the client size differs from the one last reported, so callers may call
// it after any change that could have resized the window.
void ClientAreaResized(HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    if (!window || window->destroying) {
        return;
    }
    POINT size = window->peer->clientSize();
    if (size.x == window->lastClientSize.x && size.y == window->lastClientSize.y) {
        return;
    }
    // Stored before the send: a WM_SIZE handler that leads back here with the size unchanged then
    // stops at the comparison above instead of recursing.
    window->lastClientSize = size;
    SendMessage(hwnd, WM_SIZE, 0, MAKELPARAM(static_cast<WORD>(size.x), static_cast<WORD>(size.y)));
}

HWND TopLevelOf(HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    while (window && window->isChild()) {
        window = FindWindowObject(window->parent);
    }
    return window ? window->hwnd : 0;
}

namespace {

// Does nothing when hwnd isn't in the list. DestroyWindow counts on that when it tries both lists
// of the parent or owner.
void Unlink(std::vector<HWND>& list, HWND hwnd) {
    list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
}

} // namespace

} // namespace platform

using namespace platform;

// Copies the class, so the caller's WNDCLASS and its strings needn't outlive the call. Returns 0
// for a missing procedure, a missing or numeric name, or a name already taken in any case.
ATOM RegisterClass(const WNDCLASS* wc) {
    if (!wc || !wc->lpfnWndProc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) ||
        FindWindowClass(wc->lpszClassName)) {
        return 0;
    }
    auto windowClass = std::make_unique<WindowClass>();
    windowClass->name = wc->lpszClassName;
    windowClass->style = wc->style;
    windowClass->proc = wc->lpfnWndProc;
    windowClass->instance = wc->hInstance;
    windowClass->icon = wc->hIcon;
    windowClass->cursor = wc->hCursor;
    windowClass->background = wc->hbrBackground;
    windowClass->menuName = ResourceName(wc->lpszMenuName);
    auto& classes = TheServices().classes;
    classes.push_back(std::move(windowClass));
    // The index in the list plus 0xC000, so never 0 for the first classes: the first gets 0xC000,
    // the second 0xC001.
    return static_cast<ATOM>(0xC000 + classes.size() - 1);
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int16_t x, int16_t y,
                  int16_t width, int16_t height, HWND parent, HMENU menu, HINSTANCE instance,
                  void* param) {
    return CreateWindowObject(className, windowName, style, x, y, width, height, parent, menu,
                              instance, param, nullptr);
}

namespace platform {

// Builds the window in a fixed order: the object and its handle, the links from the window list
// and the parent or owner, the peer, then WM_CREATE, WM_SIZE and showing. The procedure can
// therefore use its handle, its parent and its peer from WM_CREATE on. Returns 0 for an unknown
// class or a child without a living parent. A non-null dialog makes the window a dialog, and the
// window takes ownership of it.
HWND CreateWindowObject(LPCSTR className, LPCSTR windowName, DWORD style, int16_t x, int16_t y,
                        int16_t width, int16_t height, HWND parent, HMENU menu, HINSTANCE instance,
                        void* param, std::unique_ptr<DialogState> dialog) {
    const WindowClass* windowClass = FindWindowClass(className);
    Window* parentWindow = FindWindowObject(parent);
    if (!windowClass || ((style & WS_CHILD) && !parentWindow)) {
        return 0;
    }
    auto object = std::make_unique<Window>();
    object->windowClass = windowClass;
    object->proc = windowClass->proc;
    object->style = style;
    object->instance = instance;
    object->dialog = std::move(dialog);
    if (style & WS_CHILD) {
        object->parent = parent;
        // For a child the menu argument carries the control's id, not a menu; NotifyParent sends
        // it back in WM_COMMAND.
        object->id = static_cast<int16_t>(menu);
    } else {
        // An owner is always a top-level window.
        object->parent = TopLevelOf(parent);
        object->menu = menu;
        // The class's menu is only a fallback: a menu given by the caller wins.
        if (!menu && !windowClass->menuName.empty()) {
            object->menu = LoadMenu(windowClass->instance, windowClass->menuName.c_str());
        }
    }
    // Window scroll bars start with the range 0 to 100.
    object->scroll[SB_HORZ].max = object->scroll[SB_VERT].max = 100;
    // The handle table owns the object from here on and the local pointer is empty, which is why
    // the window is looked up again by its handle.
    HWND hwnd = Handles().add(std::move(object));
    if (!hwnd) {
        return 0;
    }
    Window* window = FindWindowObject(hwnd);
    window->hwnd = hwnd;
    TheServices().windows.push_back(hwnd);
    if (Window* relative = FindWindowObject(window->parent)) {
        (window->isChild() ? relative->children : relative->owned).push_back(hwnd);
    }
    if (Menu* bar = FindMenuObject(window->menu)) {
        bar->window = hwnd;
    }
    Placement placement{x, y, width, height};
    // Only x is tested. The first top-level window placed this way gets cascade 0, the next 1, and
    // the count doesn't go back when windows close.
    if (x == CW_USEDEFAULT && !window->isChild()) {
        placement.cascade = TheServices().windowsPlacedByDefault++;
    }
    window->peer = TheBackend().createPeer(*window, windowName ? windowName : "", placement);

    // Holds the caller's arguments, not what was made of them: x may still be CW_USEDEFAULT, and
    // parent may be a child window although the owner stored is its top-level window. It lives on
    // the stack, so a procedure must copy what it wants to keep.
    CREATESTRUCT create{
        param,      instance,  menu, parent, height, width, y, x, static_cast<LONG>(style),
        windowName, className, 0};
    LRESULT created = SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create));
    // The procedure may refuse (-1) or destroy the window itself (WM_CLOSE during
    // WM_CREATE); either way there is no window to give back.
    if (!IsWindow(hwnd)) {
        return 0;
    }
    if (created == -1) {
        DestroyWindow(hwnd);
        return 0;
    }
    ClientAreaResized(hwnd);
    if (style & WS_VISIBLE) {
        window->peer->show(SW_SHOW);
    }
    return hwnd;
}

} // namespace platform

// Takes down the window with all it owns and contains: owned popups first, then WM_DESTROY, then
// the children, and last the links and the handle. WM_DESTROY comes before the children go, so the
// procedure can still read its controls.
BOOL DestroyWindow(HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    if (!window) {
        return FALSE;
    }
    // A handler that calls DestroyWindow again on the same window gets TRUE and nothing more. This
    // keeps the object alive until the outer call has finished with it.
    if (window->destroying) {
        return TRUE;
    }
    window->destroying = true;
    window->peer->show(SW_HIDE);
    // A copy, because each popup destroyed unlinks itself from window->owned, which would upset a
    // loop over the original. The children below are copied for the same reason.
    std::vector<HWND> owned = window->owned;
    for (HWND popup : owned) {
        DestroyWindow(popup);
    }
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    // Read after WM_DESTROY, since the handler may have created or destroyed children.
    std::vector<HWND> children = FindWindowObject(hwnd)->children;
    for (HWND child : children) {
        DestroyWindow(child);
    }
    ForgetWindowDCs(hwnd);

    window = FindWindowObject(hwnd);
    Services& services = TheServices();
    if (services.focus == hwnd) {
        services.focus = 0;
    }
    if (window->dialog) {
        // A modal dialog destroyed before EndDialog still gives its owner back.
        window->dialog->ended = true;
        GiveBackOwner(*window->dialog);
    }
    if (Window* relative = FindWindowObject(window->parent)) {
        Unlink(relative->children, hwnd);
        Unlink(relative->owned, hwnd);
    }
    // A top-level window destroys its menu along with itself, so a menu meant for further use must
    // be detached first.
    if (window->menu && !window->isChild()) {
        DestroyMenu(window->menu);
    }
    Unlink(services.windows, hwnd);
    // Frees the Window, so this comes after the last use of the pointer.
    Handles().remove(hwnd);
    TheBackend().wakeUp();
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    return FindWindowObject(hwnd) ? TRUE : FALSE;
}

// The fallback for messages a procedure passes on. The text messages work on the peer, which holds
// the text; a procedure that keeps WM_CLOSE to itself keeps its window open.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = FindWindowObject(hwnd);
    if (!window) {
        return 0;
    }
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits of wParam aren't part of the command, so they are masked off before
        // comparing.
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            SendMessage(hwnd, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_SETTEXT:
        window->peer->setText(lParam ? reinterpret_cast<const char*>(lParam) : "");
        return TRUE;
    case WM_GETTEXT: {
        if (wParam == 0 || !lParam) {
            return 0;
        }
        std::string text = window->peer->text();
        // wParam is the buffer's size with the terminator: with 5, "Chapter" is copied as "Chap"
        // and the result is 4. The zero test above keeps the subtraction from wrapping round.
        size_t count = std::min<size_t>(text.size(), wParam - 1u);
        char* buffer = reinterpret_cast<char*>(lParam);
        std::memcpy(buffer, text.data(), count);
        buffer[count] = '\0';
        return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(window->peer->text().size());
    case WM_CANCELMODE:
        window->peer->cancelMode();
        return 0;
    default:
        return 0;
    }
}

// Returns whether the window was visible before the call, so that is read first. The WS_VISIBLE
// bit is kept in step with what the peer is told.
BOOL ShowWindow(HWND hwnd, int16_t cmdShow) {
    Window* window = FindWindowObject(hwnd);
    if (!window) {
        return FALSE;
    }
    BOOL wasVisible = window->peer->isVisible() ? TRUE : FALSE;
    if (cmdShow == SW_HIDE) {
        window->style &= ~WS_VISIBLE;
    } else {
        window->style |= WS_VISIBLE;
    }
    window->peer->show(cmdShow);
    if (cmdShow != SW_HIDE) {
        ClientAreaResized(hwnd);
    }
    return wasVisible;
}

void UpdateWindow(HWND hwnd) {
    if (Window* window = FindWindowObject(hwnd)) {
        window->peer->updateNow();
    }
}

void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    Window* window = FindWindowObject(hwnd);
    if (!window) {
        return;
    }
    window->peer->invalidate(rect, erase != FALSE);
    // What is repainted in a dialog asks again for its colours (a control outside any
    // dialog asks no one).
    if (window->dialog) {
        RefreshDialogColors(hwnd);
    } else {
        RefreshControlColors(hwnd);
    }
}

// Left and top are 0, so right and bottom are the client width and height. An unknown window gives
// an empty rectangle.
void GetClientRect(HWND hwnd, RECT* rect) {
    Window* window = FindWindowObject(hwnd);
    if (!rect) {
        return;
    }
    POINT size = window ? window->peer->clientSize() : POINT{0, 0};
    *rect = {0, 0, size.x, size.y};
}

void GetWindowRect(HWND hwnd, RECT* rect) {
    Window* window = FindWindowObject(hwnd);
    if (rect) {
        *rect = window ? window->peer->screenRect() : RECT{0, 0, 0, 0};
    }
}

void MoveWindow(HWND hwnd, int16_t x, int16_t y, int16_t width, int16_t height, BOOL repaint) {
    if (Window* window = FindWindowObject(hwnd)) {
        window->peer->setGeometry(x, y, width, height, repaint != FALSE);
        ClientAreaResized(hwnd);
    }
}

// Works out the full target rectangle, then leaves the move to MoveWindow and the showing to
// ShowWindow. With both SWP_NOMOVE and SWP_NOSIZE set the geometry isn't touched.
BOOL SetWindowPos(HWND hwnd, HWND, int16_t x, int16_t y, int16_t cx, int16_t cy, UINT flags) {
    Window* window = FindWindowObject(hwnd);
    if (!window) {
        return FALSE;
    }
    RECT now = window->peer->screenRect();
    // MoveWindow takes a child's place relative to its parent's client area, while screenRect is
    // in screen coordinates. A child at screen x 150 in a parent whose client area starts at 100
    // is at 50; without this step, SWP_NOMOVE would shift it by 100.
    if (window->isChild()) {
        POINT origin = FindWindowObject(window->parent)->peer->clientOrigin();
        now = {static_cast<int16_t>(now.left - origin.x), static_cast<int16_t>(now.top - origin.y),
               static_cast<int16_t>(now.right - origin.x),
               static_cast<int16_t>(now.bottom - origin.y)};
    }
    if (flags & SWP_NOMOVE) {
        x = now.left;
        y = now.top;
    }
    if (flags & SWP_NOSIZE) {
        cx = static_cast<int16_t>(now.right - now.left);
        cy = static_cast<int16_t>(now.bottom - now.top);
    }
    if ((flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) {
        MoveWindow(hwnd, x, y, cx, cy, (flags & SWP_NOREDRAW) ? FALSE : TRUE);
    }
    if (flags & SWP_SHOWWINDOW) {
        ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    } else if (flags & SWP_HIDEWINDOW) {
        ShowWindow(hwnd, SW_HIDE);
    }
    return TRUE;
}

// The parent of a child, but the owner of a top-level window: both are kept in the same field.
HWND GetParent(HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    return window ? window->parent : 0;
}

// True at any depth, but a window isn't its own child, and an owned popup isn't a child of its
// owner.
BOOL IsChild(HWND parent, HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    while (window && window->isChild()) {
        if (window->parent == parent) {
            return TRUE;
        }
        window = FindWindowObject(window->parent);
    }
    return FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* window = FindWindowObject(hwnd);
    if (!window) {
        return FALSE;
    }
    bool wasDisabled = !window->peer->isEnabled();
    // True just when the state changes: a disabled window being enabled, or an enabled one being
    // disabled. Otherwise no WM_ENABLE is sent. The result tells whether the window was disabled
    // before.
    if (wasDisabled == (enable != FALSE)) {
        window->peer->setEnabled(enable != FALSE);
        if (enable) {
            window->style &= ~WS_DISABLED;
        } else {
            window->style |= WS_DISABLED;
        }
        SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    }
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    return window && window->peer->isEnabled() ? TRUE : FALSE;
}

WORD GetWindowWord(HWND hwnd, int16_t index) {
    Window* window = FindWindowObject(hwnd);
    if (!window) {
        return 0;
    }
    switch (index) {
    case GWW_HINSTANCE:
        return window->instance;
    case GWW_ID:
        return WORD(window->id);
    default:
        return 0;
    }
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    return window && window->peer->isVisible() ? TRUE : FALSE;
}

HWND SetFocus(HWND hwnd) {
    Services& services = TheServices();
    HWND previous = GetFocus();
    if (hwnd == 0) {
        FocusMoved(previous, 0);
        return previous;
    }
    Window* window = FindWindowObject(hwnd);
    if (!window) {
        return 0;
    }
    // Qt reports the move at once when the window is active; a hidden or inactive window
    // takes the focus when it is activated, but it is the focus window from now on.
    window->peer->takeFocus(false);
    // When the peer has already reported the move, focus equals hwnd and a second FocusMoved would
    // announce it twice.
    if (services.focus != hwnd) {
        FocusMoved(previous, hwnd);
    }
    return previous;
}

// A stored handle whose window is gone reads as 0.
HWND GetFocus() {
    HWND focus = TheServices().focus;
    return IsWindow(focus) ? focus : 0;
}

// Adds the screen position of the client area's corner: with the corner at (100, 80), (5, 5)
// becomes (105, 85). ScreenToClient subtracts it again. For an unknown window both leave the point
// as it was.
void ClientToScreen(HWND hwnd, POINT* point) {
    Window* window = FindWindowObject(hwnd);
    if (window && point) {
        POINT origin = window->peer->clientOrigin();
        point->x = static_cast<int16_t>(point->x + origin.x);
        point->y = static_cast<int16_t>(point->y + origin.y);
    }
}

void ScreenToClient(HWND hwnd, POINT* point) {
    Window* window = FindWindowObject(hwnd);
    if (window && point) {
        POINT origin = window->peer->clientOrigin();
        point->x = static_cast<int16_t>(point->x - origin.x);
        point->y = static_cast<int16_t>(point->y - origin.y);
    }
}

void SetWindowText(HWND hwnd, LPCSTR text) {
    SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

// Goes through the window's procedure, so a control may answer with text of its own; DefWindowProc
// answers with the peer's. A size of 0 or less returns before the cast to WPARAM could turn it
// into a large one.
int16_t GetWindowText(HWND hwnd, LPSTR buffer, int16_t maxCount) {
    if (!buffer || maxCount <= 0) {
        return 0;
    }
    return static_cast<int16_t>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount),
                                            reinterpret_cast<LPARAM>(buffer)));
}

int16_t GetWindowTextLength(HWND hwnd) {
    return static_cast<int16_t>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

int16_t GetSystemMetrics(int16_t index) {
    const POINT screen = TheBackend().screenSize();
    switch (index) {
    case SM_CXSCREEN:
        return screen.x;
    case SM_CYSCREEN:
        return screen.y;
    }
    return 0;
}

DWORD GetSysColor(int16_t index) {
    return TheBackend().systemColor(index);
}

// Calls the procedure directly, past the message queue, and returns its result. The procedure may
// destroy the window, so a caller must look up its Window again before using it. An unknown window
// gives 0, the same as many handled messages.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = FindWindowObject(hwnd);
    if (!window || !window->proc) {
        return 0;
    }
    return window->proc(hwnd, message, wParam, lParam);
}
