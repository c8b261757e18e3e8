// The common dialogs' records: the print dialog's PRINTDLG and the DEVNAMES block it
// keeps. Names and values are those of the documented Windows 3.1 COMMDLG API.
#pragma once

#include "platform/wingdi.h"
#include "platform/wintypes.h"

// PRINTDLG.Flags.
inline constexpr DWORD PD_ALLPAGES = 0x00000000;
inline constexpr DWORD PD_SELECTION = 0x00000001;
inline constexpr DWORD PD_PAGENUMS = 0x00000002;
inline constexpr DWORD PD_NOSELECTION = 0x00000004;
inline constexpr DWORD PD_NOPAGENUMS = 0x00000008;
inline constexpr DWORD PD_COLLATE = 0x00000010;
inline constexpr DWORD PD_PRINTTOFILE = 0x00000020;
inline constexpr DWORD PD_PRINTSETUP = 0x00000040;
inline constexpr DWORD PD_NOWARNING = 0x00000080;
inline constexpr DWORD PD_RETURNDC = 0x00000100;
inline constexpr DWORD PD_RETURNIC = 0x00000200;
inline constexpr DWORD PD_RETURNDEFAULT = 0x00000400;
inline constexpr DWORD PD_SHOWHELP = 0x00000800;
inline constexpr DWORD PD_ENABLEPRINTHOOK = 0x00001000;
inline constexpr DWORD PD_ENABLESETUPHOOK = 0x00002000;
inline constexpr DWORD PD_ENABLEPRINTTEMPLATE = 0x00004000;
inline constexpr DWORD PD_ENABLESETUPTEMPLATE = 0x00008000;
inline constexpr DWORD PD_ENABLEPRINTTEMPLATEHANDLE = 0x00010000;
inline constexpr DWORD PD_ENABLESETUPTEMPLATEHANDLE = 0x00020000;
inline constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
inline constexpr DWORD PD_DISABLEPRINTTOFILE = 0x00080000;
inline constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

using LPPRINTHOOKPROC = UINT (*)(HWND, UINT, WPARAM, LPARAM);
using LPSETUPHOOKPROC = UINT (*)(HWND, UINT, WPARAM, LPARAM);

// The fields in their documented order. lStructSize is what the 16-bit platform's
// record measured (52 bytes); the program sets it to that and the layer does not
// read it, since pointers are wider here.
struct PRINTDLG {
    DWORD lStructSize;
    HWND hwndOwner;
    HGLOBAL hDevMode;
    HGLOBAL hDevNames;
    HDC hDC;
    DWORD Flags;
    WORD nFromPage;
    WORD nToPage;
    WORD nMinPage;
    WORD nMaxPage;
    WORD nCopies;
    HINSTANCE hInstance;
    LPARAM lCustData;
    LPPRINTHOOKPROC lpfnPrintHook;
    LPSETUPHOOKPROC lpfnSetupHook;
    LPCSTR lpPrintTemplateName;
    LPCSTR lpSetupTemplateName;
    HGLOBAL hPrintTemplate;
    HGLOBAL hSetupTemplate;
};

// The head of the block in PRINTDLG.hDevNames: byte offsets from the block's start to
// the NUL-terminated driver, device and port names, which follow in the same block.
struct DEVNAMES {
    WORD wDriverOffset;
    WORD wDeviceOffset;
    WORD wOutputOffset;
    WORD wDefault;
};

inline constexpr WORD DN_DEFAULTPRN = 0x0001;

// Shows the print dialog, or with PD_PRINTSETUP the printer set-up dialog, for the record:
// TRUE when the user chose OK. It writes back the range choice (PD_SELECTION,
// PD_PAGENUMS) and nFromPage/nToPage, keeps the chosen printer in hDevNames and its
// settings in hDevMode (new blocks; the old ones are freed), and with PD_RETURNDC makes
// hDC a context for that printer. FALSE on Cancel, and when no dialog could be shown.
BOOL PrintDlg(PRINTDLG* pd);

// ---- the font dialog ----

