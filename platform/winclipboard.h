// The clipboard. Names and values are those of the documented Windows 3.1 API.
//
// The clipboard owns the data handed to it: a CF_METAFILEPICT block is freed with its
// metafile when the clipboard is emptied, when data of the same format replaces it, or
// when another program takes the clipboard. Closing the clipboard after a change offers
// the picture to other programs as image/x-wmf, image/svg+xml and image/png.
#pragma once

#include "platform/wintypes.h"

inline constexpr UINT CF_METAFILEPICT = 3;

// FALSE while the clipboard is open, for this window or another.
BOOL OpenClipboard(HWND hwnd);
// Frees the data and makes the window that opened the clipboard its owner; FALSE when
// the clipboard is not open.
BOOL EmptyClipboard();
// Hands the block to the clipboard; 0 when the clipboard is not open or its opener has
// not emptied it.
HANDLE SetClipboardData(UINT format, HANDLE data);
// The block the clipboard holds in the format, still owned by the clipboard; 0 when the
// clipboard is not open or holds no such data of this program.
HANDLE GetClipboardData(UINT format);
BOOL CloseClipboard();
