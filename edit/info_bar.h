// The info bar: the strip across the top of the main window that shows the current
// planet, the galaxy name, the number of placed planets and dChecksum, and lets the user
// edit the planet's name and coordinates, place it there or remove it.
#pragma once

#include "model/planet.h"
#include "platform/win.h"
#include "resources/ids.h" // the bar's controls, IDC_BAR_*

#include <cstdint>

// The current planet and dChecksum, shared by everything that picks, finds, places or
// moves planets. Memory only, like PLANET, so it keeps the natural alignment.
struct INFO_BAR_DATA {
    PLANET planet; // copy of the current planet's record; all zero (ID 0) until one is taken
    int32_t dx;    // dChecksum: how far the sum of the x coordinates moved since the load
    int16_t bOK;   // 1 once a current planet has been chosen
};

extern INFO_BAR_DATA BarInfo;
// The info bar's window; 0 until the main window has created it.
extern HWND hDlgInfo;

// Commands the bar takes (wParam of WM_COMMAND, lParam 0), sent, never posted.
inline constexpr WPARAM IDM_BAR_REFRESH = 300;           // show BarInfo again
inline constexpr WPARAM IDM_BAR_PLACE = IDC_BAR_PLACE;   // place at the coordinates typed
inline constexpr WPARAM IDM_BAR_REMOVE = IDC_BAR_REMOVE; // passed on to the main window

// The bar sends its parent, the main window, IDM_REMOVE_PLANET and, after a successful
// Place, IDM_NEXT_PLANET (make the first removed planet current).

// The bar's width on windows up to 2046 pixels wide.
inline constexpr int16_t INFO_BAR_WIDTH = 2048;
// Places the bar across the top of its parent's client area: 2048 pixels wide, or wider
// on a wider window. At its creation and whenever the main window changes size.
void SpanInfoBar(HWND hDlg);

// Has the bar show BarInfo again (IDM_BAR_REFRESH): what every part of the program that
// writes BarInfo does next.
void RefreshInfoBar();

// The bar's dialog procedure (modeless child dialog "InfoDlgBox").
BOOL INFODLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// Writes NewPlanet into the table record of the current planet (BarInfo.planet.ID),
// placed, and adds the change of x to dChecksum. Returns 1, or 0 when the name is empty,
// the coordinates lie outside the galaxy range or no record has that ID.
BOOL UpdatePlanet(PLANET NewPlanet);

// Room for the longest dChecksum text, "dChecksum -2147483E3" and its terminator.
inline constexpr int CHECKSUM_TEXT_BUFFER = 24;
// Fills pBuf (CHECKSUM_TEXT_BUFFER bytes) with the dChecksum text of lChecksum:
// "dChecksum %d" from -31999 to 31999, else "dChecksum %dE3" in thousands, truncated
// toward zero. Returns pBuf.
char* GetChecksumText(char* pBuf, int32_t lChecksum);
