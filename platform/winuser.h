// Windows, messages, dialogs, controls, menus, message boxes and cursors.
// Names and values are those of the documented Windows 3.1 API.
#pragma once

#include "platform/wintypes.h"

// ---- Procedures ----------------------------------------------------------
// The type names differ from the classic ones because the program's main window
// procedure itself is called WNDPROC.
using WNDPROCFN = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);

// MakeProcInstance/FreeProcInstance carry no behaviour here: the procedure is its
// own instance thunk.
template <class Proc> Proc MakeProcInstance(Proc proc, HINSTANCE) {
    // The instance is ignored and the procedure comes back unchanged with its own type, so the
    // result can be called or compared as the procedure itself.
    return proc;
}
// MakeProcInstance allocated nothing, so there is nothing to release and the pointer stays
// callable afterwards.
template <class Proc> void FreeProcInstance(Proc) {}

// ---- Messages ------------------------------------------------------------
inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_MOVE = 0x0003;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_ACTIVATE = 0x0006;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_ENABLE = 0x000A;
inline constexpr UINT WM_SETREDRAW = 0x000B;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_GETTEXT = 0x000D;
inline constexpr UINT WM_GETTEXTLENGTH = 0x000E;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_ERASEBKGND = 0x0014;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_CTLCOLOR = 0x0019;
inline constexpr UINT WM_CANCELMODE = 0x001F;
inline constexpr UINT WM_SETCURSOR = 0x0020;
inline constexpr UINT WM_SETFONT = 0x0030;
inline constexpr UINT WM_GETFONT = 0x0031;
inline constexpr UINT WM_GETDLGCODE = 0x0087;
// What a control answers to WM_GETDLGCODE (lParam: the MSG the dialog manager is about to
// handle, or 0): the keys it takes itself and what kind of control it is.
inline constexpr LRESULT DLGC_WANTARROWS = 0x0001;
inline constexpr LRESULT DLGC_WANTTAB = 0x0002;
inline constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
inline constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
inline constexpr LRESULT DLGC_HASSETSEL = 0x0008;
inline constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
inline constexpr LRESULT DLGC_WANTCHARS = 0x0080;
inline constexpr LRESULT DLGC_STATIC = 0x0100;
inline constexpr LRESULT DLGC_BUTTON = 0x2000;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_HSCROLL = 0x0114;
inline constexpr UINT WM_VSCROLL = 0x0115;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr UINT WM_MBUTTONDOWN = 0x0207;
inline constexpr UINT WM_MBUTTONUP = 0x0208;
// A turn of the wheel with Control held, for the window to zoom rather than scroll.
// wParam: the turn, a signed 16-bit multiple of 120, positive away from the user; lParam:
// the pointer in client coordinates, as the button messages give it.
inline constexpr UINT WM_MOUSEWHEEL = 0x020A;
inline constexpr UINT WM_USER = 0x0400;

// Virtual keys (wParam of WM_KEYDOWN/WM_KEYUP).
inline constexpr WPARAM VK_BACK = 0x08;
inline constexpr WPARAM VK_TAB = 0x09;
inline constexpr WPARAM VK_RETURN = 0x0D;
inline constexpr WPARAM VK_SHIFT = 0x10;
inline constexpr WPARAM VK_CONTROL = 0x11;
inline constexpr WPARAM VK_MENU = 0x12;
inline constexpr WPARAM VK_ESCAPE = 0x1B;
inline constexpr WPARAM VK_SPACE = 0x20;
inline constexpr WPARAM VK_PRIOR = 0x21;
inline constexpr WPARAM VK_NEXT = 0x22;
inline constexpr WPARAM VK_END = 0x23;
inline constexpr WPARAM VK_HOME = 0x24;
inline constexpr WPARAM VK_LEFT = 0x25;
inline constexpr WPARAM VK_UP = 0x26;
inline constexpr WPARAM VK_RIGHT = 0x27;
inline constexpr WPARAM VK_DOWN = 0x28;
inline constexpr WPARAM VK_DELETE = 0x2E;
inline constexpr WPARAM VK_F1 = 0x70;
inline constexpr WPARAM VK_F12 = 0x7B;
inline constexpr WPARAM VK_ADD = 0x6B;      // + on the number pad
inline constexpr WPARAM VK_SUBTRACT = 0x6D; // - on the number pad
inline constexpr WPARAM VK_OEM_PLUS = 0xBB; // the = + key
inline constexpr WPARAM VK_OEM_MINUS = 0xBD;
// Letters and digits are their upper-case characters, 'A' to 'Z' and '0' to '9'.

