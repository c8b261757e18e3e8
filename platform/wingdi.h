// Device contexts, mapping modes, pens, brushes, fonts, text and lines, metafiles.
// Names and values are those of the documented Windows 3.1 API.
#pragma once

#include "platform/wintypes.h"

// Mapping modes.
inline constexpr int16_t MM_TEXT = 1;
inline constexpr int16_t MM_LOMETRIC = 2;
inline constexpr int16_t MM_HIMETRIC = 3;
inline constexpr int16_t MM_LOENGLISH = 4;
inline constexpr int16_t MM_HIENGLISH = 5;
inline constexpr int16_t MM_TWIPS = 6;
inline constexpr int16_t MM_ISOTROPIC = 7;
inline constexpr int16_t MM_ANISOTROPIC = 8;

// Text alignment.
inline constexpr UINT TA_NOUPDATECP = 0;
inline constexpr UINT TA_UPDATECP = 1;
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
inline constexpr UINT TA_BASELINE = 24;

// Background modes.
inline constexpr int16_t TRANSPARENT = 1;
inline constexpr int16_t OPAQUE = 2;

// Pen styles.
inline constexpr int16_t PS_SOLID = 0;
inline constexpr int16_t PS_DASH = 1;
inline constexpr int16_t PS_DOT = 2;
inline constexpr int16_t PS_DASHDOT = 3;
inline constexpr int16_t PS_DASHDOTDOT = 4;
inline constexpr int16_t PS_NULL = 5;

// Stock objects.
inline constexpr int16_t WHITE_BRUSH = 0;
inline constexpr int16_t LTGRAY_BRUSH = 1;
inline constexpr int16_t GRAY_BRUSH = 2;
inline constexpr int16_t DKGRAY_BRUSH = 3;
inline constexpr int16_t BLACK_BRUSH = 4;
inline constexpr int16_t NULL_BRUSH = 5;
inline constexpr int16_t HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int16_t WHITE_PEN = 6;
inline constexpr int16_t BLACK_PEN = 7;
inline constexpr int16_t NULL_PEN = 8;
inline constexpr int16_t OEM_FIXED_FONT = 10;
inline constexpr int16_t ANSI_FIXED_FONT = 11;
inline constexpr int16_t ANSI_VAR_FONT = 12;
inline constexpr int16_t SYSTEM_FONT = 13;
inline constexpr int16_t DEVICE_DEFAULT_FONT = 14;
inline constexpr int16_t SYSTEM_FIXED_FONT = 16;

// GetDeviceCaps indexes.
inline constexpr int16_t HORZSIZE = 4;
inline constexpr int16_t VERTSIZE = 6;
inline constexpr int16_t HORZRES = 8;
inline constexpr int16_t VERTRES = 10;
inline constexpr int16_t BITSPIXEL = 12;
inline constexpr int16_t LOGPIXELSX = 88;
inline constexpr int16_t LOGPIXELSY = 90;

// Font weights, character sets, pitch and family.
inline constexpr int16_t FW_DONTCARE = 0;
inline constexpr int16_t FW_NORMAL = 400;
inline constexpr int16_t FW_MEDIUM = 500;
inline constexpr int16_t FW_BOLD = 700;
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE OEM_CHARSET = 255;
inline constexpr BYTE DEFAULT_PITCH = 0;
inline constexpr BYTE FIXED_PITCH = 1;
inline constexpr BYTE VARIABLE_PITCH = 2;
inline constexpr BYTE FF_DONTCARE = 0x00;
inline constexpr BYTE FF_ROMAN = 0x10;
inline constexpr BYTE FF_SWISS = 0x20;
inline constexpr BYTE FF_MODERN = 0x30;
inline constexpr int16_t LF_FACESIZE = 32;

struct LOGFONT {
    int16_t lfHeight;
    int16_t lfWidth;
    int16_t lfEscapement;
    int16_t lfOrientation;
    int16_t lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
};

// Device contexts.
HDC GetDC(HWND hwnd);
int16_t ReleaseDC(HWND hwnd, HDC hdc);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
void EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
BOOL DeleteDC(HDC hdc);
// A context for a device by driver, device and port name (a printer); 0 when the
// layer knows no such device. initData is the driver's DEVMODE, or nullptr.
HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* initData);
int16_t GetDeviceCaps(HDC hdc, int16_t index);

// Mapping.
int16_t SetMapMode(HDC hdc, int16_t mode);
int16_t GetMapMode(HDC hdc);
DWORD SetViewportOrg(HDC hdc, int16_t x, int16_t y);
DWORD SetViewportExt(HDC hdc, int16_t x, int16_t y);
DWORD SetWindowOrg(HDC hdc, int16_t x, int16_t y);
DWORD SetWindowExt(HDC hdc, int16_t x, int16_t y);
DWORD GetViewportOrg(HDC hdc);
DWORD GetWindowOrg(HDC hdc);
BOOL DPtoLP(HDC hdc, POINT* points, int16_t count);
BOOL LPtoDP(HDC hdc, POINT* points, int16_t count);
// The same in 32 bits: logical points beyond 16 bits do not wrap.
BOOL DPtoLP(HDC hdc, POINTL* points, int16_t count);
BOOL LPtoDP(HDC hdc, POINTL* points, int16_t count);

