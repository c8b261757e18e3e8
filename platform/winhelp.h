// The help engine: WinHelp opens the program's own help in a help window.
#pragma once

#include "platform/wintypes.h"

inline constexpr UINT HELP_INDEX = 3; // open the help at its index (first) page

// Shows the help that belongs to helpFile ("ZENORAMA.HLP" is the help of zenorama) in a
// help window beside hwnd, at the page the command asks for; data is not used by
// HELP_INDEX. The help is a folder of HTML pages starting at index.html, looked for
// next to the program (help/) and in its installation (../share/<name>/help/). When it
// cannot be found a message box says so. Returns FALSE for an unknown command or
// missing help.
BOOL WinHelp(HWND hwnd, LPCSTR helpFile, UINT command, DWORD data);
