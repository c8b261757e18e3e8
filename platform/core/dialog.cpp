// The dialog manager: dialogs from templates, modal loops, EndDialog, keyboard navigation
// (IsDialogMessage) and the calls that address a dialog's controls by id.
#include "platform/core/dialog.h"

#include "platform/core/backend.h"
#include "platform/core/cancel_mode.h"
#include "platform/core/control_colors.h"
#include "platform/core/device_context.h"
#include "platform/core/dialog_int.h"
#include "platform/core/focus.h"
#include "platform/core/names.h"
#include "platform/core/resources.h"
#include "platform/core/services.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Null for a handle without a window and for a window that is no dialog alike. Sending a message
// can destroy the dialog, so look the state up again afterwards instead of keeping the pointer.
DialogState* DialogOf(HWND hDlg) {
    Window* window = FindWindowObject(hDlg);
    return window ? window->dialog.get() : nullptr;
}

// The dialog's own control that is hwnd or holds it.
HWND ControlOf(HWND hDlg, HWND hwnd) {
    // Climbs from parent to parent until the window lies directly under hDlg, so a window nested
    // inside a control gives that control. hDlg itself and windows outside it give 0.
    Window* window = FindWindowObject(hwnd);
    while (window && window->isChild() && window->parent != hDlg) {
        window = FindWindowObject(window->parent);
    }
    return window && window->parent == hDlg ? window->hwnd : 0;
}

// The message travels in lParam so that a control can answer for that very key; without one it is
// asked in general. No control means no flags.
LRESULT DialogCode(HWND control, const MSG* msg = nullptr) {
    return control ? SendMessage(control, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(msg)) : 0;
}