// Mouse key state in wParam of mouse messages.
inline constexpr WPARAM MK_LBUTTON = 0x0001;
inline constexpr WPARAM MK_RBUTTON = 0x0002;
inline constexpr WPARAM MK_SHIFT = 0x0004;
inline constexpr WPARAM MK_CONTROL = 0x0008;
inline constexpr WPARAM MK_MBUTTON = 0x0010;

// WM_CTLCOLOR kinds (high word of lParam).
inline constexpr WORD CTLCOLOR_MSGBOX = 0;
inline constexpr WORD CTLCOLOR_EDIT = 1;
inline constexpr WORD CTLCOLOR_LISTBOX = 2;
inline constexpr WORD CTLCOLOR_BTN = 3;
inline constexpr WORD CTLCOLOR_DLG = 4;
inline constexpr WORD CTLCOLOR_SCROLLBAR = 5;
inline constexpr WORD CTLCOLOR_STATIC = 6;

// ---- Window styles -------------------------------------------------------
inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_MINIMIZE = 0x20000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
inline constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
inline constexpr DWORD WS_MAXIMIZE = 0x01000000;
// WS_CAPTION is WS_BORDER and WS_DLGFRAME together. Compare style & WS_CAPTION with WS_CAPTION
// itself: a nonzero result alone may mean just a border.
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_DLGFRAME = 0x00400000;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_HSCROLL = 0x00100000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
// WS_GROUP and WS_TABSTOP share their bits with WS_MINIMIZEBOX and WS_MAXIMIZEBOX. On a control in
// a dialog 0x00010000 marks a tab stop, on a framed window a maximize box, so the kind of window
// decides the meaning.
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
// Adds up to 0x00CF0000. WS_OVERLAPPED is zero and contributes no bit, so it cannot be tested for
// with &.
inline constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// The cast turns 0x8000 into -32768, the lowest int16_t, so that it can travel in the coordinate
// and size arguments of CreateWindow.
inline constexpr int16_t CW_USEDEFAULT = static_cast<int16_t>(0x8000);

// Class styles.
inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;
inline constexpr UINT CS_DBLCLKS = 0x0008;
inline constexpr UINT CS_OWNDC = 0x0020;

// Dialog styles.
inline constexpr DWORD DS_ABSALIGN = 0x01;
// The low 16 bits of a style belong to the kind of window, and the sets below reuse them: 0x0002
// is DS_SYSMODAL for a dialog but ES_RIGHT, SS_RIGHT, BS_CHECKBOX, LBS_SORT or CBS_DROPDOWN for a
// control. Combine a set only with the WS_ bits and its own class.
inline constexpr DWORD DS_SYSMODAL = 0x02;
inline constexpr DWORD DS_LOCALEDIT = 0x20;
inline constexpr DWORD DS_SETFONT = 0x40;
inline constexpr DWORD DS_MODALFRAME = 0x80;
inline constexpr DWORD DS_NOIDLEMSG = 0x100;

// Control styles.
inline constexpr DWORD ES_LEFT = 0x0000;
inline constexpr DWORD ES_CENTER = 0x0001;
inline constexpr DWORD ES_RIGHT = 0x0002;
inline constexpr DWORD ES_MULTILINE = 0x0004;
inline constexpr DWORD ES_UPPERCASE = 0x0008;
inline constexpr DWORD ES_LOWERCASE = 0x0010;
inline constexpr DWORD ES_PASSWORD = 0x0020;
inline constexpr DWORD ES_AUTOVSCROLL = 0x0040;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;
inline constexpr DWORD ES_NOHIDESEL = 0x0100;
inline constexpr DWORD ES_READONLY = 0x0800;
inline constexpr DWORD ES_WANTRETURN = 0x1000;

