// The integer types, handles and small records of the Windows-style services.
// Widths are those of the 16-bit platform the program was written for: handles,
// WPARAM, UINT, BOOL and the coordinates of POINT and RECT are 16 bits wide, so
// messages pack exactly as the window and dialog procedures read them.
#pragma once

#include <cstdint>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using LONG = int32_t;
using BOOL = int16_t;
using UINT = uint16_t;
using WPARAM = uint16_t;
// LPARAM carries 32-bit packed values (MAKELONG) as on the 16-bit platform, and also
// pointers (WM_GETTEXT buffers, dialog parameters), so it is as wide as a pointer.
// The packed values live in its low 32 bits: LOWORD and HIWORD read them unchanged.
using LPARAM = intptr_t;
using LRESULT = int32_t;
using COLORREF = uint32_t;
using ATOM = uint16_t;

using LPSTR = char*;
using LPCSTR = const char*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// Every handle is a 16-bit number; 0 is "no object".
using HANDLE = uint16_t;
using HWND = HANDLE;
using HINSTANCE = HANDLE;
using HMENU = HANDLE;
using HCURSOR = HANDLE;
using HACCEL = HANDLE;
using HICON = HANDLE;
using HDC = HANDLE;
using HGDIOBJ = HANDLE;
using HPEN = HANDLE;
using HBRUSH = HANDLE;
using HFONT = HANDLE;
using HGLOBAL = HANDLE;
using HMETAFILE = HANDLE;

constexpr WORD LOWORD(DWORD l) {
    return static_cast<WORD>(l & 0xFFFF);
}
constexpr WORD HIWORD(DWORD l) {
    return static_cast<WORD>((l >> 16) & 0xFFFF);
}
constexpr BYTE LOBYTE(WORD w) {
    return static_cast<BYTE>(w & 0xFF);
}
constexpr BYTE HIBYTE(WORD w) {
    return static_cast<BYTE>(w >> 8);
}
constexpr LONG MAKELONG(WORD low, WORD high) {
    return static_cast<LONG>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) {
    return MAKELONG(low, high);
}

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
           (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
    return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
    return static_cast<BYTE>((c >> 16) & 0xFF);
}

struct POINT {
    int16_t x;
    int16_t y;
};

// A point in 32-bit units: logical points of a map area wider or taller than 32767
// logical units (a screen of more than 2184 pixels in twips).
struct POINTL {
    int32_t x;
    int32_t y;
};

// The point a mouse message packs into lParam: x in the low word, y in the high word.
constexpr POINT MAKEPOINT(LPARAM l) {
    return {static_cast<int16_t>(LOWORD(static_cast<DWORD>(l))),
            static_cast<int16_t>(HIWORD(static_cast<DWORD>(l)))};
}

struct RECT {
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
};

// A resource named by number instead of text (LoadCursor(0, IDC_WAIT) and the like).
// The number travels in the pointer value; IS_INTRESOURCE tells the two apart.
inline LPCSTR MAKEINTRESOURCE(WORD id) {
    return reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(id));
}
inline bool IS_INTRESOURCE(LPCSTR name) {
    return (reinterpret_cast<uintptr_t>(name) >> 16) == 0;
}
