// The compiled resource table holds the menu, the dialog templates, the cursor and
// the icon as the program's dialogs and commands expect them.
#include "resources/ids.h"
#include "resources/resources.h"

#include "platform/winuser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::DialogItemTemplate;
using platform::DialogTemplate;
using platform::MenuItemTemplate;

// Compares names without regard to case, because the resource compiler stores them in upper case
// while the tests use the spelling of the code. Neither pointer may be null.
bool SameName(const char* a, const char* b) {
    std::string x(a), y(b);
    // The sizes are compared first because std::equal is given no end for the second text. The
    // casts keep toupper defined for bytes above 127.
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](char c, char d) {
               return std::toupper(static_cast<unsigned char>(c)) ==
                      std::toupper(static_cast<unsigned char>(d));
           });
}

// Returns a pointer into the program's own table, not a copy, or nullptr if no name matches.
// Callers that use the result check it with ASSERT_NE first.
const DialogTemplate* FindDialog(const char* name) {
    const auto& table = ZenoramaResources();
    for (size_t i = 0; i < table.dialogCount; ++i) {
        if (SameName(table.dialogs[i].name, name)) {
            return &table.dialogs[i];
        }
    }
    return nullptr;
}

// The Tab key goes through a dialog's controls in template order, so the ids of the tab stops,
// taken in that order, are the tab order.
std::vector<int16_t> TabOrder(const DialogTemplate& dialog) {
    std::vector<int16_t> ids;
    for (size_t i = 0; i < dialog.itemCount; ++i) {
        if (dialog.items[i].style & WS_TABSTOP) {
            ids.push_back(dialog.items[i].id);
        }
    }
    return ids;
}

// The kinds of control that the templates name, each with the class and styles it implies.
enum class Kind {
    Edit,        // bordered, left-aligned, tab stop
    BarEdit,     // no border, tab stop
    Push,        // plain push button, tab stop
    DefPush,     // default push button, tab stop
    LeftText,    // static, left-aligned
    CentredText, // static, centred
    Group,       // group box
    SortedList,  // sorted, notifying list box with vertical scroll bar and border
    EditCombo,   // editable drop-down combo box with a vertical scroll bar, unsorted
    ListCombo,   // drop-down list, unsorted
    VScroll,     // vertical scroll bar, tab stop
    HScroll,     // horizontal scroll bar, no tab stop
};

// What a control must look like: id -1 for a text that no code addresses, the kind in place of a
// raw style, and the place in dialog units.
struct Row {
    int16_t id;
    Kind kind;
    const char* text;
    int16_t x, y, cx, cy;
};

// Checks the class and those style bits that a kind stands for. Bits outside the masks are left
// open, so a template may carry further styles, such as ES_AUTOHSCROLL on an edit field.
void CheckKind(const DialogItemTemplate& item, Kind kind) {
    const std::string cls = item.className;
    const DWORD style = item.style;
    EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
    switch (kind) {
    case Kind::Edit:
    case Kind::BarEdit:
        EXPECT_EQ(cls, "EDIT");
        // ES_LEFT is 0 and can't be tested as a bit; left-aligned means that neither of the other
        // two alignments is set.
        EXPECT_EQ(style & (ES_CENTER | ES_RIGHT | ES_MULTILINE), 0u);
        EXPECT_TRUE(style & WS_TABSTOP);
        // The border is the one difference between the two kinds, so it must be there for Edit and
        // missing for BarEdit.
        EXPECT_EQ((style & WS_BORDER) != 0, kind == Kind::Edit);
        break;
    case Kind::Push:
    case Kind::DefPush:
        EXPECT_EQ(cls, "BUTTON");
        // The low four bits of a button's style are a number for its type, not separate flags.
        // BS_PUSHBUTTON is 0 and BS_DEFPUSHBUTTON is 1, so the whole field has to be compared.
        EXPECT_EQ(style & 0xF, kind == Kind::Push ? BS_PUSHBUTTON : BS_DEFPUSHBUTTON);
        EXPECT_TRUE(style & WS_TABSTOP);
        break;
    case Kind::LeftText:
    case Kind::CentredText:
        EXPECT_EQ(cls, "STATIC");
        // The alignment of a static is also a number in the low bits: SS_LEFT is 0 and SS_CENTER
        // is 1.
        EXPECT_EQ(style & 0xF, kind == Kind::LeftText ? SS_LEFT : SS_CENTER);
        EXPECT_FALSE(style & WS_TABSTOP);
        break;
    case Kind::Group:
        EXPECT_EQ(cls, "BUTTON");
        // A tab stop on a group box isn't looked at here, but DialogTemplateTest would find it as
        // an extra id in the tab order.
        EXPECT_EQ(style & 0xF, BS_GROUPBOX);
        break;
    case Kind::SortedList:
        EXPECT_EQ(cls, "LISTBOX");
        // The mask and the expected value are the same four flags, so one missing flag is enough
        // to fail.
        EXPECT_EQ(style & (LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER),
                  LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER);
        EXPECT_TRUE(style & WS_TABSTOP);
        break;
    case Kind::EditCombo:
    case Kind::ListCombo:
        EXPECT_EQ(cls, "COMBOBOX");
        // The type is a number from 1 to 3: CBS_SIMPLE is 1, CBS_DROPDOWN 2 and CBS_DROPDOWNLIST
        // 3. A plain test for the CBS_DROPDOWN bit would also accept CBS_DROPDOWNLIST.
        EXPECT_EQ(style & 3, kind == Kind::EditCombo ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
        EXPECT_EQ((style & WS_VSCROLL) != 0, kind == Kind::EditCombo);
        EXPECT_FALSE(style & CBS_SORT);
        EXPECT_TRUE(style & WS_TABSTOP);
        break;
    case Kind::VScroll:
    case Kind::HScroll:
        EXPECT_EQ(cls, "SCROLLBAR");
        // SBS_HORZ is 0, so a horizontal bar is known by the missing SBS_VERT bit.
        EXPECT_EQ(style & SBS_VERT, kind == Kind::VScroll ? SBS_VERT : SBS_HORZ);
        // Whether a bar is a tab stop follows from its direction here, and IsTabStop makes the
        // same split. The two have to be changed together.
        EXPECT_EQ((style & WS_TABSTOP) != 0, kind == Kind::VScroll);
        break;
    }
}

// The first rows.size() controls of the dialog are exactly these, in this order.
void CheckControls(const DialogTemplate& dialog, const std::vector<Row>& rows) {
    // Rows may be fewer than controls but not more. This ASSERT leaves CheckControls alone, not
    // the calling test, and it keeps the loop from reading past the items.
    ASSERT_GE(dialog.itemCount, rows.size()) << dialog.name;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DialogItemTemplate& item = dialog.items[i];
        const Row& row = rows[i];
        // Many rows share the id -1, so the trace gives dialog, position and text to find the
        // control by.
        SCOPED_TRACE(std::string(dialog.name) + " control " + std::to_string(i) + " \"" + row.text +
                     "\"");
        EXPECT_EQ(item.id, row.id);
        EXPECT_STREQ(item.text, row.text);
        EXPECT_EQ(item.x, row.x);
        EXPECT_EQ(item.y, row.y);
        EXPECT_EQ(item.cx, row.cx);
        EXPECT_EQ(item.cy, row.cy);
        CheckKind(item, row.kind);
    }
}