// The static kinds up to SS_LEFTNOWORDWRAP are numbers, not bits: SS_ICON (3) equals SS_CENTER |
// SS_RIGHT. Strip the SS_NOPREFIX flag and compare the rest for equality.
inline constexpr DWORD SS_LEFT = 0x00;
inline constexpr DWORD SS_CENTER = 0x01;
inline constexpr DWORD SS_RIGHT = 0x02;
inline constexpr DWORD SS_ICON = 0x03;
inline constexpr DWORD SS_SIMPLE = 0x0B;
inline constexpr DWORD SS_LEFTNOWORDWRAP = 0x0C;
inline constexpr DWORD SS_NOPREFIX = 0x80;

// Button kinds are numbers too: BS_GROUPBOX (7) contains the bits of BS_RADIOBUTTON, BS_CHECKBOX
// and BS_DEFPUSHBUTTON, so a bit test would mistake one kind for another.
inline constexpr DWORD BS_PUSHBUTTON = 0x00;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x01;
inline constexpr DWORD BS_CHECKBOX = 0x02;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x03;
inline constexpr DWORD BS_RADIOBUTTON = 0x04;
inline constexpr DWORD BS_GROUPBOX = 0x07;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x09;

inline constexpr DWORD LBS_NOTIFY = 0x0001;
inline constexpr DWORD LBS_SORT = 0x0002;
inline constexpr DWORD LBS_NOREDRAW = 0x0004;
inline constexpr DWORD LBS_MULTIPLESEL = 0x0008;
inline constexpr DWORD LBS_HASSTRINGS = 0x0040;
inline constexpr DWORD LBS_USETABSTOPS = 0x0080;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
// Includes LBS_SORT, so a string added with LB_ADDSTRING goes to its sorted place rather than the
// end; use the index the message returns, not the count.
inline constexpr DWORD LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;

// The first three values form one two-bit number: CBS_DROPDOWNLIST is CBS_SIMPLE | CBS_DROPDOWN.
// Mask with 0x0003 and compare; the remaining CBS_ values are separate flags.
inline constexpr DWORD CBS_SIMPLE = 0x0001;
inline constexpr DWORD CBS_DROPDOWN = 0x0002;
inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
inline constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
inline constexpr DWORD CBS_SORT = 0x0100;
inline constexpr DWORD CBS_HASSTRINGS = 0x0200;

inline constexpr DWORD SBS_HORZ = 0x0000;
inline constexpr DWORD SBS_VERT = 0x0001;

// ---- Control messages and notifications (16-bit values) -----------------
inline constexpr UINT BM_GETCHECK = WM_USER + 0;
// Control messages are numbered from WM_USER separately for each control class. WM_USER + 1
// (0x0401) is BM_SETCHECK, EM_SETSEL, LB_ADDSTRING or CB_LIMITTEXT depending on the window that
// receives it, so a message sent to the wrong class is misread, not rejected.
inline constexpr UINT BM_SETCHECK = WM_USER + 1;
inline constexpr UINT BM_GETSTATE = WM_USER + 2;
inline constexpr UINT BM_SETSTATE = WM_USER + 3;
inline constexpr WPARAM BST_UNCHECKED = 0;
inline constexpr WPARAM BST_CHECKED = 1;

inline constexpr UINT EM_GETSEL = WM_USER + 0;
inline constexpr UINT EM_SETSEL = WM_USER + 1;
inline constexpr UINT EM_GETMODIFY = WM_USER + 8;
inline constexpr UINT EM_SETMODIFY = WM_USER + 9;
inline constexpr UINT EM_LIMITTEXT = WM_USER + 21;

inline constexpr UINT LB_ADDSTRING = WM_USER + 1;
inline constexpr UINT LB_INSERTSTRING = WM_USER + 2;
inline constexpr UINT LB_DELETESTRING = WM_USER + 3;
inline constexpr UINT LB_RESETCONTENT = WM_USER + 5;
inline constexpr UINT LB_SETSEL = WM_USER + 6;
inline constexpr UINT LB_SETCURSEL = WM_USER + 7;
inline constexpr UINT LB_GETSEL = WM_USER + 8;
inline constexpr UINT LB_GETCURSEL = WM_USER + 9;
inline constexpr UINT LB_GETTEXT = WM_USER + 10;
inline constexpr UINT LB_GETTEXTLEN = WM_USER + 11;
inline constexpr UINT LB_GETCOUNT = WM_USER + 12;
inline constexpr UINT LB_SELECTSTRING = WM_USER + 13;
inline constexpr UINT LB_GETTOPINDEX = WM_USER + 15;
inline constexpr UINT LB_FINDSTRING = WM_USER + 16;
// Indexes start at 0, so failures are negative. Test the LRESULT before narrowing it to an
// unsigned type: -1 kept in a WORD becomes 65535 and looks like an index.
inline constexpr LRESULT LB_ERR = -1;
inline constexpr LRESULT LB_ERRSPACE = -2;

