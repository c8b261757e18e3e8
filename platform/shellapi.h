// Files dropped on a window from the desktop: a window that accepts them is sent
// WM_DROPFILES with the dropped paths in an HDROP, which the window reads with
// DragQueryFile and hands back with DragFinish.
#pragma once

#include "platform/wintypes.h"

// A movable global memory block holding the paths, each ended by a 0 byte.
using HDROP = HGLOBAL;

// wParam: the HDROP; posted once the user lets the files go over the window.
inline constexpr UINT WM_DROPFILES = 0x0233;

// Whether files dropped on the top-level window hwnd come to it.
void DragAcceptFiles(HWND hwnd, BOOL accept);
// With iFile 0xFFFF: how many paths the drop holds. Otherwise copies path iFile (file
// system bytes) into buffer, cut to cb - 1 bytes and ended by 0, and returns its length
// without the 0; with buffer nullptr, the length it needs. 0 for a path that is not there.
UINT DragQueryFile(HDROP hDrop, UINT iFile, LPSTR buffer, UINT cb);
// Frees the drop.
void DragFinish(HDROP hDrop);