// The styles that the modal and the hidden dialogs have in common; WS_VISIBLE is left out because
// it is what may differ between them.
constexpr DWORD kModalFrame = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

TEST(ResourceTable, HoldsTheDialogsByName) {
    // StatusDlgBox and ShipTableBox are checked here by name, while the other twelve also have a
    // full entry in DialogCases.
    const char* names[] = {"AboutBox",       "ZoomDlgBox",    "FindDlgBox",     "InfoDlgBox",
                           "SpiralDlgBox",   "EllipseDlgBox", "RectDlgBox",     "BarDlgBox",
                           "GalaxyRangeBox", "AbortDlg",      "ViewShipDlgBox", "RaceDlgBox",
                           "StatusDlgBox",   "ShipTableBox"};
    // The equal count, together with the search for each name, means that a dialog added to the
    // script must be added to this list as well.
    EXPECT_EQ(ZenoramaResources().dialogCount, std::size(names));
    for (const char* name : names) {
        EXPECT_NE(FindDialog(name), nullptr) << name;
    }
    // A name in lower case finds the same dialog, so code may spell it in either case.
    EXPECT_NE(FindDialog("zoomdlgbox"), nullptr);
}

// Code reaches a control by its id, so two controls with one id in a dialog would leave one of
// them out of reach. The set starts empty for each dialog, because different dialogs do share ids
// such as IDOK.
TEST(ResourceTable, NoDialogUsesAControlIdTwice) {
    const auto& table = ZenoramaResources();
    for (size_t d = 0; d < table.dialogCount; ++d) {
        std::set<int16_t> ids;
        for (size_t i = 0; i < table.dialogs[d].itemCount; ++i) {
            const int16_t id = table.dialogs[d].items[i].id;
            // The left side of || is tested first, so -1 is never put into the set and may repeat.
            // For another id, insert reports false in second when the id was there already.
            EXPECT_TRUE(id == -1 || ids.insert(id).second) << table.dialogs[d].name << " " << id;
        }
    }
}

// ---- the dialogs, one row each ----

enum class Frame {
    Modal,  // popup with a modal frame, caption and system menu
    Hidden, // the same, created hidden
    Child,  // a visible bordered child without a caption (the info bar)
};

// One dialog template: its frame, place and caption, and its controls in template order,
// each by the id name the code uses (resources/ids.h) and the kind of control the code
// expects there. The tab order is that of the rows whose kind is a tab stop.
struct DialogCase {
    const char* name;
    Frame frame;
    const char* caption;
    int16_t x, y, cx, cy;
    size_t itemCount;      // the controls in all; the rows give the first ones
    std::vector<Row> rows; // in template order
};

// The race names grid: a label and the three name fields of each of the 11 races.
std::vector<Row> RaceRows() {
    // Three column headings, then four controls for each of 11 races, then two buttons: 3 + 44 + 2
    // = 49 rows, which is the item count that the RaceDlgBox case gives.
    std::vector<Row> rows = {
        {-1, Kind::LeftText, "Long name", 20, 5, 55, 8},
        {-1, Kind::LeftText, "Plural name", 140, 5, 60, 8},
        {-1, Kind::LeftText, "Adjective name", 220, 5, 52, 8},
    };
    // Races 10 and 11 are labelled with one character, A and B, like the other nine.
    const char* labels[] = {"1:", "2:", "3:", "4:", "5:", "6:", "7:", "8:", "9:", "A:", "B:"};
    // The order of the four push_back calls matters, since rows are compared with the template by
    // position: label, long name, plural, adjective, then the next race.
    for (int16_t r = 1; r <= 11; ++r) {
        // Lines are 12 units apart: race 1 has its fields at y = 17 and its label at 19, race 11
        // has them at 137 and 139. The last field ends at 149, above the buttons at 156.
        const auto y = static_cast<int16_t>(5 + 12 * r);
        rows.push_back(
            {-1, Kind::LeftText, labels[r - 1], 10, static_cast<int16_t>(7 + 12 * r), 10, 8});
        // The ids of a column run on from its first one, so race 1 has IDC_RACE_LONG + 0 and race
        // 11 has IDC_RACE_LONG + 10. Each of the three columns needs 11 ids in a row that nothing
        // else in the dialog uses.
        rows.push_back(
            {static_cast<int16_t>(IDC_RACE_LONG + r - 1), Kind::Edit, "", 20, y, 120, 12});
        rows.push_back(
            {static_cast<int16_t>(IDC_RACE_PLURAL + r - 1), Kind::Edit, "", 140, y, 80, 12});
        rows.push_back(
            {static_cast<int16_t>(IDC_RACE_ADJECTIVE + r - 1), Kind::Edit, "", 220, y, 50, 12});
    }
    rows.push_back({IDOK, Kind::DefPush, "OK", 20, 156, 40, 14});
    rows.push_back({IDCANCEL, Kind::Push, "Cancel", 70, 156, 40, 14});
    return rows;
}

