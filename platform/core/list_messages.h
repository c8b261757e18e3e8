// The messages that list boxes and combo boxes share (LB_ADDSTRING and CB_ADDSTRING ...),
// handled alike on the control's list.
#pragma once

#include "platform/core/window_peer.h"
#include "platform/winuser.h"

namespace platform {

struct ListMessages {
    UINT add, insert, remove, reset, count, getSelection, setSelection, getText, getTextLength,
        find, select;
    LRESULT error;
};

inline constexpr ListMessages kListBoxMessages{
    LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT,     LB_GETCURSEL,
    LB_SETCURSEL, LB_GETTEXT,      LB_GETTEXTLEN,   LB_FINDSTRING,   LB_SELECTSTRING, LB_ERR};
inline constexpr ListMessages kComboBoxMessages{
    CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_GETCOUNT,     CB_GETCURSEL,
    CB_SETCURSEL, CB_GETLBTEXT,    CB_GETLBTEXTLEN, CB_FINDSTRING,   CB_SELECTSTRING, CB_ERR};

// Handles a list message; false when the message is not one of them.
bool HandleListMessage(const ListMessages& m, ListControl& list, bool sorted, UINT message,
                       WPARAM wParam, LPARAM lParam, LRESULT* result);

} // namespace platform