bool IsPushButton(HWND control) {
    return (DialogCode(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// hDlg must name an existing window, because the lookup is used unchecked.
HWND DefaultPushButton(HWND hDlg) {
    for (HWND child : FindWindowObject(hDlg)->children) {
        if (DialogCode(child) & DLGC_DEFPUSHBUTTON) {
            return child;
        }
    }
    return 0;
}

// Enter: a focused push button is pressed; else the dialog's default button, else IDOK.
void PressDefaultButton(HWND hDlg) {
    HWND button = ControlOf(hDlg, GetFocus());
    if (!IsPushButton(button)) {
        button = DefaultPushButton(hDlg);
    }
    Window* chosen = FindWindowObject(button);
    // Without a default button the command still goes out as IDOK, with a control handle of 0 if
    // the dialog has no such control.
    WPARAM id = chosen ? static_cast<WPARAM>(chosen->id) : static_cast<WPARAM>(IDOK);
    if (!chosen) {
        button = GetDlgItem(hDlg, IDOK);
    }
    // A disabled button blocks the command altogether.
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessage(hDlg, WM_COMMAND, id, MAKELPARAM(button, BN_CLICKED));
}

void MoveFocusByTab(HWND control) {
    // Read before takeFocus, which may already change it. FocusMoved is called only if the
    // recorded focus has not reached the control by then.
    HWND previous = GetFocus();
    FindWindowObject(control)->peer->takeFocus(true);
    if (TheServices().focus != control) {
        FocusMoved(previous, control);
    }
}

HWND CreateFromTemplate(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                        LPARAM param, bool modal) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(instance, templateName);
    if (!dialogTemplate) {
        return 0;
    }
    auto state = std::make_unique<DialogState>();
    state->proc = proc;
    state->templateName = dialogTemplate->name;
    state->fontName = dialogTemplate->fontName ? dialogTemplate->fontName : "";
    state->fontPointSize = dialogTemplate->fontPointSize;
    POINT base = TheBackend().dialogBaseUnits(state->fontName, state->fontPointSize);
    // Kept with the dialog so that MapDialogRect later converts with the same units as the
    // controls placed here.
    state->baseUnits = base;

    DWORD style = dialogTemplate->style;
    bool child = (style & WS_CHILD) != 0;
    // The template gives the client area; a child's border lies around it.
    int16_t border = child && (style & WS_BORDER) ? 2 : 0;
    int16_t x = DialogUnitsToPixelsX(dialogTemplate->x, base.x);
    int16_t y = DialogUnitsToPixelsY(dialogTemplate->y, base.y);
    // With a base width of 8, cx = 40 gives 40 * 8 / 4 = 80 pixels, and 82 for a child with a
    // border.
    int16_t width = static_cast<int16_t>(DialogUnitsToPixelsX(dialogTemplate->cx, base.x) + border);
    int16_t height =
        static_cast<int16_t>(DialogUnitsToPixelsY(dialogTemplate->cy, base.y) + border);
    // A popup belongs to the top-level window of its owner, so a caller may pass a control as
    // owner.
    HWND parent = child ? owner : TopLevelOf(owner);
    if (!child && !(style & DS_ABSALIGN) && parent) {
        // A popup's position is taken from its owner's client area.
        POINT origin{0, 0};
        ClientToScreen(parent, &origin);
        x = static_cast<int16_t>(x + origin.x);
        y = static_cast<int16_t>(y + origin.y);
    }
    const char* caption = dialogTemplate->caption ? dialogTemplate->caption : "";
    // WS_VISIBLE is held back so that the dialog stays hidden until its controls exist and
    // WM_INITDIALOG has been handled.
    HWND hDlg = CreateWindowObject(kDialogClassName, caption, style & ~WS_VISIBLE, x, y, width,
                                   height, parent, 0, instance, nullptr, std::move(state));
    if (!hDlg) {
        return 0;
    }
    for (size_t i = 0; i < dialogTemplate->itemCount; ++i) {
        const DialogItemTemplate& item = dialogTemplate->items[i];
        HWND control = CreateWindow(
            item.className, item.text ? item.text : "", item.style | WS_CHILD,
            DialogUnitsToPixelsX(item.x, base.x), DialogUnitsToPixelsY(item.y, base.y),
            DialogUnitsToPixelsX(item.cx, base.x), DialogUnitsToPixelsY(item.cy, base.y), hDlg,
            static_cast<HMENU>(item.id), instance, nullptr);
        // One control that cannot be made fails the whole dialog; the controls made before it do
        // not remain as a partial dialog.
        if (!control) {
            DestroyWindow(hDlg);
            return 0;
        }
    }

    // The tab stop test looks at each control's own style, so it works while the dialog is still
    // hidden.
    HWND first = GetNextDlgTabItem(hDlg, 0, FALSE);
    LRESULT setFocus = SendMessage(hDlg, WM_INITDIALOG, first, param);
    DialogState* dialog = DialogOf(hDlg);
    if (!dialog) {
        return 0; // the procedure destroyed its own dialog
    }
    // A zero answer means the procedure has placed the focus itself. It may also have called
    // EndDialog already, and then neither focus nor display follows.
    if (setFocus && first && !dialog->ended) {
        SetFocus(first);
    }
    RefreshDialogColors(hDlg);
    // A modal dialog is shown by DialogBoxParam instead, once its owner is disabled, whether or
    // not the template has WS_VISIBLE.
    if (!modal && (style & WS_VISIBLE) && !dialog->ended) {
        ShowWindow(hDlg, SW_SHOWNORMAL);
    }
    return hDlg;
}

} // namespace

void Backend::runModalLoop(HWND hDlg, const std::string&) {
    RunDialogLoop(hDlg);
}

namespace {

void RunModalLoop(HWND hDlg) {
    TheBackend().runModalLoop(hDlg, DialogOf(hDlg)->templateName);
}

} // namespace

int16_t DialogUnitsToPixelsX(int16_t units, int16_t baseX) {
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height: 14 vertical units at a base of 16 give 28 pixels.
    return static_cast<int16_t>(MulDiv(units, baseX, 4));
}

int16_t DialogUnitsToPixelsY(int16_t units, int16_t baseY) {
    return static_cast<int16_t>(MulDiv(units, baseY, 8));
}

void GiveBackOwner(DialogState& dialog) {
    // The field is cleared before the owner is enabled, so the second call, from DialogBoxParam
    // after EndDialog, does nothing.
    if (HWND owner = std::exchange(dialog.disabledOwner, 0)) {
        EnableWindow(owner, TRUE);
    }
}

bool DialogIsOpen(HWND hDlg) {
    DialogState* dialog = DialogOf(hDlg);
    // A destroyed dialog counts as closed too, so a loop ends either way.
    return dialog && !dialog->ended;
}

void RunDialogLoop(HWND hDlg) {
    // Tested only between rounds: messages still queued when EndDialog is called are dispatched
    // before the loop ends.
    while (DialogIsOpen(hDlg)) {
        TheBackend().waitForEvents();
        if (!DispatchQueuedMessages()) {
            return; // WM_QUIT stays queued for the program's own loop
        }
    }
}

bool DispatchQueuedMessages() {
    Services& services = TheServices();
    while (!services.queue.empty()) {
        // The message leaves the queue before it is handled, so a handler that runs a loop of its
        // own does not meet it again. The front is fetched anew each time because handlers may
        // change the queue.
        MSG msg = Unqueue(services, services.queue.begin());
        // Keyboard navigation applies to whichever dialog the message belongs to, not just the one
        // whose loop is running.
        HWND dialog = FindDialogOf(msg.hwnd);
        if (dialog && IsDialogMessage(dialog, &msg)) {
            continue;
        }
        DispatchMessage(&msg);
    }
    return !services.quitPosted;
}

LRESULT DialogWindowProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogState* dialog = DialogOf(hDlg);
    if (dialog && dialog->proc) {
        // The procedure may destroy the dialog, so `dialog` must not be used after this call.
        BOOL answer = dialog->proc(hDlg, message, wParam, lParam);
        // For these the procedure's value is the answer itself (a focus flag, a brush).
        if (message == WM_INITDIALOG || message == WM_CTLCOLOR || answer) {
            return answer;
        }
    }
    return DefDlgProc(hDlg, message, wParam, lParam);
}

} // namespace platform

