// The list view's messages on the state that core keeps, and the user's clicks turned
// into the parent's notifications.
#include "platform/core/list_view.h"

#include "platform/core/services.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Creates the state on first use, so no message needs a set-up step before it. The static_cast is
// unchecked: call this only for list view windows, whose control slot holds nothing but a
// ListViewState.
ListViewState& StateOf(Window& window) {
    if (!window.control) {
        window.control = std::make_unique<ListViewState>();
    }
    return static_cast<ListViewState&>(*window.control);
}

// Gives nullptr when the peer does not implement ListViewDisplay. Callers then change the state
// alone, so the messages give the same answers without a widget that shows them.
ListViewDisplay* DisplayOf(Window& window) {
    return dynamic_cast<ListViewDisplay*>(window.peer.get());
}

bool IsRow(const ListViewState& state, int row) {
    return row >= 0 && row < static_cast<int>(state.rows.size());
}

// The texts of a row cover every column, and the first even without columns.
size_t TextCount(const ListViewState& state) {
    return std::max<size_t>(1, state.columns.size());
}

// Here size counts the terminator, so a long text is cut to fit: "Report" into a buffer of 5
// becomes "Repo" and returns 4. The result is always terminated, except that a null buffer or a
// size of 0 or less writes nothing and returns 0.
LRESULT CopyOut(const std::string& text, LPSTR buffer, int16_t size) {
    if (!buffer || size <= 0) {
        return 0;
    }
    size_t copied = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = 0;
    return static_cast<LRESULT>(copied);
}

// Fills in the common header and sends it to the parent. Callers pass the hdr member of a larger
// structure on their stack; the parent casts the pointer back to that structure, and this works
// because hdr is its first member and SendMessage returns only after the parent has handled it. A
// window that is not a child has no parent to tell.
void Notify(Window& window, UINT code, NMHDR& header) {
    if (!window.isChild()) {
        return;
    }
    header.hwndFrom = window.hwnd;
    header.idFrom = static_cast<UINT>(window.id);
    header.code = code;
    SendMessage(window.parent, WM_NOTIFY, static_cast<WPARAM>(window.id),
                reinterpret_cast<LPARAM>(&header));
}

// Changes the row's state bits in mask to those of newState; a change is shown and, when
// notify is set, told to the parent (LVN_ITEMCHANGED).
void SetRowState(Window& window, int row, UINT newState, UINT mask, bool notify) {
    ListViewState& state = StateOf(window);
    if (!IsRow(state, row)) {
        return;
    }
    UINT& current = state.rows[row].state;
    const UINT old = current;
    // Bits outside mask keep their old value. With focused = 1 and selected = 2, an old state of
    // 3, a newState of 0 and a mask of 2 give 1: the row loses its selection and keeps the focus.
    const UINT changed = (old & ~mask) | (newState & mask);
    // Stopping here when nothing changes keeps the parent from hearing of a state that was set
    // twice.
    if (changed == old) {
        return;
    }
    // The new state is stored before the widget and the parent hear of it, so a handler that asks
    // for the row's state during the notification gets the new one.
    current = changed;
    // The widget is told of selection only; a change of focus alone goes to the parent but not to
    // the display.
    if (((old ^ changed) & LVIS_SELECTED) != 0) {
        if (ListViewDisplay* display = DisplayOf(window)) {
            display->selectionChanged(row, (changed & LVIS_SELECTED) != 0);
        }
    }
    if (notify) {
        NMLISTVIEW change{};
        change.iItem = static_cast<int16_t>(row);
        change.uNewState = changed;
        change.uOldState = old;
        change.uChanged = LVIF_STATE;
        change.lParam = state.rows[row].param;
        Notify(window, LVN_ITEMCHANGED, change.hdr);
    }
}

// Clears the state bits in mask from every row but row, telling the parent of each change.
void ClearOtherRows(Window& window, int row, UINT mask) {
    if (mask == 0) {
        return;
    }
    // The row count is read again on each pass, since every notification runs the parent's code,
    // which may add or delete rows meanwhile. SetRowState checks the row again for the same
    // reason.
    const ListViewState& state = StateOf(window);
    for (int other = 0; other < static_cast<int>(state.rows.size()); ++other) {
        if (other != row) {
            SetRowState(window, other, 0, mask, true);
        }
    }
}

