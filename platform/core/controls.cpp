// The built-in window classes: the dialog class and the controls. Each control's
// procedure turns its messages into calls on the widget that holds its state, with the
// rules of the original controls (sorted insertion, prefix search from a start index,
// notifications also for text the program sets).
#include "platform/core/controls.h"

#include "platform/core/dialog.h"
#include "platform/core/list_rules.h"
#include "platform/core/list_view.h"
#include "platform/core/services.h"

#include <cstring>

namespace platform {

namespace {

std::string TextOf(LPARAM lParam) {
    return lParam ? std::string(reinterpret_cast<const char*>(lParam)) : std::string();
}

LRESULT CopyOut(const std::string& text, LPARAM buffer) {
    if (buffer) {
        std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
    }
    return static_cast<LRESULT>(text.size());
}

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = FindWindowObject(hwnd);
    EditControl* edit = window ? window->peer->edit() : nullptr;
    if (!edit) {
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    switch (message) {
    case WM_SETTEXT:
        // The edit tells its parent about text the program sets, as about typed text.
        window->peer->setText(TextOf(lParam));
        NotifyParent(hwnd, EN_UPDATE);
        NotifyParent(hwnd, EN_CHANGE);
        return TRUE;
    case EM_LIMITTEXT:
        edit->setLimit(wParam);
        return 0;
    case EM_SETSEL:
        edit->selectText(LOWORD(static_cast<DWORD>(lParam)),
                         static_cast<int16_t>(HIWORD(static_cast<DWORD>(lParam))));
        return 0;
    case EM_GETSEL:
        return static_cast<LRESULT>(edit->selectedText());
    case EM_GETMODIFY:
        return edit->isModified() ? TRUE : FALSE;
    case EM_SETMODIFY:
        edit->setModified(wParam != 0);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = FindWindowObject(hwnd);
    ButtonControl* button = window ? window->peer->button() : nullptr;
    if (!button) {
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    switch (message) {
    case BM_GETCHECK:
        return button->check();
    case BM_SETCHECK:
        button->setCheck(wParam);
        return 0;
    case BM_GETSTATE:
        return button->check() | (button->highlight() ? 4 : 0);
    case BM_SETSTATE:
        button->setHighlight(wParam != 0);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// The messages that list boxes and combo boxes share, on the control's list.
struct ListMessages {
    UINT add, insert, remove, reset, count, getSelection, setSelection, getText, getTextLength,
        find, select;
    LRESULT error;
};

constexpr ListMessages kListBoxMessages{
    LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT,     LB_GETCURSEL,
    LB_SETCURSEL, LB_GETTEXT,      LB_GETTEXTLEN,   LB_FINDSTRING,   LB_SELECTSTRING, LB_ERR};
constexpr ListMessages kComboBoxMessages{
    CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_GETCOUNT,     CB_GETCURSEL,
    CB_SETCURSEL, CB_GETLBTEXT,    CB_GETLBTEXTLEN, CB_FINDSTRING,   CB_SELECTSTRING, CB_ERR};

// Handles a list message; false when the message is not one of them.
bool HandleListMessage(const ListMessages& m, ListControl& list, bool sorted, UINT message,
                       WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto index = static_cast<int16_t>(wParam);
    int count = list.count();
    bool inRange = index >= 0 && index < count;
    if (message == m.add) {
        std::string text = TextOf(lParam);
        int at = sorted ? SortedInsertPosition(list, text) : count;
        list.insertItem(at, text);
        *result = at;
    } else if (message == m.insert) {
        int at = index == -1 ? count : index;
        if (at < 0 || at > count) {
            *result = m.error;
        } else {
            list.insertItem(at, TextOf(lParam));
            *result = at;
        }
    } else if (message == m.remove) {
        if (!inRange) {
            *result = m.error;
        } else {
            list.removeItem(index);
            *result = list.count();
        }
    } else if (message == m.reset) {
        list.clear();
        *result = 0;
    } else if (message == m.count) {
        *result = count;
    } else if (message == m.getSelection) {
        int selected = list.selection();
        *result = selected < 0 ? m.error : selected;
    } else if (message == m.setSelection) {
        list.setSelection(inRange ? index : -1);
        *result = inRange ? index : m.error;
    } else if (message == m.getText || message == m.getTextLength) {
        if (!inRange) {
            *result = m.error;
        } else {
            std::string text = list.itemText(index);
            *result =
                message == m.getText ? CopyOut(text, lParam) : static_cast<LRESULT>(text.size());
        }
    } else if (message == m.find || message == m.select) {
        int found = FindItemByPrefix(list, index, TextOf(lParam));
        if (found >= 0 && message == m.select) {
            list.setSelection(found);
        }
        *result = found < 0 ? m.error : found;
    } else {
        return false;
    }
    return true;
}

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = FindWindowObject(hwnd);
    ListControl* list = window ? window->peer->list() : nullptr;
    if (!list) {
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (HandleListMessage(kListBoxMessages, *list, (window->style & LBS_SORT) != 0, message, wParam,
                          lParam, &result)) {
        return result;
    }
    switch (message) {
    case LB_GETSEL:
        return list->selection() == static_cast<int16_t>(wParam) ? 1 : 0;
    case LB_GETTOPINDEX:
        return 0;
    case WM_SETTEXT:
        return LB_ERR; // a list box has no text of its own
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = FindWindowObject(hwnd);
    ListControl* list = window ? window->peer->list() : nullptr;
    if (!list) {
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (HandleListMessage(kComboBoxMessages, *list, (window->style & CBS_SORT) != 0, message,
                          wParam, lParam, &result)) {
        return result;
    }
    switch (message) {
    case CB_LIMITTEXT:
        if (EditControl* edit = window->peer->edit()) {
            edit->setLimit(wParam);
        }
        return TRUE;
    case CB_SHOWDROPDOWN:
        return TRUE;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void RegisterBuiltIn(const char* name, WindowKind kind, WNDPROCFN proc, UINT style,
                     HCURSOR cursor) {
    auto windowClass = std::make_unique<WindowClass>();
    windowClass->name = name;
    windowClass->kind = kind;
    windowClass->proc = proc;
    windowClass->style = style;
    windowClass->cursor = cursor;
    TheServices().classes.push_back(std::move(windowClass));
}

} // namespace

void RegisterSystemClasses() {
    HCURSOR arrow = LoadCursor(0, IDC_ARROW);
    RegisterBuiltIn(kDialogClassName, WindowKind::Dialog, DialogWindowProc, 0, arrow);
    RegisterBuiltIn("BUTTON", WindowKind::Button, ButtonProc, 0, arrow);
    RegisterBuiltIn("EDIT", WindowKind::Edit, EditProc, 0, LoadCursor(0, IDC_IBEAM));
    // Statics and scroll bars take only the default messages.
    RegisterBuiltIn("STATIC", WindowKind::Static, DefWindowProc, 0, arrow);
    RegisterBuiltIn("LISTBOX", WindowKind::ListBox, ListBoxProc, CS_DBLCLKS, arrow);
    RegisterBuiltIn("COMBOBOX", WindowKind::ComboBox, ComboBoxProc, CS_DBLCLKS, arrow);
    RegisterBuiltIn("SCROLLBAR", WindowKind::ScrollBar, DefWindowProc, 0, arrow);
    RegisterListViewClass();
}

} // namespace platform
