// Global memory blocks.
// A block is reached only through its handle; GlobalLock gives its address and counts
// the lock, GlobalUnlock counts it down. Blocks do not move, so an address stays valid
// while the block exists, but callers lock for the length of one operation only.
#pragma once

#include "platform/wintypes.h"

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GMEM_DDESHARE = 0x2000;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
void* GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);
DWORD GlobalSize(HGLOBAL block);

// The profile: named values in sections, as the system's settings keep them for the
// program ("windows"/"device" names the default printer). Section and key names ignore
// case. GetProfileString copies the value, or defaultValue when the key is missing,
// into buffer, cut to size - 1 characters and terminated; it returns the number of
// characters copied.
int16_t GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                         int16_t size);
// Sets a value for the rest of the run; a null value removes the key.
BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);

// The program's own profile files, which outlive the run: the same sections and keys in
// the file `file` (a relative name is taken in the user's configuration folder,
// $XDG_CONFIG_HOME or ~/.config; folders are made as needed). A missing or damaged file
// reads as the defaults. WritePrivateProfileString replaces the file whole; a null value
// removes the key, a null key the whole section; FALSE when the file cannot be written.
// GetPrivateProfileInt reads a leading optional minus and digits (0 for none), the
// default when the key is missing.
int16_t GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                int16_t size, LPCSTR file);
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int16_t defaultValue, LPCSTR file);
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