// The expected layout of twelve dialogs, from which DialogTemplateTest makes one test each. A
// change of a template in the script needs the same change here, in the same position, because
// controls are compared by index.
const std::vector<DialogCase>& DialogCases() {
    // Built on the first call and kept, so the returned reference stays good for the whole run. In
    // ViewShipDlgBox the rows give 26 of the 48 controls; the other 22 are the labels that
    // EveryShipFieldHasItsLabelToItsLeft looks up. In the other cases the rows cover the whole
    // dialog.
    static const std::vector<DialogCase> cases = {
        {"ZoomDlgBox",
         Frame::Modal,
         "Zoom",
         20,
         20,
         104,
         139,
         13,
         {
             {IDC_ZOOM_LEVEL, Kind::VScroll, "", 10, 15, 9, 66},
             {-1, Kind::LeftText, "1.4 x 1.4 Inch", 23, 16, 50, 8},
             {-1, Kind::LeftText, "50 x 50 Inch", 23, 72, 45, 8},
             {-1, Kind::LeftText, "25 x 25 Inch", 23, 44, 45, 8},
             {-1, Kind::LeftText, "12 x 12 Inch", 23, 30, 45, 8},
             {-1, Kind::LeftText, "32 x 32 Inch", 23, 58, 40, 8},
             {-1, Kind::LeftText, "Page size:", 10, 103, 38, 8},
             {IDC_ZOOM_PRINTER_GROUP, Kind::Group, "Printer output", 5, 88, 95, 35},
             {IDC_ZOOM_MAP_GROUP, Kind::Group, "Galaxy map 2.0 x 2.0 Inch", 5, 2, 95, 82},
             {-1, Kind::LeftText, "Pages:", 10, 113, 35, 8},
             {IDC_ZOOM_PAGE_SIZE, Kind::LeftText, "21 x 22 Inch", 50, 103, 35, 8},
             {IDC_ZOOM_PAGES, Kind::LeftText, "2 x 6", 50, 113, 35, 8},
             {IDOK, Kind::DefPush, "OK", 5, 126, 96, 10},
         }},
        {"FindDlgBox",
         Frame::Modal,
         "Find planet",
         20,
         20,
         154,
         129,
         7,
         {
             {IDC_FIND_LIST, Kind::SortedList, "", 10, 20, 90, 103},
             {IDOK, Kind::Push, "&Find", 107, 77, 42, 14},
             {IDCANCEL, Kind::Push, "&Cancel", 108, 97, 40, 14},
             {IDC_FIND_COORDS, Kind::CentredText, "(2017,1017)", 104, 25, 48, 10},
             {-1, Kind::CentredText, "Nr.", 105, 9, 15, 8},
             {IDC_FIND_NUMBER, Kind::Edit, "103", 125, 8, 25, 11},
             {IDC_FIND_NAME, Kind::Edit, "Planet name", 10, 6, 80, 13},
         }},
        {"InfoDlgBox",
         Frame::Child,
         "",
         -2,
         -1,
         1300,
         19,
         10,
         {
             {IDC_BAR_NAME, Kind::BarEdit, "", 2, 9, 63, 9},
             {-1, Kind::LeftText, "X:", 70, 9, 7, 8},
             {IDC_BAR_X, Kind::BarEdit, "0000", 78, 9, 20, 8},
             {-1, Kind::LeftText, "Y:", 100, 9, 7, 8},
             {IDC_BAR_Y, Kind::BarEdit, "0000", 108, 9, 19, 8},
             {IDC_BAR_CHECKSUM, Kind::LeftText, "dChecksum 0", 130, 9, 70, 8},
             {IDC_BAR_PLACE, Kind::Push, "&Place", 202, 8, 41, 10},
             {IDC_BAR_REMOVE, Kind::Push, "&Remove", 243, 8, 41, 10},
             {IDC_BAR_GALAXYNAME, Kind::BarEdit, "", 3, 0, 187, 8},
             {IDC_BAR_PLACED, Kind::LeftText, "", 203, 0, 79, 8},
         }},
        {"SpiralDlgBox",
         Frame::Modal,
         "Generate spiral galaxy",
         43,
         50,
         133,
         137,
         27,
         {
             {IDC_GEN_START_ANGLE, Kind::Edit, "180", 56, 10, 34, 11},
             {IDC_GEN_ROTATION, Kind::Edit, "30", 56, 21, 34, 11},
             {IDC_GEN_COUNT, Kind::Edit, "6", 56, 32, 34, 11},
             {IDC_GEN_START_RADIUS, Kind::Edit, "1700", 56, 43, 34, 11},
             {IDC_GEN_END_RADIUS, Kind::Edit, "150", 56, 54, 34, 11},
             {IDC_GEN_X_CENTRE, Kind::Edit, "3000", 56, 65, 34, 11},
             {IDC_GEN_Y_CENTRE, Kind::Edit, "3000", 56, 76, 34, 11},
             {IDC_GEN_AXIS_DX, Kind::Edit, "4", 56, 87, 13, 11},
             {IDC_GEN_AXIS_DY, Kind::Edit, "7", 77, 87, 13, 11},
             {IDC_GEN_RANDOM, Kind::Edit, "150", 56, 98, 34, 11},
             {IDOK, Kind::Push, "Generate galaxy", 11, 115, 65, 14},
             {IDCANCEL, Kind::Push, "Cancel", 83, 115, 38, 14},
             {-1, Kind::LeftText, "Start angle", 4, 11, 39, 8},
             {-1, Kind::LeftText, "Rotations", 4, 34, 41, 8},
             {-1, Kind::LeftText, "[0..379]", 96, 11, 33, 8},
             {-1, Kind::LeftText, "[1..100]", 96, 34, 30, 8},
             {-1, Kind::LeftText, "Start-x radius", 4, 44, 50, 8},
             {-1, Kind::LeftText, "End-x radius", 4, 55, 48, 8},
             {-1, Kind::LeftText, "Random factor", 4, 99, 48, 8},
             {-1, Kind::LeftText, "[1..1000]", 96, 100, 36, 7},
             {-1, Kind::LeftText, "X-center", 4, 66, 48, 8},
             {-1, Kind::LeftText, "Y-center", 4, 77, 48, 8},
             {-1, Kind::LeftText, "dy/dx", 4, 88, 48, 8},
             {-1, Kind::LeftText, "[1..100]", 96, 89, 36, 7},
             {-1, Kind::LeftText, "/", 71, 89, 5, 8},
             {-1, Kind::LeftText, "Rotation angle", 4, 23, 48, 8},
             {-1, Kind::LeftText, "[0..379]", 96, 23, 30, 8},
         }},
        {"EllipseDlgBox",
         Frame::Modal,
         "Generate elliptical galaxy",
         39,
         70,
         142,
         118,
         24,
         {
             {IDC_GEN_ROTATION, Kind::Edit, "30", 58, 6, 34, 11},
             {IDC_GEN_COUNT, Kind::Edit, "6", 58, 17, 34, 11},
             {IDC_GEN_START_RADIUS, Kind::Edit, "1500", 58, 28, 34, 11},
             {IDC_GEN_END_RADIUS, Kind::Edit, "50", 58, 39, 34, 11},
             {IDC_GEN_X_CENTRE, Kind::Edit, "3000", 58, 50, 34, 11},
             {IDC_GEN_Y_CENTRE, Kind::Edit, "3000", 58, 61, 34, 11},
             {IDC_GEN_AXIS_DX, Kind::Edit, "4", 58, 72, 13, 11},
             {IDC_GEN_AXIS_DY, Kind::Edit, "7", 79, 72, 13, 11},
             {IDC_GEN_RANDOM, Kind::Edit, "150", 58, 83, 34, 11},
             {IDOK, Kind::Push, "Generate galaxy", 13, 100, 65, 14},
             {IDCANCEL, Kind::Push, "Cancel", 85, 100, 38, 14},
             {-1, Kind::LeftText, "Ellipses", 6, 19, 41, 8},
             {-1, Kind::LeftText, "[1..100]", 98, 19, 30, 8},
             {-1, Kind::LeftText, "Start-x radius", 6, 29, 50, 8},
             {-1, Kind::LeftText, "End-x radius", 6, 40, 48, 8},
             {-1, Kind::LeftText, "Random factor", 6, 84, 48, 8},
             {-1, Kind::LeftText, "[1..1000]", 98, 85, 36, 7},
             {-1, Kind::LeftText, "X-center", 6, 51, 48, 8},
             {-1, Kind::LeftText, "Y-center", 6, 62, 48, 8},
             {-1, Kind::LeftText, "dy/dx", 6, 73, 48, 8},
             {-1, Kind::LeftText, "[1..100]", 98, 74, 36, 7},
             {-1, Kind::LeftText, "/", 73, 74, 5, 8},
             {-1, Kind::LeftText, "Rotation angle", 6, 8, 48, 8},
             {-1, Kind::LeftText, "[0..379]", 98, 8, 30, 8},
         }},
        {"RectDlgBox",
         Frame::Modal,
         "Generate rectangular galaxy",
         18,
         18,
         124,
         80,
         10,
         {
             {IDC_GEN_X_CENTRE, Kind::Edit, "2000", 59, 6, 34, 11},
             {IDC_GEN_Y_CENTRE, Kind::Edit, "2000", 59, 17, 34, 11},
             {IDC_RECT_HEIGHT, Kind::Edit, "2000", 59, 33, 34, 11},
             {IDC_RECT_WIDTH, Kind::Edit, "2000", 59, 44, 34, 11},
             {IDOK, Kind::Push, "Generate galaxy", 8, 61, 65, 14},
             {IDCANCEL, Kind::Push, "Cancel", 80, 61, 38, 14},
             {-1, Kind::LeftText, "Height", 7, 34, 50, 8},
             {-1, Kind::LeftText, "Width", 7, 45, 48, 8},
             {-1, Kind::LeftText, "X-center", 7, 7, 48, 8},
             {-1, Kind::LeftText, "Y-center", 7, 18, 48, 8},
         }},
        {"BarDlgBox",
         Frame::Modal,
         "Generate bar-spiral galaxy",
         43,
         50,
         133,
         100,
         16,
         {
             {IDC_GEN_ROTATION, Kind::Edit, "30", 56, 8, 34, 11},
             {IDC_GEN_START_RADIUS, Kind::Edit, "1500", 56, 19, 34, 11},
             {IDC_GEN_X_CENTRE, Kind::Edit, "3000", 56, 30, 34, 11},
             {IDC_GEN_Y_CENTRE, Kind::Edit, "3000", 56, 41, 34, 11},
             {IDC_GEN_AXIS_DX, Kind::Edit, "4", 56, 52, 13, 11},
             {IDC_GEN_AXIS_DY, Kind::Edit, "7", 77, 52, 13, 11},
             {IDC_GEN_RANDOM, Kind::Edit, "150", 56, 63, 34, 11},
             {IDOK, Kind::Push, "Not implemented!", 11, 80, 65, 14},
             {IDCANCEL, Kind::Push, "Cancel", 83, 80, 38, 14},
             {-1, Kind::LeftText, "Rotation angle", 4, 9, 48, 8},
             {-1, Kind::LeftText, "Start-x radius", 4, 20, 50, 8},
             {-1, Kind::LeftText, "X-center", 4, 31, 48, 8},
             {-1, Kind::LeftText, "Y-center", 4, 42, 48, 8},
             {-1, Kind::LeftText, "dy/dx", 4, 53, 48, 8},
             {-1, Kind::LeftText, "/", 71, 54, 5, 8},
             {-1, Kind::LeftText, "Random factor", 4, 64, 48, 8},
         }},
        {"GalaxyRangeBox",
         Frame::Modal,
         "Galaxy size",
         18,
         18,
         126,
         65,
         10,
         {
             {IDC_RANGE_X_FROM, Kind::Edit, "", 49, 6, 23, 11},
             {IDC_RANGE_X_TO, Kind::Edit, "", 90, 6, 23, 11},
             {IDC_RANGE_Y_FROM, Kind::Edit, "", 49, 23, 23, 11},
             {IDC_RANGE_Y_TO, Kind::Edit, "", 90, 23, 23, 11},
             {IDOK, Kind::Push, "OK", 20, 46, 36, 14},
             {IDCANCEL, Kind::Push, "Cancel", 70, 46, 38, 14},
             {-1, Kind::LeftText, "X-range:", 13, 7, 31, 8},
             {-1, Kind::CentredText, "-", 77, 7, 8, 8},
             {-1, Kind::LeftText, "Y-range:", 13, 24, 31, 8},
             {-1, Kind::CentredText, "-", 77, 24, 8, 8},
         }},
        {"AbortDlg",
         Frame::Hidden,
         "Printing Quorvex 3.0 galaxy map",
         20,
         20,
         158,
         64,
         2,
         {
             {IDCANCEL, Kind::Push, "Cancel", 63, 44, 32, 14},
             {IDC_ABORT_TEXT, Kind::CentredText, "Printing Page 1 of 1.", 3, 19, 152, 8},
         }},
        {"AboutBox",
         Frame::Modal,
         "About",
         22,
         17,
         144,
         131,
         3,
         {
             {-1, Kind::CentredText, "Quorvex 3.0 galaxy map v1.2", 4, 14, 136, 8},
             {-1, Kind::CentredText,
              "Thanks to everyone who contributed to this program by sending their "
              "experiences, tips and program lines.",
              12, 42, 120, 40},
             {IDOK, Kind::DefPush, "OK", 52, 106, 40, 14},
         }},
        {"RaceDlgBox", Frame::Modal, "Edit race names", 8, 17, 275, 174, 3 + 11 * 4 + 2,
         RaceRows()},
        {"ViewShipDlgBox",
         Frame::Modal,
         "Star Ships",
         12,
         15,
         229,
         182,
         48,
         {
             {IDC_SHIP_NAME, Kind::EditCombo, "", 55, 6, 115, 156},
             {IDC_SHIP_OWNER, Kind::ListCombo, "", 55, 18, 115, 106},
             {IDC_SHIP_X, Kind::Edit, "", 55, 30, 35, 12},
             {IDC_SHIP_Y, Kind::Edit, "", 100, 30, 35, 12},
             {IDC_SHIP_ID, Kind::Edit, "", 55, 42, 35, 12},
             {IDC_SHIP_CODE, Kind::Edit, "", 55, 54, 35, 12},
             {IDC_SHIP_FUEL, Kind::Edit, "", 55, 66, 35, 12},
             {IDC_SHIP_CREW, Kind::Edit, "", 55, 78, 35, 12},
             {IDC_SHIP_COLONISTS, Kind::Edit, "", 55, 90, 35, 12},
             {IDC_SHIP_SUPPLIES, Kind::Edit, "", 55, 102, 35, 12},
             {IDC_SHIP_TRI, Kind::Edit, "", 55, 114, 35, 12},
             {IDC_SHIP_DUR, Kind::Edit, "", 55, 126, 35, 12},
             {IDC_SHIP_MOL, Kind::Edit, "", 55, 138, 35, 12},
             {IDC_SHIP_MONEY, Kind::Edit, "", 55, 150, 35, 12},
             {IDC_SHIP_TYPE, Kind::Edit, "", 155, 54, 55, 12},
             {IDC_SHIP_DRIVE, Kind::ListCombo, "", 155, 66, 72, 89},
             {IDC_SHIP_BEAM, Kind::ListCombo, "", 155, 78, 72, 112},
             {IDC_SHIP_BEAMS, Kind::Edit, "", 155, 90, 56, 12},
             {IDC_SHIP_BAYS, Kind::Edit, "", 155, 102, 56, 12},
             {IDC_SHIP_TORP, Kind::ListCombo, "", 155, 114, 72, 104},
             {IDC_SHIP_LAUNCHERS, Kind::Edit, "", 155, 126, 56, 12},
             {IDC_SHIP_TORPS, Kind::Edit, "", 155, 138, 56, 12},
             {IDC_SHIP_ADD, Kind::Push, "Add ship", 175, 7, 50, 14},
             {IDC_SHIP_REMOVE, Kind::Push, "Remove ship", 175, 21, 50, 14},
             {IDOK, Kind::DefPush, "Done", 175, 35, 50, 14},
             {IDC_SHIP_SCROLL, Kind::HScroll, "", 0, 168, 226, 14},
         }},
    };
    return cases;
}

