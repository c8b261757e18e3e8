// The list view control ("SysListView32") in report mode. Its columns, rows and selection
// live in core, so that it works the same on every backend; the backend's widget shows
// them (ListViewDisplay) and reports the user's clicks through the functions below,
// which tell the parent as the common controls do (WM_NOTIFY).
#pragma once

#include "platform/commctrl.h"
#include "platform/core/window.h"

#include <string>
#include <vector>

namespace platform {

struct ListViewColumn {
    std::string text;
    int16_t width = 0; // pixels
    int16_t format = LVCFMT_LEFT;
};

struct ListViewRow {
    std::vector<std::string> texts; // one per column; missing ones are empty
    LPARAM param = 0;
    UINT state = 0; // LVIS_SELECTED, LVIS_FOCUSED
};

struct ListViewState final : ControlState {
    std::vector<ListViewColumn> columns;
    std::vector<ListViewRow> rows;
};

// What the widget of a list view shows; its peer implements it. Each call follows a
// change the program made, so none of them notifies.
class ListViewDisplay {
  public:
    virtual ~ListViewDisplay() = default;
    virtual void columnInserted(int index, const ListViewColumn& column) = 0;
    virtual void rowInserted(int index, const ListViewRow& row) = 0;
    virtual void rowRemoved(int index) = 0;
    virtual void rowsCleared() = 0;
    virtual void textChanged(int row, int column, const std::string& text) = 0;
    virtual void selectionChanged(int row, bool selected) = 0;
    virtual void ensureVisible(int row) = 0;
};

void RegisterListViewClass();

// The list view's state (nullptr for another window).
const ListViewState* ListViewStateOf(HWND listView);

// The user's actions, as the widget reports them: the selection moved to a row alone (by a
// click or a key; -1: to no row); a click on a column's header; a double click on a row
// (-1: below the rows), which selects it.
void ListViewRowSelected(HWND listView, int row);
void ListViewHeaderClicked(HWND listView, int column);
void ListViewRowDoubleClicked(HWND listView, int row);

} // namespace platform