// Sets a row's state as LVM_SETITEMSTATE does: one selected row at most with
// LVS_SINGLESEL, one focused row at most always.
void ChangeState(Window& window, int row, UINT newState, UINT mask) {
    const bool single = (window.style & LVS_SINGLESEL) != 0;
    UINT alone = LVIS_FOCUSED | (single ? LVIS_SELECTED : 0);
    // Only bits being switched on are taken from the other rows. Selecting row 2 with
    // LVS_SINGLESEL first deselects the others, whereas deselecting row 2 makes this mask 0 and
    // leaves them as they are. The parent hears of the losses before the gain.
    ClearOtherRows(window, row, newState & mask & alone);
    SetRowState(window, row, newState, mask, true);
}

LRESULT InsertColumn(Window& window, int16_t index, const LVCOLUMN* column) {
    ListViewState& state = StateOf(window);
    if (!column || index < 0) {
        return -1;
    }
    // An index past the end appends: index 9 with 3 columns gives 3, and that real position is
    // what the caller gets back.
    int at = std::min<int>(index, static_cast<int>(state.columns.size()));
    ListViewColumn added;
    if ((column->mask & LVCF_TEXT) && column->pszText) {
        added.text = column->pszText;
    }
    if (column->mask & LVCF_WIDTH) {
        added.width = column->cx;
    }
    if (column->mask & LVCF_FMT) {
        added.format = column->fmt;
    }
    const bool first = state.columns.empty();
    state.columns.insert(state.columns.begin() + at, added);
    // Rows shift their texts to make room for the new column. The very first column is the
    // exception: rows inserted before it already hold one text, which becomes that column's text,
    // so adding another would push it into the second column.
    if (!first) {
        for (ListViewRow& row : state.rows) {
            if (static_cast<size_t>(at) <= row.texts.size()) {
                row.texts.insert(row.texts.begin() + at, std::string());
            }
        }
    }
    if (ListViewDisplay* display = DisplayOf(window)) {
        display->columnInserted(at, added);
    }
    return at;
}

// Inserts at iItem or, past the last row, at the end, and returns the position used. Only the
// fields named in the item's mask are read; the others keep the defaults of ListViewRow.
LRESULT InsertItem(Window& window, const LVITEM* item) {
    ListViewState& state = StateOf(window);
    if (!item || item->iItem < 0) {
        return -1;
    }
    int at = std::min<int>(item->iItem, static_cast<int>(state.rows.size()));
    ListViewRow row;
    row.texts.resize(TextCount(state));
    if ((item->mask & LVIF_TEXT) && item->pszText) {
        row.texts[0] = item->pszText;
    }
    if (item->mask & LVIF_PARAM) {
        row.param = item->lParam;
    }
    state.rows.insert(state.rows.begin() + at, row);
    if (ListViewDisplay* display = DisplayOf(window)) {
        display->rowInserted(at, row);
    }
    // The state is applied last, through ChangeState, because the widget must already have the row
    // when selectionChanged names it. It also makes the new row take focus, or a single selection,
    // from the others.
    if (item->mask & LVIF_STATE) {
        ChangeState(window, at, item->state, item->stateMask);
    }
    return at;
}

// Fails for an unknown row or a column beyond TextCount, so column 0 can be set even in a view
// without columns. A null text is stored as an empty one.
bool SetText(Window& window, int row, int16_t column, LPCSTR text) {
    ListViewState& state = StateOf(window);
    if (!IsRow(state, row) || column < 0 || static_cast<size_t>(column) >= TextCount(state)) {
        return false;
    }
    std::vector<std::string>& texts = state.rows[row].texts;
    if (texts.size() <= static_cast<size_t>(column)) {
        texts.resize(static_cast<size_t>(column) + 1);
    }
    texts[column] = text ? text : "";
    if (ListViewDisplay* display = DisplayOf(window)) {
        display->textChanged(row, column, texts[column]);
    }
    return true;
}

// The row must exist, as the callers check first; a column out of range merely gives an empty
// text.
std::string TextAt(const ListViewState& state, int row, int16_t column) {
    const std::vector<std::string>& texts = state.rows[row].texts;
    return column >= 0 && static_cast<size_t>(column) < texts.size() ? texts[column]
                                                                     : std::string();
}

LRESULT SetItem(Window& window, const LVITEM* item) {
    ListViewState& state = StateOf(window);
    if (!item || !IsRow(state, item->iItem)) {
        return FALSE;
    }
    // A bad column ends the call before the parameter or state is touched, so a failed text change
    // leaves the row as it was.
    if ((item->mask & LVIF_TEXT) && !SetText(window, item->iItem, item->iSubItem, item->pszText)) {
        return FALSE;
    }
    if (item->mask & LVIF_PARAM) {
        state.rows[item->iItem].param = item->lParam;
    }
    // State comes after text and parameter, so the notification it may send already carries the
    // new lParam.
    if (item->mask & LVIF_STATE) {
        ChangeState(window, item->iItem, item->state, item->stateMask);
    }
    return TRUE;
}