inline constexpr UINT CB_LIMITTEXT = WM_USER + 1;
inline constexpr UINT CB_ADDSTRING = WM_USER + 3;
inline constexpr UINT CB_DELETESTRING = WM_USER + 4;
inline constexpr UINT CB_GETCOUNT = WM_USER + 6;
inline constexpr UINT CB_GETCURSEL = WM_USER + 7;
inline constexpr UINT CB_GETLBTEXT = WM_USER + 8;
inline constexpr UINT CB_GETLBTEXTLEN = WM_USER + 9;
inline constexpr UINT CB_INSERTSTRING = WM_USER + 10;
inline constexpr UINT CB_RESETCONTENT = WM_USER + 11;
inline constexpr UINT CB_FINDSTRING = WM_USER + 12;
inline constexpr UINT CB_SELECTSTRING = WM_USER + 13;
inline constexpr UINT CB_SETCURSEL = WM_USER + 14;
inline constexpr UINT CB_SHOWDROPDOWN = WM_USER + 15;
inline constexpr UINT CB_GETDROPPEDSTATE = WM_USER + 23;
inline constexpr LRESULT CB_ERR = -1;
inline constexpr LRESULT CB_ERRSPACE = -2;

// Notification codes arrive in the high word of lParam of WM_COMMAND, with the control's id in
// wParam. They overlap between classes: 5 is LBN_KILLFOCUS from a list box but CBN_EDITCHANGE from
// a combo box, so look at the id before the code.
inline constexpr WORD BN_CLICKED = 0;
inline constexpr WORD EN_SETFOCUS = 0x0100;
inline constexpr WORD EN_KILLFOCUS = 0x0200;
inline constexpr WORD EN_CHANGE = 0x0300;
inline constexpr WORD EN_UPDATE = 0x0400;
inline constexpr WORD EN_MAXTEXT = 0x0501;
inline constexpr WORD LBN_SELCHANGE = 1;
inline constexpr WORD LBN_DBLCLK = 2;
inline constexpr WORD LBN_SETFOCUS = 4;
inline constexpr WORD LBN_KILLFOCUS = 5;
inline constexpr WORD CBN_SELCHANGE = 1;
inline constexpr WORD CBN_DBLCLK = 2;
inline constexpr WORD CBN_SETFOCUS = 3;
inline constexpr WORD CBN_KILLFOCUS = 4;
inline constexpr WORD CBN_EDITCHANGE = 5;
inline constexpr WORD CBN_EDITUPDATE = 6;

// Scroll codes (wParam of WM_HSCROLL/WM_VSCROLL) and bars.
inline constexpr WPARAM SB_LINEUP = 0;
// The codes are shared by both directions: on a horizontal bar the line and page codes with UP
// mean left and those with DOWN mean right.
inline constexpr WPARAM SB_LINEDOWN = 1;
inline constexpr WPARAM SB_PAGEUP = 2;
inline constexpr WPARAM SB_PAGEDOWN = 3;
inline constexpr WPARAM SB_THUMBPOSITION = 4;
inline constexpr WPARAM SB_THUMBTRACK = 5;
inline constexpr WPARAM SB_TOP = 6;
inline constexpr WPARAM SB_BOTTOM = 7;
inline constexpr WPARAM SB_ENDSCROLL = 8;
inline constexpr int16_t SB_HORZ = 0;
inline constexpr int16_t SB_VERT = 1;
// SB_HORZ and SB_VERT name the bars in a window's own frame; with SB_CTL the window handle is
// itself a scroll bar control.
inline constexpr int16_t SB_CTL = 2;

// System commands.
inline constexpr WPARAM SC_CLOSE = 0xF060;