// CHOOSEFONT.Flags.
inline constexpr DWORD CF_SCREENFONTS = 0x00000001;
inline constexpr DWORD CF_PRINTERFONTS = 0x00000002;
inline constexpr DWORD CF_BOTH = CF_SCREENFONTS | CF_PRINTERFONTS;
inline constexpr DWORD CF_SHOWHELP = 0x00000004;
inline constexpr DWORD CF_ENABLEHOOK = 0x00000008;
inline constexpr DWORD CF_ENABLETEMPLATE = 0x00000010;
inline constexpr DWORD CF_ENABLETEMPLATEHANDLE = 0x00000020;
inline constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
inline constexpr DWORD CF_USESTYLE = 0x00000080;
inline constexpr DWORD CF_EFFECTS = 0x00000100;
inline constexpr DWORD CF_APPLY = 0x00000200;
inline constexpr DWORD CF_ANSIONLY = 0x00000400;
inline constexpr DWORD CF_NOVECTORFONTS = 0x00000800;
inline constexpr DWORD CF_NOSIMULATIONS = 0x00001000;
inline constexpr DWORD CF_LIMITSIZE = 0x00002000;
inline constexpr DWORD CF_FIXEDPITCHONLY = 0x00004000;
inline constexpr DWORD CF_WYSIWYG = 0x00008000;
inline constexpr DWORD CF_FORCEFONTEXIST = 0x00010000;
inline constexpr DWORD CF_SCALABLEONLY = 0x00020000;
inline constexpr DWORD CF_TTONLY = 0x00040000;

// CHOOSEFONT.nFontType.
inline constexpr WORD BOLD_FONTTYPE = 0x0100;
inline constexpr WORD ITALIC_FONTTYPE = 0x0200;
inline constexpr WORD REGULAR_FONTTYPE = 0x0400;
inline constexpr WORD SCREEN_FONTTYPE = 0x2000;
inline constexpr WORD PRINTER_FONTTYPE = 0x4000;
inline constexpr WORD SIMULATED_FONTTYPE = 0x8000;

using LPCFHOOKPROC = UINT (*)(HWND, UINT, WPARAM, LPARAM);

// The fields in their documented order; lStructSize is the 16-bit platform's 46.
struct CHOOSEFONT {
    DWORD lStructSize;
    HWND hwndOwner;
    HDC hDC;
    LOGFONT* lpLogFont;
    int16_t iPointSize; // tenths of a point, written back
    DWORD Flags;
    COLORREF rgbColors;
    LPARAM lCustData;
    LPCFHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
    HINSTANCE hInstance;
    LPSTR lpszStyle;
    WORD nFontType;
    int16_t nSizeMin;
    int16_t nSizeMax;
};

// Shows the font dialog, starting from *lpLogFont with CF_INITTOLOGFONTSTRUCT. On OK it
// writes the choice into *lpLogFont (lfHeight as minus the size in points), the colour
// into rgbColors (with CF_EFFECTS: one of the 16 standard colours), iPointSize and
// nFontType, and returns TRUE; FALSE on Cancel or when no dialog could be shown.
BOOL ChooseFont(CHOOSEFONT* cf);

// A folder chooser titled title, starting in the current folder (an addition of ours to
// the common dialogs, which have none). On OK the chosen folder's path goes into buffer
// (size bytes, terminated) and the result is TRUE; FALSE for Cancel, or when the path
// does not fit.
BOOL GetFolderName(HWND owner, LPCSTR title, LPSTR buffer, int16_t size);

// ---- the save-file dialog ----

// OPENFILENAME.Flags.
inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

using LPOFNHOOKPROC = UINT (*)(HWND, UINT, WPARAM, LPARAM);

// The fields in their documented order; lStructSize is the 16-bit platform's 76.
// lpstrFilter is pairs of NUL-terminated strings, a description and its patterns
// ("*.png;*.svg"), ended by an empty one; nFilterIndex counts them from 1.
struct OPENFILENAME {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter;
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;
    LPSTR lpstrFile;
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCSTR lpstrDefExt;
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
};

// Shows the save-file dialog, titled lpstrTitle, in lpstrInitialDir (else the current
// folder) with the name in lpstrFile offered. On OK it writes the chosen path into
// lpstrFile (nMaxFile bytes, terminated), the filter chosen into nFilterIndex, the
// offsets of the name and its extension into nFileOffset and nFileExtension, and returns
// TRUE. A name typed without an extension gets that of the filter chosen ("*.png"),
// else lpstrDefExt. With OFN_OVERWRITEPROMPT
// the dialog asks before a file is replaced. FALSE on Cancel, when no dialog could be
// shown, and when the path does not fit.
BOOL GetSaveFileName(OPENFILENAME* ofn);

#include "platform/print_preview.h"
