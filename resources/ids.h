// The ids of the menu commands and dialog controls, and the program's names: the one place
// they are written. zenorama-rc reads this header (every "inline constexpr" integer line)
// while it compiles zenorama.rc, so the script names its ids as the code does.
#pragma once

#include "platform/wintypes.h"

// ---- the program's names ----

inline constexpr const char szAppName[] = "Zenorama";                    // class, menu, icon
inline constexpr const char szAppDescr[] = "Galaxy map of QUORVEX v3.0"; // title, captions
inline constexpr const char szHelpFile[] = "ZENORAMA.HLP";

// ---- the main window's menu ("Zenorama") ----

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
inline constexpr WPARAM IDM_NEXT_PLANET = 151;
inline constexpr WPARAM IDM_REMOVE_ALL = 152;
inline constexpr WPARAM IDM_RESTORE_ALL = 154;
inline constexpr WPARAM IDM_CORRECT_CHECKSUM = 155;
inline constexpr WPARAM IDM_PLACE_PLANET = 159;
inline constexpr WPARAM IDM_ALIGN_NAMES = 160;
inline constexpr WPARAM IDM_GALAXY_SIZE = 172;
inline constexpr WPARAM IDM_VIEW_SHIPS = 174;
inline constexpr WPARAM IDM_SHOW_SHIPS = 2101;
inline constexpr WPARAM IDM_SHIP_TABLE = 176;
inline constexpr WPARAM IDM_COPY = 181;
inline constexpr WPARAM IDM_PRINT_PREVIEW = 182;
inline constexpr WPARAM IDM_EXPORT_MAP = 183;
inline constexpr WPARAM IDM_UNDO = 190;
inline constexpr WPARAM IDM_REDO = 191;
inline constexpr WPARAM IDM_ZOOM_IN = 192;
inline constexpr WPARAM IDM_ZOOM_OUT = 193;
inline constexpr WPARAM IDM_FIT_GALAXY = 194;
inline constexpr WPARAM IDM_HELP = 402;
inline constexpr WPARAM IDM_SPIRAL = 1001;
inline constexpr WPARAM IDM_ELLIPSE = 1002;
inline constexpr WPARAM IDM_RECTANGLE = 1003;
inline constexpr WPARAM IDM_BAR_SPIRAL = 1004;
// File's galaxy folders: Open, Reload, Save as, and Recent folders' items, one id each
// for the remembered folders in their order.
inline constexpr WPARAM IDM_OPEN_FOLDER = 3001;
inline constexpr WPARAM IDM_RELOAD_GALAXY = 3002;
inline constexpr WPARAM IDM_SAVE_GALAXY_AS = 3003;
inline constexpr WPARAM IDM_RECENT_FOLDER_FIRST = 3010; // to 3017

// ---- the info bar ("InfoDlgBox") ----

inline constexpr int16_t IDC_BAR_NAME = 101;       // planet name, at most 20 characters
inline constexpr int16_t IDC_BAR_X = 102;          // x coordinate
inline constexpr int16_t IDC_BAR_Y = 103;          // y coordinate
inline constexpr int16_t IDC_BAR_CHECKSUM = 104;   // the dChecksum text
inline constexpr int16_t IDC_BAR_PLACE = 105;      // "&Place"
inline constexpr int16_t IDC_BAR_REMOVE = 150;     // "&Remove"
inline constexpr int16_t IDC_BAR_GALAXYNAME = 123; // galaxy name, at most 199 characters
inline constexpr int16_t IDC_BAR_PLACED = 171;     // "Placed %d of 500"

// ---- the status line ("StatusDlgBox") ----

inline constexpr int16_t IDC_STATUS_TEXT = 101; // pointer, zoom, planets outside the range

// ---- the find dialog ("FindDlgBox") ----

inline constexpr int16_t IDC_FIND_LIST = 101;   // names of the placed planets, sorted
inline constexpr int16_t IDC_FIND_NAME = 102;   // planet name typed
inline constexpr int16_t IDC_FIND_NUMBER = 103; // planet number typed
inline constexpr int16_t IDC_FIND_COORDS = 110; // "(x,y)" of the selected planet

// ---- the zoom dialog ("ZoomDlgBox") ----

inline constexpr int16_t IDC_ZOOM_LEVEL = 204;         // scroll bar, level 1 at the top to 36
inline constexpr int16_t IDC_ZOOM_PRINTER_GROUP = 102; // "Printer output"
inline constexpr int16_t IDC_ZOOM_MAP_GROUP = 202;     // its title shows the map size
inline constexpr int16_t IDC_ZOOM_PAGE_SIZE = 201;     // the printer's page size
inline constexpr int16_t IDC_ZOOM_PAGES = 200;         // pages across x down