// PeekMessage.
inline constexpr UINT PM_NOREMOVE = 0x0000;
// Takes the message off the queue. A loop that peeks with PM_NOREMOVE and does not fetch the
// message would be given the same one again and never finish.
inline constexpr UINT PM_REMOVE = 0x0001;

// ---- ShowWindow, SetWindowPos -------------------------------------------
inline constexpr int16_t SW_HIDE = 0;
inline constexpr int16_t SW_SHOWNORMAL = 1;
inline constexpr int16_t SW_SHOWMINIMIZED = 2;
inline constexpr int16_t SW_SHOWMAXIMIZED = 3;
inline constexpr int16_t SW_SHOWNOACTIVATE = 4;
inline constexpr int16_t SW_SHOW = 5;
inline constexpr int16_t SW_MINIMIZE = 6;
inline constexpr int16_t SW_RESTORE = 9;

// Most of these flags switch a part of the call off, so flags of 0 move, resize and reorder the
// window. With SWP_NOMOVE | SWP_NOSIZE the coordinates and sizes passed are ignored.
inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOREDRAW = 0x0008;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;

// ---- Message boxes -------------------------------------------------------
inline constexpr UINT MB_OK = 0x0000;
// A message box type packs one choice from each group: buttons in the low four bits, icon in the
// next four, then default button and modality. Icons are numbers within their group:
// MB_ICONEXCLAMATION (0x30) equals MB_ICONHAND | MB_ICONQUESTION, so combine at most one.
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_RETRYCANCEL = 0x0005;
inline constexpr UINT MB_ICONHAND = 0x0010;
inline constexpr UINT MB_ICONSTOP = MB_ICONHAND;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONASTERISK = 0x0040;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr UINT MB_DEFBUTTON1 = 0x0000;
// Counts the buttons shown, not their ids: MB_YESNO | MB_DEFBUTTON2 (0x0104) makes No the default.
inline constexpr UINT MB_DEFBUTTON2 = 0x0100;
inline constexpr UINT MB_DEFBUTTON3 = 0x0200;
inline constexpr UINT MB_APPLMODAL = 0x0000;
inline constexpr UINT MB_SYSTEMMODAL = 0x1000;
inline constexpr UINT MB_TASKMODAL = 0x2000;

inline constexpr int16_t IDOK = 1;
// Serves both as a message box answer and as the id of a dialog's Cancel button; Escape in a
// dialog also arrives as WM_COMMAND with this id.
inline constexpr int16_t IDCANCEL = 2;
inline constexpr int16_t IDABORT = 3;
inline constexpr int16_t IDRETRY = 4;
inline constexpr int16_t IDIGNORE = 5;
inline constexpr int16_t IDYES = 6;
inline constexpr int16_t IDNO = 7;

// ---- Accelerators --------------------------------------------------------
// fVirt of an ACCEL: key is a virtual key, held with these modifiers.
inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

// ---- Menus ---------------------------------------------------------------
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_STRING = 0x0000;
// MF_ENABLED and MF_UNCHECKED are zero, so those states show as the absence of MF_GRAYED,
// MF_DISABLED or MF_CHECKED.
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_HELP = 0x4000;

// ---- Cursors, icons, system colours --------------------------------------
inline const LPCSTR IDC_ARROW = MAKEINTRESOURCE(32512);
// These are const rather than constexpr because MAKEINTRESOURCE uses reinterpret_cast, which a
// constant expression may not contain. The pointers hold numbers, so they must never be read as
// text.
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCE(32513);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCE(32514);
inline const LPCSTR IDC_CROSS = MAKEINTRESOURCE(32515);
inline const LPCSTR IDI_APPLICATION = MAKEINTRESOURCE(32512);