using namespace platform;

LRESULT DefDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // The command is posted and 0 returned, so closing destroys nothing by itself: the dialog
    // procedure decides what Cancel does.
    case WM_CLOSE:
        // The system menu's Close (and the title bar's button) is Cancel.
        PostMessage(hDlg, WM_COMMAND, static_cast<WPARAM>(IDCANCEL),
                    MAKELPARAM(GetDlgItem(hDlg, IDCANCEL), BN_CLICKED));
        return 0;
    // With a procedure set, DialogWindowProc answers these itself; they arrive here from a dialog
    // without one or from a direct call.
    case WM_INITDIALOG:
    case WM_CTLCOLOR:
        return 0;
    default:
        return DefWindowProc(hDlg, message, wParam, lParam);
    }
}

int16_t DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
    return DialogBoxParam(instance, templateName, owner, proc, 0);
}

int16_t DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                       LPARAM param) {
    CancelModeBeforeModalLoop();
    HWND hDlg = CreateFromTemplate(instance, templateName, owner, proc, param, true);
    if (!hDlg) {
        return -1;
    }
    HWND ownerWindow = TopLevelOf(owner);
    // EndDialog may have been called during WM_INITDIALOG. Such a dialog is never shown and its
    // owner never disabled, but its result still counts.
    if (DialogIsOpen(hDlg)) {
        // Only an owner disabled here is remembered. One that was disabled before, perhaps by an
        // outer dialog, must not be enabled when this one ends.
        if (ownerWindow && IsWindowEnabled(ownerWindow)) {
            EnableWindow(ownerWindow, FALSE);
            DialogOf(hDlg)->disabledOwner = ownerWindow;
        }
        ShowWindow(hDlg, SW_SHOWNORMAL);
        RunModalLoop(hDlg);
    }
    // Looked up again after the loop: a dialog destroyed in the meantime has no result left and
    // gives -1, the same value as a failed creation.
    DialogState* dialog = DialogOf(hDlg);
    int16_t result = dialog ? dialog->result : -1;
    if (dialog) {
        // Needed when WM_QUIT ended the loop, since EndDialog has not run then.
        GiveBackOwner(*dialog);
    }
    DestroyWindow(hDlg);
    // The owner may itself have been destroyed while the loop ran.
    if (Window* window = FindWindowObject(ownerWindow)) {
        window->peer->activate();
    }
    return result;
}

HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
    return CreateDialogParam(instance, templateName, owner, proc, 0);
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                       LPARAM param) {
    return CreateFromTemplate(instance, templateName, owner, proc, param, false);
}

void EndDialog(HWND hDlg, int16_t result) {
    DialogState* dialog = DialogOf(hDlg);
    if (!dialog) {
        return;
    }
    // Nothing is destroyed here, because DialogBoxParam still reads the result before it destroys
    // the window. A modeless dialog is merely hidden.
    dialog->ended = true;
    dialog->result = result;
    // The owner is usable again at once, and the dialog disappears; a modal loop ends
    // once the procedure that called this has returned.
    GiveBackOwner(*dialog);
    ShowWindow(hDlg, SW_HIDE);
    TheBackend().wakeUp();
}

// TRUE means the message has been used or dispatched here, so the caller must not dispatch it
// again.
BOOL IsDialogMessage(HWND hDlg, MSG* msg) {
    if (!DialogOf(hDlg) || !msg || (msg->hwnd != hDlg && !IsChild(hDlg, msg->hwnd))) {
        return FALSE;
    }
    // A control that takes the key itself (an edit with ES_WANTRETURN, a dropped-down
    // list) gets it as it is.
    if (msg->message == WM_KEYDOWN &&
        !(DialogCode(ControlOf(hDlg, msg->hwnd), msg) & DLGC_WANTMESSAGE)) {
        switch (msg->wParam) {
        case VK_TAB: {
            HWND current = ControlOf(hDlg, GetFocus());
            // A negative key state means Shift is held, which reverses the direction. Tab is used
            // up even when there is nowhere to go.
            HWND next = GetNextDlgTabItem(hDlg, current, GetKeyState(VK_SHIFT) < 0);
            if (next) {
                MoveFocusByTab(next);
            }
            return TRUE;
        }
        case VK_RETURN:
            PressDefaultButton(hDlg);
            return TRUE;
        case VK_ESCAPE:
            // Sent even if the dialog has no Cancel control, and without the enabled test that
            // Enter makes.
            SendMessage(hDlg, WM_COMMAND, static_cast<WPARAM>(IDCANCEL),
                        MAKELPARAM(GetDlgItem(hDlg, IDCANCEL), BN_CLICKED));
            return TRUE;
        default:
            break;
        }
    }
    DispatchMessage(msg);
    return TRUE;
}

