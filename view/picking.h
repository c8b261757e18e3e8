// Picking a planet with the mouse and centring the map on a galaxy point.
#pragma once

#include "platform/win.h"

struct DISPLAY_OPTIONS;

// Makes the placed planet nearest to the mouse point lParam (client pixels, x in the low
// word) the current planet, centres the view on it and refreshes the info bar. hdc is the
// main window's own context, set up for the screen (MM_TWIPS, origin bottom-left).
// Points at 10000 or beyond pick nothing.
void MoveToPlanet(HWND hwnd, HDC hdc, LPARAM lParam, DISPLAY_OPTIONS* pDisOp);

// Centres the view of the main window hwnd on (wCoordX, wCoordY) within the galaxy range,
// moves the scroll bars and the mouse cursor with it, beeps and has the window repainted.
void GotoCoord(HWND hwnd, WORD wCoordX, WORD wCoordY, DISPLAY_OPTIONS* pDisOp);
