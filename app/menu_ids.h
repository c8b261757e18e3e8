// The main window's menu commands (the ids of the "Zenorama" menu).
#pragma once

#include "platform/wintypes.h"

// The menu sends these values as the wParam of WM_COMMAND and OnCommand switches on them, so each
// must match its menu item and stay distinct from the others.
inline constexpr WPARAM IDM_EXIT = 101;
inline constexpr WPARAM IDM_FONT = 102;
inline constexpr WPARAM IDM_PRINT = 103;
inline constexpr WPARAM IDM_NAMES = 105;
inline constexpr WPARAM IDM_GRID = 106;
inline constexpr WPARAM IDM_ZOOM = 107;
inline constexpr WPARAM IDM_PRINTER_SETUP = 108;
inline constexpr WPARAM IDM_IDS = 109;
inline constexpr WPARAM IDM_FIND = 110;
inline constexpr WPARAM IDM_RACES = 111;
inline constexpr WPARAM IDM_MARK_SHEETS = 112;
inline constexpr WPARAM IDM_ABOUT = 120;
inline constexpr WPARAM IDM_SAVE = 140;
inline constexpr WPARAM IDM_REMOVE_PLANET = 150;
// Takes the first unplaced record in table order, so repeating it gives the same planet until that
// one is placed.
inline constexpr WPARAM IDM_NEXT_PLANET = 151;
inline constexpr WPARAM IDM_REMOVE_ALL = 152;
inline constexpr WPARAM IDM_RESTORE_ALL = 154;
inline constexpr WPARAM IDM_CORRECT_CHECKSUM = 155;
// Passed on to the info bar as IDM_BAR_PLACE.
inline constexpr WPARAM IDM_PLACE_PLANET = 159;
inline constexpr WPARAM IDM_ALIGN_NAMES = 160;
inline constexpr WPARAM IDM_GALAXY_SIZE = 172;
inline constexpr WPARAM IDM_VIEW_SHIPS = 174;
inline constexpr WPARAM IDM_COPY = 181;
inline constexpr WPARAM IDM_HELP = 402;
inline constexpr WPARAM IDM_SPIRAL = 1001;
inline constexpr WPARAM IDM_ELLIPSE = 1002;
inline constexpr WPARAM IDM_RECTANGLE = 1003;
// Answered only with a "Not implemented" message.
inline constexpr WPARAM IDM_BAR_SPIRAL = 1004;
