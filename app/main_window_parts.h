// The message handlers of WNDPROC, one file each.
#pragma once

#include "platform/win.h"

#include <string>

// galaxy_folder.cpp
// The window on the galaxy in lpszFolder, in the current folder when that is empty, or,
// when the current folder holds none of the galaxy files, in a folder the user chooses
// (again after a chosen folder that does not load). 0 when there is none to show: the
// user has been told why, or cancelled the chooser.
HWND OpenGalaxyWindow(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPCSTR lpszFolder);
// The load error: its first line, a hint when SHIP.HST alone is missing from folder, then
// the folder and the reason (the file and why).
std::string LoadErrorText(const std::string& folder, const std::string& reason);
// Whether folder holds any of the four galaxy files.
bool AnyGalaxyFileIn(const std::string& folder);
// Whether name is that of one of the four galaxy files ("PLANET.NM" ...).
bool IsGalaxyFileName(const std::string& name);
// Makes the folder the current one, where the galaxy files are read and written; else
// the user is told why (a box owned by owner), and false.
bool EnterGalaxyFolder(HWND owner, const char* pszFolder);

// galaxy_load.cpp
// Loads the galaxy of the current folder into the window and shows it from the galaxy
// range's start, with no current planet, dChecksum 0 and no unsaved changes; the folder
// goes first among the remembered ones. False when the galaxy cannot be read: the
// window, the tables and the galaxy are then as they were, and the user has not been
// told yet (GetGalaxyFileError says why).
bool LoadGalaxyHere(HWND hwnd);
// What every load of a galaxy ends with: nothing left of the galaxy before it.
void GalaxyLoaded(HWND hwnd);

// galaxy_title.cpp
// The main window's title for the galaxy in folder: "Galaxy map of QUORVEX v3.0 - NAME"
// with the folder's own name, and a leading "*" while there are unsaved changes.
std::string GalaxyTitle(const std::string& folder, bool bModified);
// Sets the title for the current folder and the modified flag if it shows otherwise.
// The message loop calls it after each message, so that it follows every edit and save.
void KeepTitleInStep(HWND hwnd);

// folder_commands.cpp
// Open galaxy folder, Recent folders, Reload galaxy and Save galaxy as; false for any
// other command.
bool OnFolderCommand(HWND hwnd, WPARAM wId);
// Files dropped on the window: a galaxy folder, or one of its files, is opened.
void OnDropFiles(HWND hwnd, HDROP hDrop);
// Recent folders shows the remembered folders, last opened first, the missing ones
// greyed.
void ShowRecentFolders(HWND hwnd);

// creation.cpp
LRESULT OnCreate(HWND hwnd);
void OnDestroy(HWND hwnd);
// Scroll ranges and positions from the galaxy range and the view's offsets.
void SetGalaxyScrollBars(HWND hwnd);

// painting.cpp: false when there is nothing to draw yet (no info bar).
bool OnPaint(HWND hwnd);
// The screen set-up of a context of the window: twips, origin at the bottom left of the
// client area. Painting and the mouse share it.
void SetScreenMapping(HDC hdc);

// scrolling.cpp
void OnHScroll(HWND hwnd, WPARAM wCode, LPARAM lParam);
void OnVScroll(HWND hwnd, WPARAM wCode, LPARAM lParam);

// keyboard.cpp: the navigation keys scroll the map.
void OnKeyDown(HWND hwnd, WPARAM wKey);

// mouse.cpp
void OnLeftClick(HWND hwnd, LPARAM lParam);
void OnDrag(HWND hwnd, WPARAM wKeys, LPARAM lParam);

// commands.cpp
void OnCommand(HWND hwnd, WPARAM wId);

// clipboard.cpp: command 181, the whole galaxy range as a picture on the clipboard.
void CopyToClipboard(HWND hwnd);

// export_map.cpp: the map written to a PNG, SVG, PDF or WMF file the user names.
void ExportMap(HWND hwnd);

// saving.cpp: true when the files were written.
bool SaveGalaxy(HWND hwnd);
// Exit and Close: true when the program may end, after asking whether to save edits
// that no save has written yet.
bool MayEndProgram(HWND hwnd);
// Shows what the last load or save of the galaxy found besides (an interrupted save
// completed, a save made in place ...), if anything.
void ReportGalaxyNotice(HWND hwnd);
// Says which galaxy files the load found shorter or longer than their fixed sizes.
void ReportGalaxyFileSizes(HWND hwnd);

// planet_commands.cpp
void RemovePlanet(HWND hwnd);
void GetNextPlanet();
void RemoveAllPlanets(HWND hwnd);
void RestoreAllPlanets(HWND hwnd);

// zooming.cpp
// Zoom level iZoom (held within 1 to 36; a beep when that is the level already), with the
// galaxy point under the client pixel ptClient kept under it as far as the range allows.
void ZoomAbout(HWND hwnd, POINT ptClient, int16_t iZoom);
// Zoom in (iSteps 1) or out (-1) about the centre of the map.
void ZoomStep(HWND hwnd, int16_t iSteps);
// The largest zoom level at which the whole galaxy range fits the map area, from its
// bottom-left corner.
void FitWholeGalaxy(HWND hwnd);
// WM_MOUSEWHEEL: a level a notch, about the pointer.
void OnZoomWheel(HWND hwnd, WPARAM wTurn, LPARAM lParam);
// A middle-button drag: the map follows the pointer from where the button went down.
void StartPan(LPARAM lParam);
void Pan(HWND hwnd, LPARAM lParam);

// status_line.cpp
// The client pixel row below the map: the top of the status line (the client area's
// bottom before the line exists).
int16_t MapBottom();
void CreateStatusLine(HWND hwnd);
// Along the bottom of the client area, at each change of size.
void PlaceStatusLine();
// The galaxy point under the pointer (client pixels in lParam) goes into the line.
void NotePointer(HWND hwnd, LPARAM lParam);
// The line shows the pointer's point, the zoom level and the planets outside the range.
void ShowStatusLine();

// undo_commands.cpp
// Has hwnd's Undo and Redo items and title follow the edit history, which starts afresh
// on the galaxy just loaded.
void FollowEditHistory(HWND hwnd);
// Undo (bUndo) or Redo: the galaxy, the info bar and the scroll bars as they were, and a
// redraw; a beep when there is no step.
void UndoOrRedo(HWND hwnd, bool bUndo);
