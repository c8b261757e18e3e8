// The dialog templates of the dialog and control tests.
#include "platform/resource.h"
#include "platform/winuser.h"

namespace uitest {

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kFrame = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// Ids 1 and 2 are the values of IDOK and IDCANCEL; -1 is customary for a label nobody looks up by
// id. The scroll bar ends at 102 + 10 = 112, inside the dialog's 114, while combo box 105 reaches
// 46 + 80 = 126 because a combo box's height counts its dropped list.
const platform::DialogItemTemplate kTestItems[] = {
    {101, "EDIT", "Planet name", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 10, 6, 80, 12},
    {102, "LISTBOX", "", kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY, 10,
     20, 90, 60},
    {-1, "STATIC", "&Label:", kChild | SS_LEFT, 105, 6, 40, 8},
    {103, "STATIC", "(2017,1017)", kChild | SS_CENTER, 105, 20, 48, 10},
    {104, "COMBOBOX", "", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 105, 32, 60, 80},
    {105, "COMBOBOX", "", kChild | WS_TABSTOP | CBS_DROPDOWNLIST, 105, 46, 60, 80},
    {106, "EDIT", "0000", kChild | WS_TABSTOP, 105, 60, 30, 8},
    {1, "BUTTON", "&Find", kChild | WS_TABSTOP | BS_PUSHBUTTON, 10, 84, 40, 14},
    {2, "BUTTON", "&Cancel", kChild | WS_TABSTOP | BS_PUSHBUTTON, 60, 84, 40, 14},
    {107, "SCROLLBAR", "", kChild | SBS_HORZ, 0, 102, 160, 10},
    {108, "BUTTON", "Frame", kChild | BS_GROUPBOX, 102, 0, 60, 80},
};

// The default button has id 120 rather than 1 and comes after the plain button 150, so only
// BS_DEFPUSHBUTTON marks it. Edit 130 has ES_WANTRETURN and edit 101 does not.
const platform::DialogItemTemplate kDefaultItems[] = {
    {101, "EDIT", "", kChild | WS_BORDER | WS_TABSTOP, 4, 4, 40, 12},
    {150, "BUTTON", "Other", kChild | WS_TABSTOP | BS_PUSHBUTTON, 4, 20, 40, 14},
    {120, "BUTTON", "Default", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 50, 20, 40, 14},
    {130, "EDIT", "", kChild | WS_BORDER | WS_TABSTOP | ES_WANTRETURN, 50, 4, 40, 12},
    {140, "COMBOBOX", "", kChild | WS_TABSTOP | CBS_DROPDOWNLIST, 4, 36, 40, 40},
};

// Ids need to differ only within one dialog, so 101, 102, 104 and 105 can be used again here.
const platform::DialogItemTemplate kBarItems[] = {
    {101, "EDIT", "", kChild | WS_TABSTOP | ES_AUTOHSCROLL, 2, 9, 63, 9},
    {-1, "STATIC", "X:", kChild | SS_LEFT, 70, 9, 7, 8},
    {102, "EDIT", "0000", kChild | WS_TABSTOP, 78, 9, 20, 8},
    {104, "STATIC", "dChecksum 0", kChild | SS_LEFT, 130, 9, 70, 8},
    {105, "BUTTON", "&Place", kChild | WS_TABSTOP | BS_PUSHBUTTON, 202, 8, 41, 10},
};

} // namespace

// A const at namespace scope is local to its file unless declared extern, and ui_fixture.cpp links
// to this array. The item counts come from sizeof, so they follow the item arrays.
extern const platform::DialogTemplate kTestDialogs[] = {
    {"TestDlg", kFrame, 20, 20, 170, 114, "Test dialog", "", 0, kTestItems,
     sizeof kTestItems / sizeof kTestItems[0]},
    {"DefaultDlg", kFrame, 10, 10, 100, 40, "Default", "", 0, kDefaultItems,
     sizeof kDefaultItems / sizeof kDefaultItems[0]},
    {"BarDlg", WS_CHILD | WS_VISIBLE | WS_BORDER, -2, -1, 1300, 19, "", "", 0, kBarItems,
     sizeof kBarItems / sizeof kBarItems[0]},
    {"EmptyDlg", kFrame, 10, 10, 80, 40, "Empty", "", 0, nullptr, 0},
};
// Computed here because the declaration in ui_fixture.cpp has no bound for sizeof to use.
extern const size_t kTestDialogCount = sizeof kTestDialogs / sizeof kTestDialogs[0];

} // namespace uitest
