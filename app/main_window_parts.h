// The message handlers of WNDPROC, one file each.
#pragma once

#include "platform/win.h"

// creation.cpp
LRESULT OnCreate(HWND hwnd);
void OnDestroy();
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

// mouse.cpp
void OnLeftClick(HWND hwnd, LPARAM lParam);
void OnDrag(HWND hwnd, WPARAM wKeys, LPARAM lParam);

// commands.cpp
void OnCommand(HWND hwnd, WPARAM wId);

// clipboard.cpp: command 181, the whole galaxy range as a picture on the clipboard.
void CopyToClipboard(HWND hwnd);

// saving.cpp: true when the files were written.
bool SaveGalaxy(HWND hwnd);
// Exit and Close: true when the program may end, after asking whether to save edits
// that no save has written yet.
bool MayEndProgram(HWND hwnd);
// Shows what the last load or save of the galaxy found besides (an interrupted save
// completed, a save made in place ...), if anything.
void ReportGalaxyNotice(HWND hwnd);

// planet_commands.cpp
void RemovePlanet(HWND hwnd);
void GetNextPlanet();
void RemoveAllPlanets(HWND hwnd);
void RestoreAllPlanets(HWND hwnd);