HWND GetNextDlgTabItem(HWND hDlg, HWND control, BOOL previous) {
    Window* dialog = FindWindowObject(hDlg);
    if (!dialog) {
        return 0;
    }
    const std::vector<HWND>& children = dialog->children;
    auto isStop = [](HWND hwnd) {
        Window* window = FindWindowObject(hwnd);
        return window && (window->style & WS_TABSTOP) && (window->style & WS_VISIBLE) &&
               !(window->style & WS_DISABLED);
    };
    size_t count = children.size();
    // A start equal to count means that control is not among the children; the search then begins
    // at the first child, or at the last when going back.
    size_t start = count;
    for (size_t i = 0; i < count; ++i) {
        if (children[i] == control) {
            start = i;
        }
    }
    for (size_t step = 1; step <= count; ++step) {
        size_t index;
        if (start == count) {
            index = previous ? count - step : step - 1;
        } else {
            // Adding count first keeps the unsigned value from dropping below zero: going back
            // from index 0 of 4 gives (0 + 4 - 1) % 4 = 3. The last step returns to the start, so
            // a lone tab stop follows itself.
            index = previous ? (start + count - step) % count : (start + step) % count;
        }
        if (isStop(children[index])) {
            return children[index];
        }
    }
    return 0;
}

HWND GetDlgItem(HWND hDlg, int16_t id) {
    Window* dialog = FindWindowObject(hDlg);
    if (!dialog) {
        return 0;
    }
    // Only direct children are searched, and the first of several with the same id wins.
    for (HWND child : dialog->children) {
        Window* window = FindWindowObject(child);
        if (window && window->id == id) {
            return child;
        }
    }
    return 0;
}

int16_t GetDlgCtrlID(HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    return window && window->isChild() ? window->id : 0;
}

int16_t GetDlgItemText(HWND hDlg, int16_t id, LPSTR buffer, int16_t maxCount) {
    return GetWindowText(GetDlgItem(hDlg, id), buffer, maxCount);
}

void SetDlgItemText(HWND hDlg, int16_t id, LPCSTR text) {
    SetWindowText(GetDlgItem(hDlg, id), text);
}

UINT GetDlgItemInt(HWND hDlg, int16_t id, BOOL* translated, BOOL isSigned) {
    HWND control = GetDlgItem(hDlg, id);
    // One character more than the text leaves room for the terminating null, which the resize
    // below cuts off again.
    std::string text(static_cast<size_t>(std::max<int16_t>(0, GetWindowTextLength(control))) + 1,
                     '\0');
    int16_t length = GetWindowText(control, text.data(), static_cast<int16_t>(text.size()));
    text.resize(static_cast<size_t>(std::max<int16_t>(0, length)));
    bool ok = false;
    UINT value = ParseDialogInt(text, isSigned != FALSE, &ok);
    if (translated) {
        *translated = ok ? TRUE : FALSE;
    }
    return value;
}

void SetDlgItemInt(HWND hDlg, int16_t id, UINT value, BOOL isSigned) {
    // The temporary string lives until the end of this statement, so its pointer holds for the
    // call.
    SetDlgItemText(hDlg, id, FormatDialogInt(value, isSigned != FALSE).c_str());
}

LRESULT SendDlgItemMessage(HWND hDlg, int16_t id, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessage(GetDlgItem(hDlg, id), message, wParam, lParam);
}

LONG GetDialogBaseUnits() {
    POINT base = TheBackend().dialogBaseUnits("", 0);
    // Width in the low word, height in the high one. A dialog with its own font can have other
    // units; MapDialogRect uses those.
    return MAKELONG(static_cast<WORD>(base.x), static_cast<WORD>(base.y));
}

void MapDialogRect(HWND hDlg, RECT* rect) {
    DialogState* dialog = DialogOf(hDlg);
    if (!dialog || !rect) {
        return;
    }
    // Each edge is converted on its own, so rectangles that share an edge still do afterwards. At
    // a base of 7, edges 3 and 10 become 5 and 18, a width of 13, though 7 units alone would give
    // 12.
    rect->left = DialogUnitsToPixelsX(rect->left, dialog->baseUnits.x);
    rect->right = DialogUnitsToPixelsX(rect->right, dialog->baseUnits.x);
    rect->top = DialogUnitsToPixelsY(rect->top, dialog->baseUnits.y);
    rect->bottom = DialogUnitsToPixelsY(rect->bottom, dialog->baseUnits.y);
}