// Names the kinds that are not tab stops, so a new Kind counts as one until it is added here. The
// answer has to agree with what CheckKind demands of WS_TABSTOP.
bool IsTabStop(Kind kind) {
    return kind != Kind::LeftText && kind != Kind::CentredText && kind != Kind::Group &&
           kind != Kind::HScroll;
}

// The fixture holds no state; it is there to pass one DialogCase to each test.
class DialogTemplateTest : public testing::TestWithParam<DialogCase> {};

TEST_P(DialogTemplateTest, FrameControlsAndTabOrder) {
    const DialogCase& c = GetParam();
    const DialogTemplate* d = FindDialog(c.name);
    // Everything below reads through this pointer, so a missing dialog ends the test here.
    ASSERT_NE(d, nullptr) << c.name;
    if (c.frame == Frame::Child) {
        EXPECT_EQ(d->style & (WS_CHILD | WS_VISIBLE | WS_BORDER),
                  WS_CHILD | WS_VISIBLE | WS_BORDER);
        // WS_CAPTION is made of WS_BORDER and WS_DLGFRAME. The bar does have a border, so the
        // missing WS_DLGFRAME is what shows that it has no caption.
        EXPECT_EQ(d->style & (WS_POPUP | WS_DLGFRAME | WS_SYSMENU | DS_MODALFRAME), 0u);
    } else {
        // Modal and Hidden both come through here, and the mask is compared as a whole so that
        // each of its styles must be set.
        EXPECT_EQ(d->style & kModalFrame, kModalFrame);
        EXPECT_FALSE(d->style & WS_CHILD);
    }
    if (c.frame == Frame::Hidden) {
        // For a Modal dialog nothing is said about WS_VISIBLE; for the hidden one it must be
        // missing, so that the dialog doesn't appear until code shows it.
        EXPECT_FALSE(d->style & WS_VISIBLE);
    }
    EXPECT_STREQ(d->caption, c.caption);
    EXPECT_EQ(d->x, c.x);
    EXPECT_EQ(d->y, c.y);
    EXPECT_EQ(d->cx, c.cx);
    EXPECT_EQ(d->cy, c.cy);

    // The exact count is checked here because CheckControls accepts further controls behind the
    // rows.
    ASSERT_EQ(d->itemCount, c.itemCount);
    CheckControls(*d, c.rows);
    // The order is worked out from the kinds instead of being listed a second time. For InfoDlgBox
    // it is name, x, y, Place, Remove and galaxy name, with the texts between them left out.
    std::vector<int16_t> order;
    for (const Row& row : c.rows) {
        if (IsTabStop(row.kind)) {
            order.push_back(row.id);
        }
    }
    // TabOrder goes through the whole template, so a tab stop among controls that have no row,
    // such as the ship labels, makes the lists differ.
    EXPECT_EQ(TabOrder(*d), order);
    // Every control lies inside its dialog; a combo box's height is that of its open list.
    for (size_t i = 0; i < d->itemCount; ++i) {
        // The 16-bit values are added as int, so the sums can't wrap round. The closest fit at the
        // right in ViewShipDlgBox is 155 + 72 = 227 of 229.
        const DialogItemTemplate& item = d->items[i];
        EXPECT_LE(item.x + item.cx, d->cx) << item.text;
        // The beam list of ViewShipDlgBox shows why combo boxes are left out: 78 + 112 = 190 goes
        // past the dialog's 182 while the closed field doesn't.
        if (std::string(item.className) != "COMBOBOX") {
            EXPECT_LE(item.y + item.cy, d->cy) << item.text;
        }
    }
}

