// The common controls' list view in report mode ("SysListView32"): columns with headers,
// rows of texts, a selection. The program sorts: a click on a header only tells it.
// Names and values are those of the documented common controls API.
#pragma once

#include "platform/wintypes.h"

inline constexpr const char WC_LISTVIEW[] = "SysListView32";

inline constexpr UINT WM_NOTIFY = 0x004E; // wParam: the control's id; lParam: NMHDR*

// ---- Styles --------------------------------------------------------------
inline constexpr DWORD LVS_REPORT = 0x0001;
inline constexpr DWORD LVS_SINGLESEL = 0x0004;
inline constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
inline constexpr DWORD LVS_NOSORTHEADER = 0x8000;

// ---- Messages ------------------------------------------------------------
inline constexpr UINT LVM_FIRST = 0x1000;
inline constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
inline constexpr UINT LVM_GETITEM = LVM_FIRST + 5;
inline constexpr UINT LVM_SETITEM = LVM_FIRST + 6;
inline constexpr UINT LVM_INSERTITEM = LVM_FIRST + 7;
inline constexpr UINT LVM_DELETEITEM = LVM_FIRST + 8;
inline constexpr UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
inline constexpr UINT LVM_GETNEXTITEM = LVM_FIRST + 12;
inline constexpr UINT LVM_ENSUREVISIBLE = LVM_FIRST + 19;
inline constexpr UINT LVM_GETCOLUMN = LVM_FIRST + 25;
inline constexpr UINT LVM_INSERTCOLUMN = LVM_FIRST + 27;
inline constexpr UINT LVM_GETCOLUMNWIDTH = LVM_FIRST + 29;
inline constexpr UINT LVM_SETITEMSTATE = LVM_FIRST + 43;
inline constexpr UINT LVM_GETITEMSTATE = LVM_FIRST + 44;
inline constexpr UINT LVM_GETITEMTEXT = LVM_FIRST + 45;
inline constexpr UINT LVM_SETITEMTEXT = LVM_FIRST + 46;

// ---- Columns -------------------------------------------------------------
inline constexpr UINT LVCF_FMT = 0x0001;
inline constexpr UINT LVCF_WIDTH = 0x0002;
inline constexpr UINT LVCF_TEXT = 0x0004;

inline constexpr int16_t LVCFMT_LEFT = 0;
inline constexpr int16_t LVCFMT_RIGHT = 1;
inline constexpr int16_t LVCFMT_CENTER = 2;

struct LVCOLUMN {
    UINT mask;
    int16_t fmt;
    int16_t cx; // pixels
    LPSTR pszText;
    int16_t cchTextMax;
    int16_t iSubItem;
};

// ---- Items ---------------------------------------------------------------
inline constexpr UINT LVIF_TEXT = 0x0001;
inline constexpr UINT LVIF_PARAM = 0x0004;
inline constexpr UINT LVIF_STATE = 0x0008;

inline constexpr UINT LVIS_FOCUSED = 0x0001;
inline constexpr UINT LVIS_SELECTED = 0x0002;

// LVM_GETNEXTITEM: which item after the start (-1: from the first) to look for.
inline constexpr UINT LVNI_ALL = 0x0000;
inline constexpr UINT LVNI_FOCUSED = 0x0001;
inline constexpr UINT LVNI_SELECTED = 0x0002;

struct LVITEM {
    UINT mask;
    int16_t iItem;
    int16_t iSubItem;
    UINT state;
    UINT stateMask;
    LPSTR pszText;
    int16_t cchTextMax;
    int16_t iImage;
    LPARAM lParam;
};

// ---- Notifications (WM_NOTIFY) --------------------------------------------
struct NMHDR {
    HWND hwndFrom;
    UINT idFrom;
    UINT code;
};

inline constexpr UINT NM_CLICK = static_cast<UINT>(-2);
inline constexpr UINT NM_DBLCLK = static_cast<UINT>(-3);
inline constexpr UINT LVN_ITEMCHANGED = static_cast<UINT>(-101);
inline constexpr UINT LVN_COLUMNCLICK = static_cast<UINT>(-108);

// LVN_ITEMCHANGED and LVN_COLUMNCLICK (iItem -1, iSubItem the column).
struct NMLISTVIEW {
    NMHDR hdr;
    int16_t iItem;
    int16_t iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};

// NM_CLICK and NM_DBLCLK: the item under the mouse (-1 for none).
struct NMITEMACTIVATE {
    NMHDR hdr;
    int16_t iItem;
    int16_t iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
    UINT uKeyFlags;
};
