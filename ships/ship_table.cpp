/*
 * Turns the ship table into sorted, filtered text rows and runs the modeless window that shows
 * them in a list view. ShipTableRows copies what it needs out of the locked table, so no lock is
 * held while the control is filled. A typed filter, a header click and RefreshShipTable all end in
 * FillTable, which rebuilds the whole list. Each list item carries its 0-based slot in lParam;
 * that slot, not the row number, says which ship a row stands for when the selection is kept or
 * the editor opened.
 */
#include "ships/ship_table.h"

#include "model/galaxy.h"
#include "resources/ids.h"
#include "ships/ship_choices.h"
#include "ships/ship_dialog.h"
#include "ships/ship_fields.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdio>

HWND hDlgShipTable = 0;
int16_t iShipTableSort = COL_ID;
BOOL bShipTableDescending = FALSE;

namespace {

// A column: its header, its width in dialog units, and the record field it shows (a
// number shown as such unless it is one of the texts below).
struct Column {
    const char* pszTitle;
    int16_t cxWidth;
    size_t offset;
};

// No offset within the record can equal this, whereas 0 is a possible offset and could not serve
// as the mark.
constexpr size_t NO_FIELD = size_t(-1);

// Indexed by the COL_ constants, so the entries must stay in the order of ShipTableColumn.
constexpr Column kColumns[NUM_SHIP_COLUMNS] = {
    {"Id", 18, offsetof(SHIPDATA, wID)},
    {"Name", 66, NO_FIELD},
    {"Owner", 44, offsetof(SHIPDATA, wRace)},
    {"X", 20, offsetof(SHIPDATA, xCoord)},
    {"Y", 20, offsetof(SHIPDATA, yCoord)},
    {"Hull", 18, offsetof(SHIPDATA, wShipType)},
    {"Engine", 60, offsetof(SHIPDATA, wDriveLevel)},
    {"Beams", 24, offsetof(SHIPDATA, wBeamWeapons)},
    {"Torpedo type", 50, offsetof(SHIPDATA, wTorpLevel)},
    {"Fuel", 20, offsetof(SHIPDATA, wFuel)},
    {"Crew", 20, offsetof(SHIPDATA, wCrew)},
    {"Colonists", 32, offsetof(SHIPDATA, wColonists)},
    {"Tritanium", 32, offsetof(SHIPDATA, wTri)},
    {"Duranium", 32, offsetof(SHIPDATA, wDur)},
    {"Molybdenum", 44, offsetof(SHIPDATA, wMol)},
    {"Credits", 28, offsetof(SHIPDATA, wMoney)},
};

// Sorted by their text: the others by their field's value (the engine and the torpedo
// type by their level, which their names stand for).
bool IsTextColumn(int16_t iColumn) {
    return iColumn == COL_NAME || iColumn == COL_OWNER;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        // tolower is undefined for negative values other than EOF, and a plain char above 127 may
        // be negative; hence the cast to unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The owner's short name (the race's adjective), or its number when it names no race.
std::string OwnerText(uint16_t wRace) {
    // Race numbers start at 1 and the name array at 0: race 1 takes szRaceNames[0].
    if (wRace >= 1 && wRace <= NUM_RACES) {
        return szRaceNames[wRace - 1][RACE_ADJECTIVE];
    }
    return std::to_string(wRace);
}

std::string NameText(const SHIPDATA& ship) {
    char szName[SHIP_NAME_LENGTH + 1];
    FieldText(ship.sName, SHIP_NAME_LENGTH, szName);
    std::string name = szName;
    // Drops the padding: "Ab  " has its last other character at 1 and is cut from 2. For a blank
    // name the search gives npos, and npos + 1 wraps to 0, which erases everything.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

SHIPROW RowOf(const SHIPDATA& ship, int16_t iSlot) {
    SHIPROW row{iSlot, {}};
    // Fills in plain numbers first; the owner, engine and torpedo numbers are then overwritten
    // below by their texts.
    for (int16_t c = 0; c < NUM_SHIP_COLUMNS; ++c) {
        if (kColumns[c].offset != NO_FIELD) {
            row.szText[c] = std::to_string(FieldAt(ship, kColumns[c].offset));
        }
    }
    row.szText[COL_NAME] = NameText(ship);
    row.szText[COL_OWNER] = OwnerText(ship.wRace);
    row.szText[COL_ENGINE] = EngineText(ship.wDriveLevel);
    row.szText[COL_TORPEDO] = TorpedoText(ship.wTorpLevel);
    return row;
}

bool Matches(const SHIPROW& row, const std::string& lowerFilter) {
    for (int16_t c : {COL_ID, COL_NAME, COL_OWNER}) {
        // A match anywhere in the text counts, so the filter "1" finds ids 1, 10 and 21. The
        // filter must already be in lower case, since only the row's text is lowered here.
        if (Lower(row.szText[c]).find(lowerFilter) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// ---- The window ------------------------------------------------------------

HWND ListOf(HWND hDlg) {
    return GetDlgItem(hDlg, IDC_SHIPTABLE_LIST);
}

void InsertColumns(HWND hDlg) {
    for (int16_t c = 0; c < NUM_SHIP_COLUMNS; ++c) {
        // The width travels in the right member, which MapDialogRect scales horizontally from
        // dialog units to pixels.
        RECT rcWidth{0, 0, kColumns[c].cxWidth, 0};
        MapDialogRect(hDlg, &rcWidth);
        LVCOLUMN column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = IsTextColumn(c) || c == COL_TORPEDO ? LVCFMT_LEFT : LVCFMT_RIGHT;
        column.cx = rcWidth.right;
        column.pszText = const_cast<LPSTR>(kColumns[c].pszTitle);
        SendMessage(ListOf(hDlg), LVM_INSERTCOLUMN, static_cast<WPARAM>(c),
                    reinterpret_cast<LPARAM>(&column));
    }
}

// The slot of the selected row, or -1.
int16_t SelectedSlot(HWND hList) {
    LVITEM item{};
    item.mask = LVIF_PARAM;
    // Starting from -1 searches from the first row; the answer is -1 when nothing is selected.
    item.iItem = static_cast<int16_t>(
        SendMessage(hList, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (item.iItem < 0 || !SendMessage(hList, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item))) {
        return -1;
    }
    return static_cast<int16_t>(item.lParam);
}

// Fills the rows afresh, keeping the selected ship selected if it is still shown.
void FillTable(HWND hDlg) {
    HWND hList = ListOf(hDlg);
    // Must be read before the rows are deleted. It is a slot because a new filter or order can
    // move the ship to another row.
    const int16_t iSelected = SelectedSlot(hList);
    char szFilter[64];
    GetDlgItemText(hDlg, IDC_SHIPTABLE_FILTER, szFilter, sizeof szFilter);
    // The items below point into these strings, so rows has to live until the last message is
    // sent.
    const std::vector<SHIPROW> rows = ShipTableRows(szFilter);

    SendMessage(hList, LVM_DELETEALLITEMS, 0, 0);
    for (size_t r = 0; r < rows.size(); ++r) {
        LVITEM item{};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = static_cast<int16_t>(r);
        item.pszText = const_cast<LPSTR>(rows[r].szText[0].c_str());
        item.lParam = rows[r].iSlot;
        SendMessage(hList, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
        // Column 0 got its text with the insertion; the others are subitems and need a message
        // each.
        for (int16_t c = 1; c < NUM_SHIP_COLUMNS; ++c) {
            item.iSubItem = c;
            item.pszText = const_cast<LPSTR>(rows[r].szText[c].c_str());
            SendMessage(hList, LVM_SETITEMTEXT, static_cast<WPARAM>(r),
                        reinterpret_cast<LPARAM>(&item));
        }
        if (rows[r].iSlot == iSelected) {
            item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
            SendMessage(hList, LVM_SETITEMSTATE, static_cast<WPARAM>(r),
                        reinterpret_cast<LPARAM>(&item));
            SendMessage(hList, LVM_ENSUREVISIBLE, static_cast<WPARAM>(r), 0);
        }
    }

    char szCount[64];
    const int16_t iInUse = ShipsInUse();
    std::snprintf(szCount, sizeof szCount, "%d %s shown (of %d)", static_cast<int>(rows.size()),
                  rows.size() == 1 ? "ship" : "ships", static_cast<int>(iInUse));
    SetDlgItemText(hDlg, IDC_SHIPTABLE_COUNT, szCount);
}

// The ship editor on the ship in the row, through the main window's own command; one
// editor at a time (while it is open, the main window is disabled).
void OpenShip(HWND hDlg, int16_t iRow) {
    LVITEM item{};
    item.mask = LVIF_PARAM;
    item.iItem = iRow;
    HWND hwndOwner = GetParent(hDlg);
    if (!SendMessage(ListOf(hDlg), LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item))) {
        return;
    }
    // SendMessage reaches a disabled window too, so without this test a second editor could be
    // started and iScrollPos changed under the open one.
    if (!IsWindowEnabled(hwndOwner)) {
        MessageBeep(0);
        return;
    }
    // From 0-based slot to the editor's 1-based ship number: slot 4 opens as ship 5.
    iScrollPos = static_cast<int16_t>(item.lParam + 1);
    SendMessage(hwndOwner, WM_COMMAND, IDM_VIEW_SHIPS, 0);
}

// The list fills the window below the filter, with the template's margins, whatever size
// the user gives the window.
void FitList(HWND hDlg, int16_t cxClient, int16_t cyClient) {
    HWND hList = ListOf(hDlg);
    if (hList == 0) {
        return; // the window is being made: its controls come after its first size
    }
    // Four separate margins rather than a rectangle: MapDialogRect scales left and right
    // horizontally, top and bottom vertically, which is just what each needs.
    RECT rcMargins{4, 21, 4, 4};
    MapDialogRect(hDlg, &rcMargins);
    // In a window smaller than its margins the size stops at 0 instead of going negative.
    MoveWindow(hList, rcMargins.left, rcMargins.top,
               static_cast<int16_t>(std::max(0, cxClient - rcMargins.left - rcMargins.right)),
               static_cast<int16_t>(std::max(0, cyClient - rcMargins.top - rcMargins.bottom)),
               TRUE);
}

void SortBy(HWND hDlg, int16_t iColumn) {
    // Compares with the old column, so it has to come before the assignment below. A second click
    // on the same header flips the order; a different header starts ascending.
    bShipTableDescending = iColumn == iShipTableSort ? !bShipTableDescending : FALSE;
    iShipTableSort = iColumn;
    FillTable(hDlg);
}

BOOL OnNotify(HWND hDlg, const NMHDR* pHeader) {
    if (pHeader->idFrom != static_cast<UINT>(IDC_SHIPTABLE_LIST)) {
        return FALSE;
    }
    if (pHeader->code == LVN_COLUMNCLICK) {
        // NMHDR is the first member of the larger notification structures, so the pointer can be
        // cast once the code tells which one was sent.
        SortBy(hDlg, reinterpret_cast<const NMLISTVIEW*>(pHeader)->iSubItem);
        return TRUE;
    }
    if (pHeader->code == NM_DBLCLK) {
        const int16_t iRow = reinterpret_cast<const NMITEMACTIVATE*>(pHeader)->iItem;
        // A double click on the empty part of the list reports row -1.
        if (iRow >= 0) {
            OpenShip(hDlg, iRow);
        }
        return TRUE;
    }
    return FALSE;
}

} // namespace

int16_t ShipsInUse() {
    const int16_t iListed = ListedShips();
    auto* pShips = static_cast<SHIPDATA*>(GlobalLock(hShips));
    int16_t iInUse = 0;
    // A failed lock gives a null pointer and a count of 0.
    for (int16_t i = 0; pShips && i < iListed; ++i) {
        iInUse = static_cast<int16_t>(iInUse + (pShips[i].wRace != 0 ? 1 : 0));
    }
    GlobalUnlock(hShips);
    return iInUse;
}

std::vector<SHIPROW> ShipTableRows(const char* pszFilter) {
    struct Entry {
        SHIPROW row;
        uint16_t wKey;
        std::string textKey; // the text column's text in lower case
    };
    const std::string filter = Lower(pszFilter ? pszFilter : "");
    // An out-of-range sort column falls back to the id, which keeps the index into kColumns valid.
    const int16_t iColumn =
        iShipTableSort >= 0 && iShipTableSort < NUM_SHIP_COLUMNS ? iShipTableSort : int16_t(COL_ID);
    std::vector<Entry> entries;
    const bool bText = IsTextColumn(iColumn);
    const int16_t iListed = ListedShips();
    auto* pShips = static_cast<SHIPDATA*>(GlobalLock(hShips));
    for (int16_t i = 0; pShips && i < iListed; ++i) {
        if (pShips[i].wRace == 0) {
            continue;
        }
        SHIPROW row = RowOf(pShips[i], i);
        if (filter.empty() || Matches(row, filter)) {
            const size_t offset = kColumns[iColumn].offset;
            // The name column has no offset to read; its key stays 0 and textKey decides the
            // order.
            uint16_t wKey = offset == NO_FIELD ? 0 : FieldAt(pShips[i], offset);
            // Taken before row is moved into the entry on the next line, which leaves row's texts
            // unspecified.
            std::string textKey = bText ? Lower(row.szText[iColumn]) : std::string();
            entries.push_back({std::move(row), wKey, std::move(textKey)});
        }
    }
    GlobalUnlock(hShips);

    // Descending swaps the operands instead of negating the result: equal keys still compare as
    // equal, so the stable sort keeps them in slot order both ways.
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (bText) {
            return bShipTableDescending ? b.textKey < a.textKey : a.textKey < b.textKey;
        }
        return bShipTableDescending ? b.wKey < a.wKey : a.wKey < b.wKey;
    });
    std::vector<SHIPROW> rows;
    rows.reserve(entries.size());
    for (Entry& entry : entries) {
        rows.push_back(std::move(entry.row));
    }
    return rows;
}

void OpenShipTable(HWND hwndOwner) {
    if (hDlgShipTable == 0) {
        // WM_INITDIALOG runs inside this call, while hDlgShipTable is still 0; that is why the
        // filling code works from the hDlg it is passed.
        hDlgShipTable = CreateDialog(GetWindowWord(hwndOwner, GWW_HINSTANCE), "ShipTableBox",
                                     hwndOwner, SHIPTABLEDLGPROC);
    }
    if (hDlgShipTable != 0) {
        ShowWindow(hDlgShipTable, SW_SHOWNORMAL);
    }
}

void RefreshShipTable() {
    if (hDlgShipTable != 0) {
        FillTable(hDlgShipTable);
    }
}

BOOL SHIPTABLEDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        // The columns come first, as the rows' subitem texts need columns to appear in.
        InsertColumns(hDlg);
        FillTable(hDlg);
        return TRUE;
    case WM_NOTIFY:
        return OnNotify(hDlg, reinterpret_cast<const NMHDR*>(lParam));
    case WM_SIZE:
        FitList(hDlg, static_cast<int16_t>(LOWORD(static_cast<DWORD>(lParam))),
                static_cast<int16_t>(HIWORD(static_cast<DWORD>(lParam))));
        return TRUE;
    case WM_COMMAND:
        // Follows the 16-bit message layout: wParam is the control id alone, and the notification
        // code is in the high word of lParam.
        switch (wParam) {
        case IDC_SHIPTABLE_FILTER:
            if (HIWORD(static_cast<DWORD>(lParam)) == EN_CHANGE) {
                FillTable(hDlg);
            }
            return TRUE;
        case IDOK: { // Enter: the selected ship in the editor
            const auto iRow = static_cast<int16_t>(
                SendMessage(ListOf(hDlg), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
            if (iRow >= 0) {
                OpenShip(hDlg, iRow);
            }
            return TRUE;
        }
        case IDCANCEL: // Escape and the title bar's Close
            // A modeless dialog is ended with DestroyWindow; EndDialog is for modal ones.
            DestroyWindow(hDlg);
            return TRUE;
        default:
            return FALSE;
        }
    case WM_DESTROY:
        // Lets the next OpenShipTable create a new window and makes RefreshShipTable do nothing
        // until then.
        hDlgShipTable = 0;
        return FALSE;
    default:
        return FALSE;
    }
}