// The failure message names the dialog.
void PrintTo(const DialogCase& c, std::ostream* out) {
    *out << c.name;
}

INSTANTIATE_TEST_SUITE_P(ResourceTable, DialogTemplateTest, testing::ValuesIn(DialogCases()),
                         [](const testing::TestParamInfo<DialogCase>& param) {
                             // The dialog's name becomes the last part of the test's name.
                             // GoogleTest takes only letters, digits and underscores there and
                             // wants each name once, so a new case needs such a name.
                             return std::string(param.param.name);
                         });

TEST(ResourceTable, InfoBarNamesScrollAndAboutBoxTitleIsAtTheTop) {
    // The planet and galaxy names are longer than their fields show.
    const DialogTemplate* bar = FindDialog("InfoDlgBox");
    ASSERT_NE(bar, nullptr);
    // Items are taken by position: 0 is IDC_BAR_NAME and 8 is IDC_BAR_GALAXYNAME, as in the rows
    // of InfoDlgBox. If the template is put in another order, these two numbers must follow.
    EXPECT_TRUE(bar->items[0].style & ES_AUTOHSCROLL);
    EXPECT_TRUE(bar->items[8].style & ES_AUTOHSCROLL);
    // The title at the top, the thanks lower down.
    const DialogTemplate* about = FindDialog("AboutBox");
    ASSERT_NE(about, nullptr);
    // Items 0 and 1 are the title and the thanks, at y = 14 and y = 42 in the rows of AboutBox.
    EXPECT_LT(about->items[0].y, about->items[1].y);
}

TEST(ResourceTable, RaceNameFieldsDoNotScroll) {
    const DialogTemplate* d = FindDialog("RaceDlgBox");
    ASSERT_NE(d, nullptr);
    // The loop doesn't pick out the edit fields, so the bit has to be clear in the labels and
    // buttons of this dialog too.
    for (size_t i = 0; i < d->itemCount; ++i) {
        EXPECT_FALSE(d->items[i].style & ES_AUTOHSCROLL) << "no horizontal scrolling";
    }
}

// Covers the labels that have no row in DialogCases. They are found by text and id, not by
// position, so their order in the template is free, and their exact place is not fixed either.
TEST(ResourceTable, EveryShipFieldHasItsLabelToItsLeft) {
    const DialogTemplate* d = FindDialog("ViewShipDlgBox");
    ASSERT_NE(d, nullptr);
    // Each field has a left-aligned label that ends left of it on the same line.
    struct Label {
        const char* text;
        int16_t field;
    };
    // 22 labels, which with the 26 rows of ViewShipDlgBox make up its 48 controls. The comma
    // counts as the label of the y field, as it stands between the two coordinates.
    const Label labels[] = {
        {"Name:", IDC_SHIP_NAME},
        {"Owner:", IDC_SHIP_OWNER},
        {"Location (x,y):", IDC_SHIP_X},
        {",", IDC_SHIP_Y},
        {"ID:", IDC_SHIP_ID},
        {"Friendly code:", IDC_SHIP_CODE},
        {"Fuel:", IDC_SHIP_FUEL},
        {"Crew:", IDC_SHIP_CREW},
        {"Colonists:", IDC_SHIP_COLONISTS},
        {"Supplies:", IDC_SHIP_SUPPLIES},
        {"Tritanium:", IDC_SHIP_TRI},
        {"Duranium:", IDC_SHIP_DUR},
        {"Molybdenum:", IDC_SHIP_MOL},
        {"Mega credits:", IDC_SHIP_MONEY},
        {"Hull type nr.:", IDC_SHIP_TYPE},
        {"Engine type:", IDC_SHIP_DRIVE},
        {"Beam type:", IDC_SHIP_BEAM},
        {"Beam weapons:", IDC_SHIP_BEAMS},
        {"Fighter bays:", IDC_SHIP_BAYS},
        {"Torp. type:", IDC_SHIP_TORP},
        {"Torp. launchers:", IDC_SHIP_LAUNCHERS},
        {"Torps / Fighters:", IDC_SHIP_TORPS},
    };
    for (const Label& label : labels) {
        SCOPED_TRACE(label.text);
        const DialogItemTemplate* text = nullptr;
        const DialogItemTemplate* field = nullptr;
        // The search doesn't stop at a match, so if a text or an id occurred twice the last one
        // would be used. That no id does is checked by NoDialogUsesAControlIdTwice.
        for (size_t i = 0; i < d->itemCount; ++i) {
            if (std::string(d->items[i].text) == label.text) {
                text = &d->items[i];
            }
            if (d->items[i].id == label.field) {
                field = &d->items[i];
            }
        }
        // Both pointers are read below, so a label or field that wasn't found has to end the test
        // here.
        ASSERT_NE(text, nullptr);
        ASSERT_NE(field, nullptr);
        CheckKind(*text, Kind::LeftText);
        // The label may touch the field but not overlap it. The comma, for example, must end by x
        // = 100, where the y field starts.
        EXPECT_LE(text->x + text->cx, field->x);
        EXPECT_GE(text->y, field->y);
        // The height 12 is written out because a combo box's cy is that of its open list: the name
        // field has 156. For a field at y = 54 the label must lie between 54 and 66.
        EXPECT_LE(text->y + text->cy, field->y + 12);
    }
}

