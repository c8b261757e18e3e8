// The program's one top-level window: the galaxy map with its menu, scroll bars and the
// info bar along the top, and the hub from which every dialog is opened.
#pragma once

#include "platform/win.h"
#include "resources/ids.h" // szAppName names its class, menu and icon; szAppDescr its title

#include <cstdint>

// The box around the current planet on the window's map.
inline constexpr COLORREF CURRENT_PLANET_COLOR = 0x0000FF; // red

// The status line along the bottom of the client area, under the map ("StatusDlgBox"), one
// line of the dialog font high.
inline constexpr int16_t STATUS_LINE_HEIGHT = 20; // pixels
extern HWND hStatusLine;                          // 0 until the window is shown

extern HINSTANCE hInst;
extern int16_t cxClient; // client area in pixels, from the last WM_SIZE
extern int16_t cyClient;
extern int16_t InfoBarHeight; // the info bar's window height in pixels, at each paint
extern HCURSOR hCircleCursor;
extern uint8_t bButtonFlag; // 1 while a left click may place during a right-button drag

// Registers the window class unless hPrevInstance is not 0 and creates the main window,
// which loads the galaxy from the current directory. Returns 0 when the window could
// not be made (the user has been told why).
HWND CreateMainWindow(HINSTANCE hInstance, HINSTANCE hPrevInstance);

// Shows the main window and creates the info bar in it.
void ShowMainWindow(HWND hwnd, int16_t nCmdShow);

// The program: main window, info bar, message loop, on the galaxy in the folder that
// lpszCmdLine names (empty: the current folder, or one the user chooses where there is
// no galaxy). Returns the exit code.
int16_t WINMAIN(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int16_t nCmdShow);

// One message of the program's loop: a key of hAccelerators becomes its command for hwnd,
// the info bar takes its dialog keys, the rest goes to the window procedures; then the
// title follows bGalaxyModified (typing a galaxy name sets it outside any command).
void HandleLoopMessage(HWND hwnd, HACCEL hAccelerators, MSG* pMsg);

LRESULT WNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The About box ("AboutBox").
BOOL ABOUT(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