// Objects.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
HGDIOBJ GetStockObject(int16_t index);
HPEN CreatePen(int16_t style, int16_t width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
HFONT CreateFontIndirect(const LOGFONT* font);
BOOL UnrealizeObject(HGDIOBJ object);
DWORD SetBrushOrg(HDC hdc, int16_t x, int16_t y);

// Text and colours.
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
int16_t SetBkMode(HDC hdc, int16_t mode);
UINT SetTextAlign(HDC hdc, UINT flags);
UINT GetTextAlign(HDC hdc);
// Drawing positions are 32-bit logical values, so that a map area wider than 32767
// logical units draws whole; within 16 bits they are the 16-bit platform's values. A
// metafile records their low 16 bits, as its format holds them.
BOOL TextOut(HDC hdc, LONG x, LONG y, LPCSTR text, int16_t count);
DWORD GetTextExtent(HDC hdc, LPCSTR text, int16_t count);

// Lines and shapes.
DWORD MoveTo(HDC hdc, LONG x, LONG y);
BOOL LineTo(HDC hdc, LONG x, LONG y);
BOOL Rectangle(HDC hdc, LONG left, LONG top, LONG right, LONG bottom);
// The closed figure through the points, outlined with the pen and filled with the brush.
BOOL Polygon(HDC hdc, const POINTL* points, int16_t count);

// A metafile picture as the clipboard holds it (CF_METAFILEPICT): the mapping mode to
// play it in, its size in that mode's units, and the metafile.
#pragma pack(push, 1)
struct METAFILEPICT {
    int16_t mm;
    int16_t xExt;
    int16_t yExt;
    HMETAFILE hMF;
};
#pragma pack(pop)

// Metafiles.
HDC CreateMetaFile(LPCSTR fileName);
HMETAFILE CloseMetaFile(HDC hdc);
BOOL PlayMetaFile(HDC hdc, HMETAFILE metafile);
BOOL DeleteMetaFile(HMETAFILE metafile);

// ---- printer contexts and print jobs ----

// The printer settings that CreateDC takes as initialisation data and the print dialog
// keeps in PRINTDLG.hDevMode: the Windows 3.1 fields, 16-bit. Paper lengths are in
// tenths of a millimetre.
inline constexpr int16_t CCHDEVICENAME = 32;
inline constexpr WORD DM_SPECVERSION = 0x030A;
inline constexpr DWORD DM_ORIENTATION = 0x00000001;
inline constexpr DWORD DM_PAPERSIZE = 0x00000002;
inline constexpr DWORD DM_PAPERLENGTH = 0x00000004;
inline constexpr DWORD DM_PAPERWIDTH = 0x00000008;
inline constexpr int16_t DMORIENT_PORTRAIT = 1;
inline constexpr int16_t DMORIENT_LANDSCAPE = 2;
inline constexpr int16_t DMPAPER_LETTER = 1;
inline constexpr int16_t DMPAPER_LEGAL = 5;
inline constexpr int16_t DMPAPER_A3 = 8;
inline constexpr int16_t DMPAPER_A4 = 9;
inline constexpr int16_t DMPAPER_A5 = 11;
inline constexpr int16_t DMPAPER_USER = 256;

struct DEVMODE {
    char dmDeviceName[CCHDEVICENAME];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    int16_t dmOrientation;
    int16_t dmPaperSize;
    int16_t dmPaperLength;
    int16_t dmPaperWidth;
    int16_t dmScale;
    int16_t dmCopies;
    int16_t dmDefaultSource;
    int16_t dmPrintQuality;
    int16_t dmColor;
    int16_t dmDuplex;
    int16_t dmYResolution;
    int16_t dmTTOption;
};

// The job's name and the file it goes to (nullptr: the printer's own port). cbSize is the
// 16-bit platform's 10.
struct DOCINFO {
    int16_t cbSize;
    LPCSTR lpszDocName;
    LPCSTR lpszOutput;
};

// Results of the job calls below 0.
inline constexpr int16_t SP_ERROR = -1;
inline constexpr int16_t SP_APPABORT = -2;
inline constexpr int16_t SP_USERABORT = -3;
inline constexpr int16_t SP_OUTOFDISK = -4;
inline constexpr int16_t SP_OUTOFMEMORY = -5;

// The abort procedure (ABORTPROC in the documented API, a name this program gives its own
// procedure): called by the job while it works (at least once for every EndPage) with 0, or with
// SP_OUTOFDISK when the spool space runs short; FALSE cancels the job.
using ABORTPROCFN = BOOL (*)(HDC hdc, int16_t code);

int16_t SetAbortProc(HDC hdc, ABORTPROCFN proc);
// A job id above 0, or SP_ERROR. EndPage finishes the page (each page starts with
// StartPage); after a cancel or a failure it gives a negative result and the job is
// dropped. EndDoc sends the job; AbortDoc drops it. A printer context that fails reports
// the fault to the user itself, once per job.
int16_t StartDoc(HDC hdc, const DOCINFO* info);
int16_t StartPage(HDC hdc);
int16_t EndPage(HDC hdc);
int16_t EndDoc(HDC hdc);
int16_t AbortDoc(HDC hdc);