// ---- the script names its ids ----

// Every id in zenorama.rc is a name of resources/ids.h or winuser.h (IDOK, IDCANCEL), or
// -1 for a static nothing addresses: never a bare number that the code would repeat.
TEST(ResourceScript, NamesEveryMenuAndControlId) {
    // Reads the script's text, not the compiled table, because the table holds plain numbers and
    // no longer shows whether a name was used.
    std::ifstream file(RC_SCRIPT);
    ASSERT_TRUE(file) << RC_SCRIPT;
    std::stringstream text;
    text << file.rdbuf();
    const std::string script = text.str();

    // The id is what follows the quoted text and the comma, up to the next comma or line end.
    // MENUITEM SEPARATOR has no quoted text, so it doesn't match and isn't counted.
    const std::regex menuItem(R"(MENUITEM\s+"[^"]*"\s*,\s*([^,\n]+))");
    // For statements with a text the id comes second, in group 2. The \b lets a match start only
    // at the beginning of a word, so DEFPUSHBUTTON isn't found again as PUSHBUTTON.
    const std::regex textControl(
        R"(\b(CONTROL|PUSHBUTTON|DEFPUSHBUTTON|LTEXT|CTEXT|RTEXT|GROUPBOX)[ \t]+"[^"]*"\s*,\s*([^,\n]+),)");
    // These statements have no text and start with the id, which is again in group 2 so that one
    // loop can serve both patterns.
    const std::regex plainControl(R"(\b(EDITTEXT|LISTBOX|COMBOBOX|SCROLLBAR)\s+([^,\n]+),)");
    // Takes a copy because it cuts the text. A name starts with a letter, so IDC_ZOOM_LEVEL passes
    // and 101 fails; -1 is the one number allowed.
    auto named = [](std::string id) {
        // The patterns take in spaces before the next comma, so "-1 " has to become "-1" before it
        // is compared.
        id.erase(id.find_last_not_of(' ') + 1);
        return id == "-1" || std::isalpha(static_cast<unsigned char>(id[0]));
    };

    // The 41 expected below are 12 items in File with the one recent folder, 12 in Options, 13 in
    // Edit galaxy with its Library, and 2 each in Ships and Help. A new menu item changes this
    // number.
    size_t menuItems = 0;
    for (auto m = std::sregex_iterator(script.begin(), script.end(), menuItem);
         m != std::sregex_iterator(); ++m) {
        EXPECT_TRUE(named((*m)[1])) << (*m)[0];
        ++menuItems;
    }
    size_t controls = 0;
    // Runs over pointers so that the two patterns aren't copied; each iterator refers to its
    // pattern and to the script, which stay in place for the whole test.
    for (const std::regex* statement : {&textControl, &plainControl}) {
        for (auto m = std::sregex_iterator(script.begin(), script.end(), *statement);
             m != std::sregex_iterator(); ++m) {
            EXPECT_TRUE(named((*m)[2])) << (*m)[0];
            ++controls;
        }
    }
    // A key line starts with a quoted character or a word such as VK_F1, then the id in group 3,
    // then VIRTKEY. The line break in front keeps the match at the beginning of a line, and
    // VIRTKEY tells it from other statements.
    const std::regex key(R"((\n\s*)("[^"]*"|\w+)\s*,\s*([^,\n]+),\s*VIRTKEY)");
    size_t keys = 0;
    for (auto m = std::sregex_iterator(script.begin(), script.end(), key);
         m != std::sregex_iterator(); ++m) {
        EXPECT_TRUE(named((*m)[3])) << (*m)[0];
        ++keys;
    }
    // Every statement was looked at: as many as the compiled table holds.
    EXPECT_EQ(menuItems, 41u);
    // The table must have one set of keys before its first entry is read on the next line.
    ASSERT_EQ(ZenoramaResources().acceleratorCount, 1u);
    EXPECT_EQ(keys, ZenoramaResources().accelerators[0].entryCount);
    const auto& table = ZenoramaResources();
    // Adds up the controls of the whole table. A statement written in a way that the patterns miss
    // would go unchecked, and this sum is what brings that to light.
    size_t items = 0;
    for (size_t d = 0; d < table.dialogCount; ++d) {
        items += table.dialogs[d].itemCount;
    }
    EXPECT_EQ(controls, items);
}

// ---- the menu ----

struct MenuRow {
    // A separator has id 0, an empty text and no check mark.
    UINT id;
    const char* text; // "" for a separator
    bool checked;
};

// Checks the first items of a popup against the rows. More items may follow, so callers test
// childCount themselves when the list is meant to be complete.
void CheckPopup(const MenuItemTemplate& popup, const char* text, const std::vector<MenuRow>& rows) {
    SCOPED_TRACE(text);
    EXPECT_STREQ(popup.text, text);
    EXPECT_TRUE(popup.flags & MF_POPUP);
    // Leaves this function before the loop could read past the children; the calling test goes on.
    ASSERT_GE(popup.childCount, rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const MenuItemTemplate& item = popup.children[i];
        SCOPED_TRACE(rows[i].text);
        EXPECT_STREQ(item.text, rows[i].text);
        EXPECT_EQ(item.id, rows[i].id);
        // The flag and the empty text must agree both ways: an item without text has to be a
        // separator, and an item with text must not be one.
        EXPECT_EQ((item.flags & MF_SEPARATOR) != 0, rows[i].text[0] == '\0');
        EXPECT_EQ((item.flags & MF_CHECKED) != 0, rows[i].checked);
        EXPECT_FALSE(item.flags & (MF_GRAYED | MF_DISABLED | MF_HELP));
        // No row may stand for a submenu. That is why Recent folders and Library are taken out of
        // the rows and checked separately.
        EXPECT_EQ(item.children, nullptr);
    }
}

TEST(ResourceTable, Menu) {
    const auto& table = ZenoramaResources();
    ASSERT_EQ(table.menuCount, 1u);
    const platform::MenuTemplate& menu = table.menus[0];
    EXPECT_TRUE(SameName(menu.name, "Zenorama"));
    // The entries 0 to 4 are read below without a further check, so a wrong count has to stop the
    // test.
    ASSERT_EQ(menu.itemCount, 5u);

    // Only the first six items, positions 0 to 5. The rest of the File menu holds a submenu, which
    // CheckPopup would refuse.
    CheckPopup(menu.items[0], "&File",
               {{IDM_SAVE, "&Save galaxy", false},
                {IDM_PRINT, "&Print galaxy", false},
                {IDM_FONT, "&Font", false},
                {IDM_PRINTER_SETUP, "P&rinter setup", false},
                {IDM_COPY, "Copy to clipboard", false},
                {0, "", false}});
    // The galaxy folders' commands in a group of their own, Exit still last.
    const MenuItemTemplate& file = menu.items[0];
    // The 6 items above and the 9 of folderRows make 15, so nothing in the File menu is left
    // unchecked.
    ASSERT_EQ(file.childCount, 15u);
    const MenuRow folderRows[] = {{IDM_OPEN_FOLDER, "&Open galaxy folder...", false},
                                  {0, "Recen&t folders", false},
                                  {IDM_RELOAD_GALAXY, "Re&load galaxy", false},
                                  {IDM_SAVE_GALAXY_AS, "Save galaxy &as...", false},
                                  {0, "", false},
                                  {IDM_PRINT_PREVIEW, "Print pre&view...", false},
                                  {IDM_EXPORT_MAP, "Export &map...", false},
                                  {0, "", false},
                                  {IDM_EXIT, "E&xit", false}};
    for (size_t i = 0; i < std::size(folderRows); ++i) {
        // Row i is item 6 + i: row 1, the recent folders, is item 7, and row 8, Exit, is item 14.
        // The checked member of these rows isn't looked at.
        const MenuItemTemplate& item = file.children[6 + i];
        EXPECT_STREQ(item.text, folderRows[i].text);
        EXPECT_EQ(item.id, folderRows[i].id) << item.text;
        EXPECT_EQ((item.flags & MF_SEPARATOR) != 0, folderRows[i].text[0] == '\0');
    }
    // Recent folders: filled from the remembered folders; until then one greyed item.
    const MenuItemTemplate& recent = file.children[7];
    EXPECT_TRUE(recent.flags & MF_POPUP);
    // One child must be there before it is read in the next two lines.
    ASSERT_EQ(recent.childCount, 1u);
    EXPECT_EQ(recent.children[0].id, IDM_RECENT_FOLDER_FIRST);
    EXPECT_TRUE(recent.children[0].flags & MF_GRAYED);
    // The names, numbers and grid are ticked in the template and the other items are not, so the
    // program's view has to start in that state or change the ticks itself.
    CheckPopup(menu.items[1], "&Options",
               {{IDM_NAMES, "Show planet &Names", true},
                {IDM_IDS, "Show &Planet numbers", true},
                {IDM_GRID, "Show &Grid", true},
                {IDM_MARK_SHEETS, "Mark printer sheets", false},
                {0, "", false},
                {IDM_ZOOM, "Zoom ...", false},
                {IDM_FIND, "&Find planet ...", false},
                {IDM_RACES, "&Race names ...", false},
                {IDM_GALAXY_SIZE, "Galaxy size ...", false},
                {0, "", false},
                {IDM_ZOOM_IN, "Zoom &in", false},
                {IDM_ZOOM_OUT, "Zoom &out", false},
                {IDM_FIT_GALAXY, "Fit &whole galaxy", false},
                {0, "", false},
                {IDM_SHOW_SHIPS, "Show &ships", false}});
    EXPECT_EQ(menu.items[1].childCount, 15u);
    // These are 11 of the 12 items; the last one, Library, is a submenu and is fetched by its
    // position below.
    CheckPopup(menu.items[2], "&Edit galaxy",
               {{IDM_UNDO, "&Undo", false},
                {IDM_REDO, "Re&do", false},
                {0, "", false},
                {IDM_REMOVE_PLANET, "&Remove planet", false},
                {IDM_PLACE_PLANET, "&Place planet", false},
                {IDM_NEXT_PLANET, "Get &next planet", false},
                {IDM_CORRECT_CHECKSUM, "&Correct checksum", false},
                {IDM_ALIGN_NAMES, "&Align names", false},
                {0, "", false},
                {IDM_REMOVE_ALL, "Remove all planets", false},
                {IDM_RESTORE_ALL, "Restore all planets", false}});
    // An ASSERT, because children[11] is read right after it.
    ASSERT_EQ(menu.items[2].childCount, 12u);
    const MenuItemTemplate& library = menu.items[2].children[11];
    // The same function serves for a submenu, since a popup inside a menu has the same structure
    // as one on the bar.
    CheckPopup(library, "Library",
               {{IDM_SPIRAL, "Spiral", false},
                {IDM_ELLIPSE, "Ellipse", false},
                {IDM_RECTANGLE, "Rectangle", false},
                {IDM_BAR_SPIRAL, "Bar-spiral", false}});
    EXPECT_EQ(library.childCount, 4u);
    // A popup has no command of its own, so its id is 0.
    EXPECT_EQ(library.id, 0u);
    CheckPopup(
        menu.items[3], "&Ships",
        {{IDM_VIEW_SHIPS, "&View ships ...", false}, {IDM_SHIP_TABLE, "Ship &table...", false}});
    EXPECT_EQ(menu.items[3].childCount, 2u);
    CheckPopup(menu.items[4], "&Help", {{IDM_HELP, "&Help", false}, {IDM_ABOUT, "&About", false}});
    EXPECT_EQ(menu.items[4].childCount, 2u);

    // Only the Help menu stands at the right end of the bar.
    for (size_t i = 0; i < menu.itemCount; ++i) {
        // Compares two truth values, so it fails both when Help loses the flag and when another
        // menu gains it.
        EXPECT_EQ((menu.items[i].flags & MF_HELP) != 0, i == 4) << menu.items[i].text;
    }
}

// The main window's keys, each for the command whose menu item shows it.
TEST(ResourceTable, Accelerators) {
    const auto& table = ZenoramaResources();
    ASSERT_EQ(table.acceleratorCount, 1u);
    const platform::AcceleratorTemplate& keys = table.accelerators[0];
    EXPECT_TRUE(SameName(keys.name, "Zenorama"));
    // Compared by position, so the order is that of the script. Redo has two keys, Ctrl+Shift+Z
    // and Ctrl+Y. Zoom in is listed with and without Shift because on many keyboards the plus sign
    // needs Shift, and an entry fits only the exact modifiers it names.
    const ACCEL expected[] = {
        {FVIRTKEY | FCONTROL, 'S', IDM_SAVE},
        {FVIRTKEY | FCONTROL, 'P', IDM_PRINT},
        {FVIRTKEY | FCONTROL, 'F', IDM_FIND},
        {FVIRTKEY | FCONTROL, 'C', IDM_COPY},
        {FVIRTKEY | FCONTROL, 'Q', IDM_EXIT},
        {FVIRTKEY, VK_F1, IDM_HELP},
        {FVIRTKEY, VK_DELETE, IDM_REMOVE_PLANET},
        {FVIRTKEY | FCONTROL, 'Z', IDM_UNDO},
        {FVIRTKEY | FCONTROL | FSHIFT, 'Z', IDM_REDO},
        {FVIRTKEY | FCONTROL, 'Y', IDM_REDO},
        {FVIRTKEY | FCONTROL, VK_OEM_PLUS, IDM_ZOOM_IN},
        {FVIRTKEY | FCONTROL | FSHIFT, VK_OEM_PLUS, IDM_ZOOM_IN},
        {FVIRTKEY | FCONTROL, VK_OEM_MINUS, IDM_ZOOM_OUT},
        {FVIRTKEY | FCONTROL, '0', IDM_FIT_GALAXY},
        {FVIRTKEY | FCONTROL, 'O', IDM_OPEN_FOLDER},
    };
    // Equal counts keep the loop inside the expected array.
    ASSERT_EQ(keys.entryCount, std::size(expected));
    for (size_t i = 0; i < keys.entryCount; ++i) {
        SCOPED_TRACE(i);
        // The whole modifier byte is compared, as Ctrl+Z and Ctrl+Shift+Z differ in nothing but
        // FSHIFT.
        EXPECT_EQ(keys.entries[i].fVirt, expected[i].fVirt);
        EXPECT_EQ(keys.entries[i].key, expected[i].key);
        EXPECT_EQ(keys.entries[i].cmd, expected[i].cmd);
    }
}

// Alt and a letter reach one item of an open menu: within each popup no two items share a
// mnemonic.
void CheckMnemonicsDiffer(const MenuItemTemplate& popup) {
    // A fresh set for each call, so a submenu may use the letters of its parent again.
    std::set<char> letters;
    for (size_t i = 0; i < popup.childCount; ++i) {
        const MenuItemTemplate& item = popup.children[i];
        const std::string text = item.text;
        // Looks for the first & that marks a letter. A doubled && is a plain & on the screen and
        // is passed over by the step of 2: in "A && &B" the search finds position 2, goes on from
        // 4 and finds B's mark at 5. An & at the very end has no letter and ends the search.
        for (size_t at = text.find('&'); at != std::string::npos && at + 1 < text.size();
             at = text.find('&', at + 2)) {
            if (text[at + 1] != '&') {
                // Upper case, because Alt works without regard to case: "&Save" and "&ships" in
                // one popup would clash.
                const char letter =
                    static_cast<char>(std::toupper(static_cast<unsigned char>(text[at + 1])));
                EXPECT_TRUE(letters.insert(letter).second)
                    << "\"" << text << "\" in " << popup.text << " repeats &" << letter;
                // An item has one mnemonic, so the search stops after the first. An item without
                // one adds nothing to the set.
                break;
            }
        }
        // A submenu's own title has already been entered among its parent's letters; its items are
        // then checked by themselves.
        if (item.childCount > 0) {
            CheckMnemonicsDiffer(item);
        }
    }
}

TEST(ResourceTable, MnemonicsDifferWithinEachMenu) {
    const platform::MenuTemplate& menu = ZenoramaResources().menus[0];
    // Goes through the popups one by one. The titles on the bar itself are not compared with each
    // other.
    for (size_t i = 0; i < menu.itemCount; ++i) {
        CheckMnemonicsDiffer(menu.items[i]);
    }
}

// ---- cursor and icon ----

const platform::ImageResource* FindImage(const platform::ImageResource* images, size_t count,
                                         const char* name) {
    // Serves cursors and icons alike, as both are arrays of ImageResource. The pointer leads into
    // the given array, and nullptr means that no name matched.
    for (size_t i = 0; i < count; ++i) {
        if (SameName(images[i].name, name)) {
            return &images[i];
        }
    }
    return nullptr;
}

TEST(ResourceTable, CircleCursor) {
    const auto& table = ZenoramaResources();
    const platform::ImageResource* c = FindImage(table.cursors, table.cursorCount, "Circle");
    ASSERT_NE(c, nullptr);
    // The size must be right before a pixel is read, because the index below is worked out with a
    // width of 32.
    ASSERT_EQ(c->width, 32);
    ASSERT_EQ(c->height, 32);
    EXPECT_EQ(c->hotX, 15);
    EXPECT_EQ(c->hotY, 15);
    constexpr uint32_t black = 0xFF000000u;
    // Pixels lie row by row from the top, so (x, y) is at y * 32 + x; the hot spot (15, 15) is
    // pixel 495.
    auto at = [&](int x, int y) { return c->pixels[y * 32 + x]; };
    int blackPixels = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const uint32_t p = at(x, y);
            EXPECT_TRUE(p == black || p == 0u) << x << "," << y; // monochrome, transparent
            // The comparison counts as 1 or 0, which makes a sum of black pixels.
            blackPixels += p == black;
            // The ring and cross are symmetric about the hot spot.
            if (x <= 30 && y <= 30) {
                // The mirror image of x about 15 is 30 - x: 14 goes to 16, and 0 to 30. Column and
                // row 31 have no partner, since 30 - 31 is -1, and are kept out by the condition
                // above.
                EXPECT_EQ(p, at(30 - x, y)) << x << "," << y;
                EXPECT_EQ(p, at(x, 30 - y)) << x << "," << y;
                // Swapping x and y mirrors the picture on its diagonal. Together with the other
                // two checks, one eighth of the shape fixes the rest.
                EXPECT_EQ(p, at(y, x)) << x << "," << y;
            }
            // Nothing beyond the ring, which is 15 pixels across.
            if (x < 8 || x > 22 || y < 8 || y > 22) {
                // The ring may lie in 8 to 22, which is 15 pixels with the hot spot 15 in the
                // middle.
                EXPECT_EQ(p, 0u) << x << "," << y;
            }
        }
    }
    // Through the hot spot: ring (2 thick), gap, cross (3 across), gap, ring.
    std::string row;
    // From one pixel left of the ring to one right of it, 17 characters: black at 8 and 9, at 14
    // to 16 and at 21 and 22.
    for (int x = 7; x <= 23; ++x) {
        row += at(x, 15) == black ? '#' : '.';
    }
    EXPECT_EQ(row, ".##....###....##.");
    // The cross is 3 pixels across and does not fill its corners.
    EXPECT_EQ(at(14, 14), 0u);
    // The pixel above the hot spot is black while the one at the corner is clear, which makes the
    // middle a plus and not a filled square.
    EXPECT_EQ(at(15, 14), black);
    EXPECT_GT(blackPixels, 60);
}