// The item is both question and answer: iItem, iSubItem, mask, cchTextMax and stateMask are read,
// and just the fields that mask asks for are written. The text goes into the caller's own buffer.
LRESULT GetItem(Window& window, LVITEM* item) {
    ListViewState& state = StateOf(window);
    if (!item || !IsRow(state, item->iItem)) {
        return FALSE;
    }
    const ListViewRow& row = state.rows[item->iItem];
    if (item->mask & LVIF_TEXT) {
        CopyOut(TextAt(state, item->iItem, item->iSubItem), item->pszText, item->cchTextMax);
    }
    if (item->mask & LVIF_PARAM) {
        item->lParam = row.param;
    }
    if (item->mask & LVIF_STATE) {
        item->state = row.state & item->stateMask;
    }
    return TRUE;
}

// Searches after start, so -1 begins at row 0 and passing the last answer back walks through all
// matches. With both flags a row must be selected and focused; with neither, each row matches. The
// LVNI_ flags are compared directly with the LVIS_ bits, which have the same values.
LRESULT NextItem(const ListViewState& state, int16_t start, UINT flags) {
    const UINT wanted = flags & (LVNI_SELECTED | LVNI_FOCUSED);
    for (int row = std::max(0, start + 1); row < static_cast<int>(state.rows.size()); ++row) {
        if ((state.rows[row].state & wanted) == wanted) {
            return row;
        }
    }
    return -1;
}

// Later rows move up by one, so a caller deleting several should go from the highest index down.
// The parent gets no notification.
LRESULT RemoveRow(Window& window, int row) {
    ListViewState& state = StateOf(window);
    if (!IsRow(state, row)) {
        return FALSE;
    }
    state.rows.erase(state.rows.begin() + row);
    if (ListViewDisplay* display = DisplayOf(window)) {
        display->rowRemoved(row);
    }
    return TRUE;
}

