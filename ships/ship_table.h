// The ship table ("ShipTableBox"): a window beside the map that lists every ship in use in
// one row, sorted by any column (a click on its header; again for the other way round),
// filtered by id, name or owner. A double click opens the ship editor on that ship.
#pragma once

#include "platform/win.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The table's columns, left to right.
enum ShipTableColumn : int16_t {
    COL_ID,
    COL_NAME,
    COL_OWNER,
    COL_X,
    COL_Y,
    COL_HULL,
    COL_ENGINE,
    COL_BEAMS,
    COL_TORPEDO,
    COL_FUEL,
    COL_CREW,
    COL_COLONISTS,
    COL_TRITANIUM,
    COL_DURANIUM,
    COL_MOLYBDENUM,
    COL_CREDITS,
    NUM_SHIP_COLUMNS
};

// One ship as the table shows it.
struct SHIPROW {
    int16_t iSlot; // 0-based slot in the ship table
    std::array<std::string, NUM_SHIP_COLUMNS> szText;
};

// The table window while it is open, else 0; the main loop gives it its dialog messages.
extern HWND hDlgShipTable;
// The order of the rows: by this column, descending or not. They last for the whole run.
extern int16_t iShipTableSort;
extern BOOL bShipTableDescending;

// The ships in use whose id, name or owner contains pszFilter (ignoring case; "" for
// all), in the table's order: numbers by value, texts ignoring case, equal ones by slot.
std::vector<SHIPROW> ShipTableRows(const char* pszFilter);
// The ships in use (owner not 0) among those the ship editor lists.
int16_t ShipsInUse();

// Opens the table owned by hwndOwner, or brings it to the front when it is open.
void OpenShipTable(HWND hwndOwner);
// Shows the ship table afresh if the window is open: whatever may have changed the ships
// or the race names calls it.
void RefreshShipTable();

BOOL SHIPTABLEDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