TEST(ResourceTable, IconUsesTheSixteenStandardColours) {
    const auto& table = ZenoramaResources();
    const platform::ImageResource* icon = FindImage(table.icons, table.iconCount, "Zenorama");
    ASSERT_NE(icon, nullptr);
    // The loop below reads 32 * 32 pixels, so the size has to be certain first.
    ASSERT_EQ(icon->width, 32);
    ASSERT_EQ(icon->height, 32);
    // The colors are plain RGB without the alpha byte, which is why the pixel is masked with
    // 0xFFFFFF before the lookup.
    const std::set<uint32_t> palette = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                        0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                        0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    std::set<uint32_t> used;
    for (int i = 0; i < 32 * 32; ++i) {
        const uint32_t p = icon->pixels[i];
        // 0 is a transparent pixel. Opaque black is 0xFF000000, so it isn't skipped here and
        // counts as a color.
        if (p != 0u) {
            // A pixel is either fully transparent or fully opaque; a color stored without its
            // alpha byte, such as 0x00FF0000, fails here.
            EXPECT_EQ(p >> 24, 0xFFu) << i;
            EXPECT_EQ(palette.count(p & 0xFFFFFF), 1u) << std::hex << p;
            used.insert(p);
        }
    }
    EXPECT_GE(used.size(), 5u);     // a picture, not a blot
    EXPECT_EQ(icon->pixels[0], 0u); // round: the corners are transparent
    // Pixel 16 * 32 + 16 = 528, next to the middle, has to be drawn, so an icon with nothing in
    // its center fails.
    EXPECT_NE(icon->pixels[16 * 32 + 16], 0u);
}

} // namespace