inline constexpr int16_t COLOR_SCROLLBAR = 0;
// These are indexes for GetSysColor, not COLORREF values, and they have a gap between 9 and 13.
inline constexpr int16_t COLOR_BACKGROUND = 1;
inline constexpr int16_t COLOR_ACTIVECAPTION = 2;
inline constexpr int16_t COLOR_INACTIVECAPTION = 3;
inline constexpr int16_t COLOR_MENU = 4;
inline constexpr int16_t COLOR_WINDOW = 5;
inline constexpr int16_t COLOR_WINDOWFRAME = 6;
inline constexpr int16_t COLOR_MENUTEXT = 7;
inline constexpr int16_t COLOR_WINDOWTEXT = 8;
inline constexpr int16_t COLOR_CAPTIONTEXT = 9;
inline constexpr int16_t COLOR_HIGHLIGHT = 13;
inline constexpr int16_t COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int16_t COLOR_BTNFACE = 15;
inline constexpr int16_t COLOR_BTNSHADOW = 16;
inline constexpr int16_t COLOR_GRAYTEXT = 17;
inline constexpr int16_t COLOR_BTNTEXT = 18;

// ---- Records -------------------------------------------------------------
struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

// lParam of WM_CREATE points to this record.
struct CREATESTRUCT {
    // The last argument of CreateWindow, passed through untouched; the window procedure must know
    // its real type.
    void* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    // Height comes before width and y before x, the reverse of the argument order of CreateWindow.
    // Fill and read these fields by name, since swapped int16_t values compile without complaint.
    int16_t cy;
    int16_t cx;
    int16_t y;
    int16_t x;
    // Signed, unlike the DWORD style constants: a WS_POPUP style reads as a negative number here.
    // Convert to DWORD before comparing or shifting.
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};

struct WNDCLASS {
    UINT style;
    WNDPROCFN lpfnWndProc;
    int16_t cbClsExtra;
    int16_t cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    // May hold a MAKEINTRESOURCE number instead of text, so check IS_INTRESOURCE before reading
    // characters through it.
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

// ---- Windows -------------------------------------------------------------
ATOM RegisterClass(const WNDCLASS* wc);
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int16_t x, int16_t y,
                  int16_t width, int16_t height, HWND parent, HMENU menu, HINSTANCE instance,
                  void* param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL ShowWindow(HWND hwnd, int16_t cmdShow);
void UpdateWindow(HWND hwnd);
void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
void GetClientRect(HWND hwnd, RECT* rect);
void GetWindowRect(HWND hwnd, RECT* rect);
void MoveWindow(HWND hwnd, int16_t x, int16_t y, int16_t width, int16_t height, BOOL repaint);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int16_t x, int16_t y, int16_t cx, int16_t cy,
                  UINT flags);
HWND GetParent(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
// GetWindowWord: the instance the window was made for (GWW_HINSTANCE), its id
// (GWW_ID); 0 for another index or no such window.
inline constexpr int16_t GWW_HINSTANCE = -6;
inline constexpr int16_t GWW_ID = -12;
WORD GetWindowWord(HWND hwnd, int16_t index);
BOOL IsWindowVisible(HWND hwnd);
HWND SetFocus(HWND hwnd);
HWND GetFocus();
void ClientToScreen(HWND hwnd, POINT* point);
void ScreenToClient(HWND hwnd, POINT* point);
void SetWindowText(HWND hwnd, LPCSTR text);
int16_t GetWindowText(HWND hwnd, LPSTR buffer, int16_t maxCount);
int16_t GetWindowTextLength(HWND hwnd);
DWORD GetSysColor(int16_t index);
// The width (SM_CXSCREEN) and height (SM_CYSCREEN) of the screen's area for windows in
// pixels; 0 for another index.
inline constexpr int16_t SM_CXSCREEN = 0;
inline constexpr int16_t SM_CYSCREEN = 1;
int16_t GetSystemMetrics(int16_t index);

// ---- Messages and the loop -----------------------------------------------
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int16_t exitCode);
BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// Returns once a message is queued, or once the user's input that the widgets handle
// themselves (typing in an edit control) has been handled: a loop's idle work follows it.
void WaitMessage();
BOOL TranslateMessage(const MSG* msg);
LONG DispatchMessage(const MSG* msg);
BOOL IsDialogMessage(HWND hDlg, MSG* msg);
// Negative while the key is down.
int16_t GetKeyState(int16_t virtualKey);

// ---- Scroll bars ---------------------------------------------------------
int16_t SetScrollPos(HWND hwnd, int16_t bar, int16_t pos, BOOL redraw);
int16_t GetScrollPos(HWND hwnd, int16_t bar);
void SetScrollRange(HWND hwnd, int16_t bar, int16_t minPos, int16_t maxPos, BOOL redraw);
void GetScrollRange(HWND hwnd, int16_t bar, int16_t* minPos, int16_t* maxPos);

