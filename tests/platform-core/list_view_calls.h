// The list view messages that the list view tests send to fill a list, shared by the tests
// on the null backend and those on real widgets.
#pragma once

#include "platform/win.h"

#include <string>
#include <vector>

namespace listview {

inline LRESULT AddColumn(HWND list, int16_t at, const char* title, int16_t width, int16_t format) {
    LVCOLUMN column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.pszText = const_cast<LPSTR>(title);
    column.cx = width;
    column.fmt = format;
    return SendMessage(list, LVM_INSERTCOLUMN, static_cast<WPARAM>(at),
                       reinterpret_cast<LPARAM>(&column));
}

// A row of texts, one per column from the first, at position at, carrying param.
inline LRESULT AddRow(HWND list, int16_t at, const std::vector<std::string>& texts, LPARAM param) {
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = at;
    item.pszText = const_cast<LPSTR>(texts[0].c_str());
    item.lParam = param;
    LRESULT row = SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
    for (size_t c = 1; c < texts.size(); ++c) {
        item.iSubItem = static_cast<int16_t>(c);
        item.pszText = const_cast<LPSTR>(texts[c].c_str());
        SendMessage(list, LVM_SETITEMTEXT, static_cast<WPARAM>(row),
                    reinterpret_cast<LPARAM>(&item));
    }
    return row;
}

} // namespace listview