// ---- the generator dialogs ("SpiralDlgBox", "EllipseDlgBox", "RectDlgBox", "BarDlgBox") ----
// An id means the same input in each of them.

inline constexpr int16_t IDC_GEN_START_ANGLE = 101;  // spiral
inline constexpr int16_t IDC_GEN_ROTATION = 120;     // rotation angle of the whole pattern
inline constexpr int16_t IDC_GEN_COUNT = 102;        // rotations (spiral), ellipses (ellipse)
inline constexpr int16_t IDC_GEN_START_RADIUS = 103; // start x radius
inline constexpr int16_t IDC_GEN_END_RADIUS = 105;   // end x radius
inline constexpr int16_t IDC_GEN_X_CENTRE = 111;
inline constexpr int16_t IDC_GEN_Y_CENTRE = 110;
inline constexpr int16_t IDC_GEN_AXIS_DX = 116; // the axis ratio dy/dx
inline constexpr int16_t IDC_GEN_AXIS_DY = 117;
inline constexpr int16_t IDC_GEN_RANDOM = 106; // random factor
// The rectangle's size takes the places of the radii.
inline constexpr int16_t IDC_RECT_HEIGHT = IDC_GEN_START_RADIUS;
inline constexpr int16_t IDC_RECT_WIDTH = IDC_GEN_END_RADIUS;

// ---- the galaxy size dialog ("GalaxyRangeBox") ----

inline constexpr int16_t IDC_RANGE_X_FROM = 101;
inline constexpr int16_t IDC_RANGE_X_TO = 102;
inline constexpr int16_t IDC_RANGE_Y_FROM = 103;
inline constexpr int16_t IDC_RANGE_Y_TO = 104;

// ---- the print progress dialog ("AbortDlg") ----

inline constexpr int16_t IDC_ABORT_TEXT = 101; // "Printing Page %d of %d."

// ---- the race names dialog ("RaceDlgBox") ----
// The name of kind k of race r (1 to 11) is the field IDC_RACE_LONG + (r - 1) + 11 k.

inline constexpr int16_t IDC_RACE_LONG = 101;      // race 1's long name
inline constexpr int16_t IDC_RACE_PLURAL = 112;    // race 1's plural name
inline constexpr int16_t IDC_RACE_ADJECTIVE = 123; // race 1's adjective

// ---- the ship dialog ("ViewShipDlgBox"), named after the record fields they show ----

inline constexpr int16_t IDC_SHIP_NAME = 101; // editable combo box of the ship names
inline constexpr int16_t IDC_SHIP_ID = 102;
inline constexpr int16_t IDC_SHIP_OWNER = 103; // list of the races' long names
inline constexpr int16_t IDC_SHIP_X = 104;
inline constexpr int16_t IDC_SHIP_Y = 105;
inline constexpr int16_t IDC_SHIP_FUEL = 106;
inline constexpr int16_t IDC_SHIP_CREW = 107;
inline constexpr int16_t IDC_SHIP_SUPPLIES = 108;
inline constexpr int16_t IDC_SHIP_TRI = 109;
inline constexpr int16_t IDC_SHIP_DUR = 110;
inline constexpr int16_t IDC_SHIP_MOL = 111;
inline constexpr int16_t IDC_SHIP_COLONISTS = 112;
inline constexpr int16_t IDC_SHIP_MONEY = 113;
inline constexpr int16_t IDC_SHIP_CODE = 114;   // friendly code
inline constexpr int16_t IDC_SHIP_SCROLL = 120; // steps through the ships
inline constexpr int16_t IDC_SHIP_TYPE = 130;   // hull type number
inline constexpr int16_t IDC_SHIP_DRIVE = 131;  // list of the engine types
inline constexpr int16_t IDC_SHIP_BEAM = 132;   // list of the beam types
inline constexpr int16_t IDC_SHIP_BEAMS = 133;  // beam weapons
inline constexpr int16_t IDC_SHIP_BAYS = 134;   // fighter bays
inline constexpr int16_t IDC_SHIP_TORP = 136;   // list of the torpedo types
inline constexpr int16_t IDC_SHIP_LAUNCHERS = 137;
inline constexpr int16_t IDC_SHIP_TORPS = 138; // torpedoes or fighters
inline constexpr int16_t IDC_SHIP_ADD = 150;
inline constexpr int16_t IDC_SHIP_REMOVE = 141;

// ---- the ship table ("ShipTableBox") ----

inline constexpr int16_t IDC_SHIPTABLE_LIST = 101;   // one row per ship
inline constexpr int16_t IDC_SHIPTABLE_FILTER = 102; // id, name or owner to look for
inline constexpr int16_t IDC_SHIPTABLE_COUNT = 103;  // "N ships shown (of M)"