LRESULT ListViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = FindWindowObject(hwnd);
    if (!window) {
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    ListViewState& state = StateOf(*window);
    // Most messages carry the row or column here as a signed 16-bit number, so 0xFFFF reads as -1.
    const auto index = static_cast<int16_t>(wParam);
    switch (message) {
    case LVM_INSERTCOLUMN:
        return InsertColumn(*window, index, reinterpret_cast<const LVCOLUMN*>(lParam));
    case LVM_GETCOLUMN: {
        auto* column = reinterpret_cast<LVCOLUMN*>(lParam);
        if (!column || index < 0 || index >= static_cast<int>(state.columns.size())) {
            return FALSE;
        }
        const ListViewColumn& kept = state.columns[index];
        if (column->mask & LVCF_TEXT) {
            CopyOut(kept.text, column->pszText, column->cchTextMax);
        }
        column->cx = kept.width;
        column->fmt = kept.format;
        return TRUE;
    }
    case LVM_GETCOLUMNWIDTH:
        return index >= 0 && index < static_cast<int>(state.columns.size())
                   ? state.columns[index].width
                   : 0;
    case LVM_INSERTITEM:
        return InsertItem(*window, reinterpret_cast<const LVITEM*>(lParam));
    case LVM_SETITEM:
        return SetItem(*window, reinterpret_cast<const LVITEM*>(lParam));
    case LVM_GETITEM:
        return GetItem(*window, reinterpret_cast<LVITEM*>(lParam));
    // The row comes from wParam and the column from iSubItem; the item's iItem and mask are not
    // looked at.
    case LVM_SETITEMTEXT: {
        const auto* item = reinterpret_cast<const LVITEM*>(lParam);
        return item && SetText(*window, index, item->iSubItem, item->pszText) ? TRUE : FALSE;
    }
    case LVM_GETITEMTEXT: {
        auto* item = reinterpret_cast<LVITEM*>(lParam);
        if (!item || !IsRow(state, index)) {
            return 0;
        }
        return CopyOut(TextAt(state, index, item->iSubItem), item->pszText, item->cchTextMax);
    }
    case LVM_SETITEMSTATE: {
        const auto* item = reinterpret_cast<const LVITEM*>(lParam);
        if (!item) {
            return FALSE;
        }
        // Index -1 means every row. This goes straight to SetRowState, without the clearing of
        // other rows that ChangeState does for a single row.
        if (index == -1) {
            for (int row = 0; row < static_cast<int>(state.rows.size()); ++row) {
                SetRowState(*window, row, item->state, item->stateMask, true);
            }
            return TRUE;
        }
        if (!IsRow(state, index)) {
            return FALSE;
        }
        ChangeState(*window, index, item->state, item->stateMask);
        return TRUE;
    }
    case LVM_GETITEMSTATE:
        // Here lParam is the mask of the state bits wanted.
        return IsRow(state, index) ? static_cast<LRESULT>(state.rows[index].state & lParam) : 0;
    case LVM_GETNEXTITEM:
        return NextItem(state, index, static_cast<UINT>(lParam));
    case LVM_GETITEMCOUNT:
        return static_cast<LRESULT>(state.rows.size());
    case LVM_DELETEITEM:
        return RemoveRow(*window, index);
    case LVM_DELETEALLITEMS:
        state.rows.clear();
        if (ListViewDisplay* display = DisplayOf(*window)) {
            display->rowsCleared();
        }
        return TRUE;
    case LVM_ENSUREVISIBLE:
        if (!IsRow(state, index)) {
            return FALSE;
        }
        if (ListViewDisplay* display = DisplayOf(*window)) {
            display->ensureVisible(index);
        }
        return TRUE;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// The list view under this handle, or nullptr.
Window* ListViewWindow(HWND hwnd) {
    // Checking the class kind guards StateOf, whose cast would be wrong for the control state of
    // another window.
    Window* window = FindWindowObject(hwnd);
    return window && window->windowClass->kind == WindowKind::ListView ? window : nullptr;
}

// A click below the rows is sent with iItem -1 and an lParam of 0, so the parent can tell it from
// a click on a row.
void SendItemActivate(Window& window, UINT code, int row) {
    const ListViewState& state = StateOf(window);
    NMITEMACTIVATE activate{};
    activate.iItem = static_cast<int16_t>(IsRow(state, row) ? row : -1);
    if (IsRow(state, row)) {
        activate.lParam = state.rows[row].param;
    }
    Notify(window, code, activate.hdr);
}

} // namespace

// The kind set here is what ListViewWindow checks before the widget's reports are accepted.
void RegisterListViewClass() {
    auto windowClass = std::make_unique<WindowClass>();
    windowClass->name = WC_LISTVIEW;
    windowClass->kind = WindowKind::ListView;
    windowClass->proc = ListViewProc;
    windowClass->style = CS_DBLCLKS;
    windowClass->cursor = LoadCursor(0, IDC_ARROW);
    TheServices().classes.push_back(std::move(windowClass));
}

const ListViewState* ListViewStateOf(HWND listView) {
    Window* window = ListViewWindow(listView);
    return window ? &StateOf(*window) : nullptr;
}

// Rows losing their state are reported before the chosen row. With row -1 the first call clears
// every row and the second does nothing, which leaves no selection.
void ListViewRowSelected(HWND listView, int row) {
    Window* window = ListViewWindow(listView);
    if (!window) {
        return;
    }
    const UINT chosen = LVIS_SELECTED | LVIS_FOCUSED;
    ClearOtherRows(*window, row, chosen);
    SetRowState(*window, row, chosen, chosen, true);
}

// Sends LVN_COLUMNCLICK with the column in iSubItem and iItem -1, as no row is involved. Nothing
// is sorted here; that is left to the parent. With LVS_NOSORTHEADER the click is ignored.
void ListViewHeaderClicked(HWND listView, int column) {
    Window* window = ListViewWindow(listView);
    if (!window || (window->style & LVS_NOSORTHEADER) || column < 0 ||
        column >= static_cast<int>(StateOf(*window).columns.size())) {
        return;
    }
    NMLISTVIEW click{};
    click.iItem = -1;
    click.iSubItem = static_cast<int16_t>(column);
    Notify(*window, LVN_COLUMNCLICK, click.hdr);
}

void ListViewRowDoubleClicked(HWND listView, int row) {
    Window* window = ListViewWindow(listView);
    if (!window) {
        return;
    }
    // The row is selected before NM_DBLCLK goes out, so a handler that asks for the selected row
    // finds the one clicked. Below the rows the selection stays and the parent still hears of the
    // double click.
    if (IsRow(StateOf(*window), row)) {
        ListViewRowSelected(listView, row);
    }
    SendItemActivate(*window, NM_DBLCLK, row);
}

} // namespace platform