// ---- Accelerators --------------------------------------------------------
// The table's keys also show in every menu beside the items of their commands (the first
// key of a command that has more).
HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name);
// A WM_KEYDOWN of msg that the table holds, with the Shift and Control keys that were down,
// becomes WM_COMMAND (wParam the command, lParam 0) sent to hwnd: TRUE. Not while hwnd is
// disabled or the command's item in its menu is grey. While an edit control has the focus,
// the keys it edits with never reach the queue (Delete, Ctrl+C, Ctrl+Z, Ctrl+Y,
// Ctrl+Shift+Z): they stay with the field.
BOOL TranslateAccelerator(HWND hwnd, HACCEL table, const MSG* msg);
BOOL DestroyAcceleratorTable(HACCEL table);

// ---- Menus ---------------------------------------------------------------
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
HMENU GetMenu(HWND hwnd);
BOOL SetMenu(HWND hwnd, HMENU menu);
BOOL CheckMenuItem(HMENU menu, UINT id, UINT flags);
BOOL EnableMenuItem(HMENU menu, UINT id, UINT flags);
// Gives a command item (not a popup) a new id, text and state (MF_CHECKED, MF_GRAYED,
// MF_DISABLED).
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT newId, LPCSTR newText);
BOOL DestroyMenu(HMENU menu);
HMENU GetSubMenu(HMENU menu, int16_t position);
int16_t GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int16_t position);
UINT GetMenuState(HMENU menu, UINT id, UINT flags);
int16_t GetMenuString(HMENU menu, UINT id, LPSTR buffer, int16_t maxCount, UINT flags);
void DrawMenuBar(HWND hwnd);
// Adds an item at the menu's end: a command (flags MF_STRING with MF_GRAYED ...), an
// MF_SEPARATOR, or an MF_POPUP whose id is the submenu's handle.
BOOL AppendMenu(HMENU menu, UINT flags, UINT id, LPCSTR text);
// Removes an item (by command or position); a popup's submenu is destroyed with it.
BOOL DeleteMenu(HMENU menu, UINT id, UINT flags);
// An empty menu, for AppendMenu.
HMENU CreatePopupMenu();

// ---- Message boxes, beeps, cursors, icons --------------------------------
int16_t MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
void MessageBeep(UINT type);
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
// Returns the previous cursor, which the caller keeps to put back later, as PrintPage does with
// its wait cursor.
HCURSOR SetCursor(HCURSOR cursor);
BOOL DestroyCursor(HCURSOR cursor);
void SetCursorPos(int16_t x, int16_t y);
void GetCursorPos(POINT* point);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);

// ---- Dialogs -------------------------------------------------------------
int16_t DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
// Does not return until the dialog procedure calls EndDialog, whose result it passes on. param
// reaches the procedure as lParam of WM_INITDIALOG.
int16_t DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                       LPARAM param);
// Returns at once with a modeless dialog. The caller's message loop must offer messages to
// IsDialogMessage for its keys to work, and DestroyWindow, not EndDialog, closes it.
HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                       LPARAM param);
void EndDialog(HWND hDlg, int16_t result);
HWND GetDlgItem(HWND hDlg, int16_t id);
int16_t GetDlgCtrlID(HWND hwnd);
int16_t GetDlgItemText(HWND hDlg, int16_t id, LPSTR buffer, int16_t maxCount);
void SetDlgItemText(HWND hDlg, int16_t id, LPCSTR text);
// An empty or unreadable field gives 0, the same as a typed 0; only translated tells them apart.
// For signed input cast the result to int16_t: -1 comes back as 65535.
UINT GetDlgItemInt(HWND hDlg, int16_t id, BOOL* translated, BOOL isSigned);
void SetDlgItemInt(HWND hDlg, int16_t id, UINT value, BOOL isSigned);
LRESULT SendDlgItemMessage(HWND hDlg, int16_t id, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
HWND GetNextDlgTabItem(HWND hDlg, HWND control, BOOL previous);
// Base units of the dialog font: average character width in the low word, height in the high.
LONG GetDialogBaseUnits();
void MapDialogRect(HWND hDlg, RECT* rect);
