// The compiled resource table holds the menu, the twelve dialog templates, the cursor and
// the icon as the program's dialogs and commands expect them.
#include "resources/resources.h"

#include "platform/winuser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::DialogItemTemplate;
using platform::DialogTemplate;
using platform::MenuItemTemplate;

bool SameName(const char* a, const char* b) {
    std::string x(a), y(b);
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](char c, char d) {
               return std::toupper(static_cast<unsigned char>(c)) ==
                      std::toupper(static_cast<unsigned char>(d));
           });
}

const DialogTemplate* FindDialog(const char* name) {
    const auto& table = ZenoramaResources();
    for (size_t i = 0; i < table.dialogCount; ++i) {
        if (SameName(table.dialogs[i].name, name)) {
            return &table.dialogs[i];
        }
    }
    return nullptr;
}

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

struct Row {
    int16_t id;
    Kind kind;
    const char* text;
    int16_t x, y, cx, cy;
};

void CheckKind(const DialogItemTemplate& item, Kind kind) {
    const std::string cls = item.className;
    const DWORD style = item.style;
    EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
    switch (kind) {
    case Kind::Edit:
    case Kind::BarEdit:
        EXPECT_EQ(cls, "EDIT");
        EXPECT_EQ(style & (ES_CENTER | ES_RIGHT | ES_MULTILINE), 0u);
        EXPECT_TRUE(style & WS_TABSTOP);
        EXPECT_EQ((style & WS_BORDER) != 0, kind == Kind::Edit);
        break;
    case Kind::Push:
    case Kind::DefPush:
        EXPECT_EQ(cls, "BUTTON");
        EXPECT_EQ(style & 0xF, kind == Kind::Push ? BS_PUSHBUTTON : BS_DEFPUSHBUTTON);
        EXPECT_TRUE(style & WS_TABSTOP);
        break;
    case Kind::LeftText:
    case Kind::CentredText:
        EXPECT_EQ(cls, "STATIC");
        EXPECT_EQ(style & 0xF, kind == Kind::LeftText ? SS_LEFT : SS_CENTER);
        EXPECT_FALSE(style & WS_TABSTOP);
        break;
    case Kind::Group:
        EXPECT_EQ(cls, "BUTTON");
        EXPECT_EQ(style & 0xF, BS_GROUPBOX);
        break;
    case Kind::SortedList:
        EXPECT_EQ(cls, "LISTBOX");
        EXPECT_EQ(style & (LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER),
                  LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER);
        EXPECT_TRUE(style & WS_TABSTOP);
        break;
    case Kind::EditCombo:
    case Kind::ListCombo:
        EXPECT_EQ(cls, "COMBOBOX");
        EXPECT_EQ(style & 3, kind == Kind::EditCombo ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
        EXPECT_EQ((style & WS_VSCROLL) != 0, kind == Kind::EditCombo);
        EXPECT_FALSE(style & CBS_SORT);
        EXPECT_TRUE(style & WS_TABSTOP);
        break;
    case Kind::VScroll:
    case Kind::HScroll:
        EXPECT_EQ(cls, "SCROLLBAR");
        EXPECT_EQ(style & SBS_VERT, kind == Kind::VScroll ? SBS_VERT : SBS_HORZ);
        EXPECT_EQ((style & WS_TABSTOP) != 0, kind == Kind::VScroll);
        break;
    }
}

// The first rows.size() controls of the dialog are exactly these, in this order.
void CheckControls(const DialogTemplate& dialog, const std::vector<Row>& rows) {
    ASSERT_GE(dialog.itemCount, rows.size()) << dialog.name;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DialogItemTemplate& item = dialog.items[i];
        const Row& row = rows[i];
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

constexpr DWORD kModalFrame = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

void CheckModal(const DialogTemplate& dialog, const char* caption, int16_t cx, int16_t cy) {
    EXPECT_EQ(dialog.style & kModalFrame, kModalFrame) << dialog.name;
    EXPECT_FALSE(dialog.style & WS_CHILD) << dialog.name;
    EXPECT_STREQ(dialog.caption, caption);
    EXPECT_EQ(dialog.cx, cx) << dialog.name;
    EXPECT_EQ(dialog.cy, cy) << dialog.name;
}

TEST(ResourceTable, HoldsTheTwelveDialogsByName) {
    const char* names[] = {"AboutBox",       "ZoomDlgBox",    "FindDlgBox",     "InfoDlgBox",
                           "SpiralDlgBox",   "EllipseDlgBox", "RectDlgBox",     "BarDlgBox",
                           "GalaxyRangeBox", "AbortDlg",      "ViewShipDlgBox", "RaceDlgBox"};
    EXPECT_EQ(ZenoramaResources().dialogCount, 12u);
    for (const char* name : names) {
        EXPECT_NE(FindDialog(name), nullptr) << name;
    }
    EXPECT_NE(FindDialog("zoomdlgbox"), nullptr);
}

TEST(ResourceTable, NoDialogUsesAControlIdTwice) {
    const auto& table = ZenoramaResources();
    for (size_t d = 0; d < table.dialogCount; ++d) {
        std::set<int16_t> ids;
        for (size_t i = 0; i < table.dialogs[d].itemCount; ++i) {
            const int16_t id = table.dialogs[d].items[i].id;
            EXPECT_TRUE(id == -1 || ids.insert(id).second) << table.dialogs[d].name << " " << id;
        }
    }
}

TEST(ResourceTable, ZoomDialog) {
    const DialogTemplate* d = FindDialog("ZoomDlgBox");
    ASSERT_NE(d, nullptr);
    CheckModal(*d, "Zoom", 104, 139);
    ASSERT_EQ(d->itemCount, 13u);
    CheckControls(*d, {
                          {204, Kind::VScroll, "", 10, 15, 9, 66},
                          {-1, Kind::LeftText, "1.4 x 1.4 Inch", 23, 16, 50, 8},
                          {-1, Kind::LeftText, "50 x 50 Inch", 23, 72, 45, 8},
                          {-1, Kind::LeftText, "25 x 25 Inch", 23, 44, 45, 8},
                          {-1, Kind::LeftText, "12 x 12 Inch", 23, 30, 45, 8},
                          {-1, Kind::LeftText, "32 x 32 Inch", 23, 58, 40, 8},
                          {-1, Kind::LeftText, "Page size:", 10, 103, 38, 8},
                          {102, Kind::Group, "Printer output", 5, 88, 95, 35},
                          {202, Kind::Group, "Galaxy map 2.0 x 2.0 Inch", 5, 2, 95, 82},
                          {-1, Kind::LeftText, "Pages:", 10, 113, 35, 8},
                          {201, Kind::LeftText, "21 x 22 Inch", 50, 103, 35, 8},
                          {200, Kind::LeftText, "2 x 6", 50, 113, 35, 8},
                          {1, Kind::DefPush, "OK", 5, 126, 96, 10},
                      });
    EXPECT_EQ(TabOrder(*d), (std::vector<int16_t>{204, 1}));
}

TEST(ResourceTable, FindDialog) {
    const DialogTemplate* d = FindDialog("FindDlgBox");
    ASSERT_NE(d, nullptr);
    CheckModal(*d, "Find planet", 154, 129);
    ASSERT_EQ(d->itemCount, 7u);
    CheckControls(*d, {
                          {101, Kind::SortedList, "", 10, 20, 90, 103},
                          {1, Kind::Push, "&Find", 107, 77, 42, 14},
                          {2, Kind::Push, "&Cancel", 108, 97, 40, 14},
                          {110, Kind::CentredText, "(2017,1017)", 104, 25, 48, 10},
                          {-1, Kind::CentredText, "Nr.", 105, 9, 15, 8},
                          {103, Kind::Edit, "103", 125, 8, 25, 11},
                          {102, Kind::Edit, "Planet name", 10, 6, 80, 13},
                      });
    EXPECT_EQ(TabOrder(*d), (std::vector<int16_t>{101, 1, 2, 103, 102}));
}

TEST(ResourceTable, InfoBar) {
    const DialogTemplate* d = FindDialog("InfoDlgBox");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->style & (WS_CHILD | WS_VISIBLE | WS_BORDER), WS_CHILD | WS_VISIBLE | WS_BORDER);
    EXPECT_EQ(d->style & (WS_POPUP | WS_DLGFRAME | WS_SYSMENU | DS_MODALFRAME), 0u); // no caption
    EXPECT_STREQ(d->caption, "");
    EXPECT_EQ(d->x, -2);
    EXPECT_EQ(d->y, -1);
    EXPECT_EQ(d->cx, 1300);
    EXPECT_EQ(d->cy, 19);
    ASSERT_EQ(d->itemCount, 10u);
    CheckControls(*d, {
                          {101, Kind::BarEdit, "", 2, 9, 63, 9},
                          {-1, Kind::LeftText, "X:", 70, 9, 7, 8},
                          {102, Kind::BarEdit, "0000", 78, 9, 20, 8},
                          {-1, Kind::LeftText, "Y:", 100, 9, 7, 8},
                          {103, Kind::BarEdit, "0000", 108, 9, 19, 8},
                          {104, Kind::LeftText, "dChecksum 0", 130, 9, 70, 8},
                          {105, Kind::Push, "&Place", 202, 8, 41, 10},
                          {150, Kind::Push, "&Remove", 243, 8, 41, 10},
                          {123, Kind::BarEdit, "", 3, 0, 187, 8},
                          {171, Kind::LeftText, "", 203, 0, 79, 8},
                      });
    EXPECT_EQ(TabOrder(*d), (std::vector<int16_t>{101, 102, 103, 105, 150, 123}));
    // The planet and galaxy names are longer than their fields show.
    EXPECT_TRUE(d->items[0].style & ES_AUTOHSCROLL);
    EXPECT_TRUE(d->items[8].style & ES_AUTOHSCROLL);
}

TEST(ResourceTable, SpiralDialog) {
    const DialogTemplate* d = FindDialog("SpiralDlgBox");
    ASSERT_NE(d, nullptr);
    CheckModal(*d, "Generate spiral galaxy", 133, 137);
    EXPECT_EQ(d->x, 43);
    EXPECT_EQ(d->y, 50);
    ASSERT_EQ(d->itemCount, 27u);
    CheckControls(*d, {
                          {101, Kind::Edit, "180", 56, 10, 34, 11},
                          {120, Kind::Edit, "30", 56, 21, 34, 11},
                          {102, Kind::Edit, "6", 56, 32, 34, 11},
                          {103, Kind::Edit, "1700", 56, 43, 34, 11},
                          {105, Kind::Edit, "150", 56, 54, 34, 11},
                          {111, Kind::Edit, "3000", 56, 65, 34, 11},
                          {110, Kind::Edit, "3000", 56, 76, 34, 11},
                          {116, Kind::Edit, "4", 56, 87, 13, 11},
                          {117, Kind::Edit, "7", 77, 87, 13, 11},
                          {106, Kind::Edit, "150", 56, 98, 34, 11},
                          {1, Kind::Push, "Generate galaxy", 11, 115, 65, 14},
                          {2, Kind::Push, "Cancel", 83, 115, 38, 14},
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
                      });
    EXPECT_EQ(TabOrder(*d),
              (std::vector<int16_t>{101, 120, 102, 103, 105, 111, 110, 116, 117, 106, 1, 2}));
}

TEST(ResourceTable, EllipseDialog) {
    const DialogTemplate* d = FindDialog("EllipseDlgBox");
    ASSERT_NE(d, nullptr);
    CheckModal(*d, "Generate elliptical galaxy", 142, 118);
    EXPECT_EQ(d->x, 39);
    EXPECT_EQ(d->y, 70);
    ASSERT_EQ(d->itemCount, 24u);
    CheckControls(*d, {
                          {120, Kind::Edit, "30", 58, 6, 34, 11},
                          {102, Kind::Edit, "6", 58, 17, 34, 11},
                          {103, Kind::Edit, "1500", 58, 28, 34, 11},
                          {105, Kind::Edit, "50", 58, 39, 34, 11},
                          {111, Kind::Edit, "3000", 58, 50, 34, 11},
                          {110, Kind::Edit, "3000", 58, 61, 34, 11},
                          {116, Kind::Edit, "4", 58, 72, 13, 11},
                          {117, Kind::Edit, "7", 79, 72, 13, 11},
                          {106, Kind::Edit, "150", 58, 83, 34, 11},
                          {1, Kind::Push, "Generate galaxy", 13, 100, 65, 14},
                          {2, Kind::Push, "Cancel", 85, 100, 38, 14},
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
                      });
    EXPECT_EQ(TabOrder(*d),
              (std::vector<int16_t>{120, 102, 103, 105, 111, 110, 116, 117, 106, 1, 2}));
}

TEST(ResourceTable, RectangleDialog) {
    const DialogTemplate* d = FindDialog("RectDlgBox");
    ASSERT_NE(d, nullptr);
    CheckModal(*d, "Generate rectangular galaxy", 124, 80);
    EXPECT_EQ(d->x, 18);
    EXPECT_EQ(d->y, 18);
    ASSERT_EQ(d->itemCount, 10u);
    CheckControls(*d, {
                          {111, Kind::Edit, "2000", 59, 6, 34, 11},
                          {110, Kind::Edit, "2000", 59, 17, 34, 11},
                          {103, Kind::Edit, "2000", 59, 33, 34, 11},
                          {105, Kind::Edit, "2000", 59, 44, 34, 11},
                          {1, Kind::Push, "Generate galaxy", 8, 61, 65, 14},
                          {2, Kind::Push, "Cancel", 80, 61, 38, 14},
                          {-1, Kind::LeftText, "Height", 7, 34, 50, 8},
                          {-1, Kind::LeftText, "Width", 7, 45, 48, 8},
                          {-1, Kind::LeftText, "X-center", 7, 7, 48, 8},
                          {-1, Kind::LeftText, "Y-center", 7, 18, 48, 8},
                      });
    EXPECT_EQ(TabOrder(*d), (std::vector<int16_t>{111, 110, 103, 105, 1, 2}));
}

TEST(ResourceTable, BarSpiralDialog) {
    const DialogTemplate* d = FindDialog("BarDlgBox");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->style & kModalFrame, kModalFrame);
    EXPECT_STREQ(d->caption, "Generate bar-spiral galaxy");
    struct Field {
        int16_t id;
        const char* text;
    };
    const Field fields[] = {{120, "30"},  {103, "1500"}, {111, "3000"}, {110, "3000"},
                            {116, "4"},   {117, "7"},    {106, "150"},  {1, "Not implemented!"},
                            {2, "Cancel"}};
    std::vector<int16_t> expectedOrder;
    for (const Field& field : fields) {
        expectedOrder.push_back(field.id);
        const DialogItemTemplate* item = nullptr;
        for (size_t i = 0; i < d->itemCount; ++i) {
            if (d->items[i].id == field.id) {
                item = &d->items[i];
            }
        }
        ASSERT_NE(item, nullptr) << field.id;
        EXPECT_STREQ(item->text, field.text);
        CheckKind(*item, field.id <= 2 ? Kind::Push : Kind::Edit);
        EXPECT_LE(item->x + item->cx, d->cx) << field.id;
        EXPECT_LE(item->y + item->cy, d->cy) << field.id;
    }
    EXPECT_EQ(TabOrder(*d), expectedOrder);
}

TEST(ResourceTable, GalaxySizeDialog) {
    const DialogTemplate* d = FindDialog("GalaxyRangeBox");
    ASSERT_NE(d, nullptr);
    CheckModal(*d, "Galaxy size", 126, 65);
    EXPECT_EQ(d->x, 18);
    EXPECT_EQ(d->y, 18);
    ASSERT_EQ(d->itemCount, 10u);
    CheckControls(*d, {
                          {101, Kind::Edit, "", 49, 6, 23, 11},
                          {102, Kind::Edit, "", 90, 6, 23, 11},
                          {103, Kind::Edit, "", 49, 23, 23, 11},
                          {104, Kind::Edit, "", 90, 23, 23, 11},
                          {1, Kind::Push, "OK", 20, 46, 36, 14},
                          {2, Kind::Push, "Cancel", 70, 46, 38, 14},
                          {-1, Kind::LeftText, "X-range:", 13, 7, 31, 8},
                          {-1, Kind::CentredText, "-", 77, 7, 8, 8},
                          {-1, Kind::LeftText, "Y-range:", 13, 24, 31, 8},
                          {-1, Kind::CentredText, "-", 77, 24, 8, 8},
                      });
    EXPECT_EQ(TabOrder(*d), (std::vector<int16_t>{101, 102, 103, 104, 1, 2}));
}

TEST(ResourceTable, PrintProgressDialogIsCreatedHidden) {
    const DialogTemplate* d = FindDialog("AbortDlg");
    ASSERT_NE(d, nullptr);
    CheckModal(*d, "Printing Quorvex 3.0 galaxy map", 158, 64);
    EXPECT_FALSE(d->style & WS_VISIBLE);
    EXPECT_EQ(d->x, 20);
    EXPECT_EQ(d->y, 20);
    ASSERT_EQ(d->itemCount, 2u);
    CheckControls(*d, {
                          {2, Kind::Push, "Cancel", 63, 44, 32, 14},
                          {101, Kind::CentredText, "Printing Page 1 of 1.", 3, 19, 152, 8},
                      });
}

TEST(ResourceTable, AboutBox) {
    const DialogTemplate* d = FindDialog("AboutBox");
    ASSERT_NE(d, nullptr);
    CheckModal(*d, "About", 144, 131);
    ASSERT_EQ(d->itemCount, 3u);
    EXPECT_STREQ(d->items[0].text, "Quorvex 3.0 galaxy map v1.2");
    EXPECT_STREQ(d->items[1].text, "Thanks to everyone who contributed to this program by "
                                   "sending their experiences, tips and program lines.");
    CheckKind(d->items[0], Kind::CentredText);
    CheckKind(d->items[1], Kind::CentredText);
    EXPECT_LT(d->items[0].y, d->items[1].y); // the title at the top, the thanks lower down
    EXPECT_EQ(d->items[2].id, 1);
    EXPECT_STREQ(d->items[2].text, "OK");
    CheckKind(d->items[2], Kind::DefPush);
}

TEST(ResourceTable, RaceNamesDialog) {
    const DialogTemplate* d = FindDialog("RaceDlgBox");
    ASSERT_NE(d, nullptr);
    CheckModal(*d, "Edit race names", 275, 174);
    EXPECT_EQ(d->x, 8);
    EXPECT_EQ(d->y, 17);

    std::vector<Row> rows = {
        {-1, Kind::LeftText, "Long name", 20, 5, 55, 8},
        {-1, Kind::LeftText, "Plural name", 140, 5, 60, 8},
        {-1, Kind::LeftText, "Adjective name", 220, 5, 52, 8},
    };
    const char* labels[] = {"1:", "2:", "3:", "4:", "5:", "6:", "7:", "8:", "9:", "A:", "B:"};
    std::vector<int16_t> order;
    for (int16_t r = 1; r <= 11; ++r) {
        const auto y = static_cast<int16_t>(5 + 12 * r);
        rows.push_back(
            {-1, Kind::LeftText, labels[r - 1], 10, static_cast<int16_t>(7 + 12 * r), 10, 8});
        rows.push_back({static_cast<int16_t>(100 + r), Kind::Edit, "", 20, y, 120, 12});
        rows.push_back({static_cast<int16_t>(111 + r), Kind::Edit, "", 140, y, 80, 12});
        rows.push_back({static_cast<int16_t>(122 + r), Kind::Edit, "", 220, y, 40, 12});
        for (int16_t kind = 0; kind < 3; ++kind) {
            order.push_back(static_cast<int16_t>(101 + (r - 1) + 11 * kind));
        }
    }
    rows.push_back({1, Kind::DefPush, "OK", 20, 156, 40, 14});
    rows.push_back({2, Kind::Push, "Cancel", 70, 156, 40, 14});
    order.push_back(1);
    order.push_back(2);
    ASSERT_EQ(d->itemCount, rows.size());
    CheckControls(*d, rows);
    EXPECT_EQ(TabOrder(*d), order);
    for (size_t i = 0; i < d->itemCount; ++i) {
        EXPECT_FALSE(d->items[i].style & ES_AUTOHSCROLL) << "no horizontal scrolling";
    }
}

TEST(ResourceTable, ShipDialog) {
    const DialogTemplate* d = FindDialog("ViewShipDlgBox");
    ASSERT_NE(d, nullptr);
    CheckModal(*d, "Star Ships", 229, 182);
    EXPECT_EQ(d->x, 12);
    EXPECT_EQ(d->y, 15);
    const std::vector<Row> rows = {
        {101, Kind::EditCombo, "", 55, 6, 115, 156},
        {103, Kind::ListCombo, "", 55, 18, 115, 106},
        {104, Kind::Edit, "", 55, 30, 35, 12},
        {105, Kind::Edit, "", 100, 30, 35, 12},
        {102, Kind::Edit, "", 55, 42, 35, 12},
        {114, Kind::Edit, "", 55, 54, 35, 12},
        {106, Kind::Edit, "", 55, 66, 35, 12},
        {107, Kind::Edit, "", 55, 78, 35, 12},
        {112, Kind::Edit, "", 55, 90, 35, 12},
        {108, Kind::Edit, "", 55, 102, 35, 12},
        {109, Kind::Edit, "", 55, 114, 35, 12},
        {110, Kind::Edit, "", 55, 126, 35, 12},
        {111, Kind::Edit, "", 55, 138, 35, 12},
        {113, Kind::Edit, "", 55, 150, 35, 12},
        {130, Kind::Edit, "", 155, 54, 55, 12},
        {131, Kind::ListCombo, "", 155, 66, 65, 89},
        {132, Kind::ListCombo, "", 155, 78, 65, 112},
        {133, Kind::Edit, "", 155, 90, 56, 12},
        {134, Kind::Edit, "", 155, 102, 56, 12},
        {136, Kind::ListCombo, "", 155, 114, 65, 104},
        {137, Kind::Edit, "", 155, 126, 56, 12},
        {138, Kind::Edit, "", 155, 138, 56, 12},
        {150, Kind::Push, "Add ship", 175, 7, 50, 14},
        {141, Kind::Push, "Remove ship", 175, 21, 50, 14},
        {1, Kind::DefPush, "Done", 175, 35, 50, 14},
        {120, Kind::HScroll, "", 0, 168, 226, 14},
    };
    CheckControls(*d, rows);
    std::vector<int16_t> order;
    for (const Row& row : rows) {
        if (row.kind != Kind::HScroll) {
            order.push_back(row.id);
        }
    }
    EXPECT_EQ(TabOrder(*d), order);

    // Each field has a left-aligned label that ends left of it on the same line.
    struct Label {
        const char* text;
        int16_t field;
    };
    const Label labels[] = {
        {"Name:", 101},
        {"Owner:", 103},
        {"Location (x,y):", 104},
        {",", 105},
        {"ID:", 102},
        {"Friendly code:", 114},
        {"Fuel:", 106},
        {"Crew:", 107},
        {"Colonists:", 112},
        {"Supplies:", 108},
        {"Tritanium:", 109},
        {"Duranium:", 110},
        {"Molybdenum:", 111},
        {"Mega credits:", 113},
        {"Hull type nr.:", 130},
        {"Engine type:", 131},
        {"Beam type:", 132},
        {"Beam weapons:", 133},
        {"Fighter bays:", 134},
        {"Torp. type:", 136},
        {"Torp. launchers:", 137},
        {"Torps / Fighters:", 138},
    };
    for (const Label& label : labels) {
        SCOPED_TRACE(label.text);
        const DialogItemTemplate* text = nullptr;
        const DialogItemTemplate* field = nullptr;
        for (size_t i = 0; i < d->itemCount; ++i) {
            if (std::string(d->items[i].text) == label.text) {
                text = &d->items[i];
            }
            if (d->items[i].id == label.field) {
                field = &d->items[i];
            }
        }
        ASSERT_NE(text, nullptr);
        ASSERT_NE(field, nullptr);
        CheckKind(*text, Kind::LeftText);
        EXPECT_LE(text->x + text->cx, field->x);
        EXPECT_GE(text->y, field->y);
        EXPECT_LE(text->y + text->cy, field->y + 12);
    }
}

// ---- the menu ----

struct MenuRow {
    UINT id;
    const char* text; // "" for a separator
    bool checked;
};

void CheckPopup(const MenuItemTemplate& popup, const char* text, const std::vector<MenuRow>& rows) {
    SCOPED_TRACE(text);
    EXPECT_STREQ(popup.text, text);
    EXPECT_TRUE(popup.flags & MF_POPUP);
    ASSERT_GE(popup.childCount, rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const MenuItemTemplate& item = popup.children[i];
        SCOPED_TRACE(rows[i].text);
        EXPECT_STREQ(item.text, rows[i].text);
        EXPECT_EQ(item.id, rows[i].id);
        EXPECT_EQ((item.flags & MF_SEPARATOR) != 0, rows[i].text[0] == '\0');
        EXPECT_EQ((item.flags & MF_CHECKED) != 0, rows[i].checked);
        EXPECT_FALSE(item.flags & (MF_GRAYED | MF_DISABLED | MF_HELP));
        EXPECT_EQ(item.children, nullptr);
    }
}

TEST(ResourceTable, Menu) {
    const auto& table = ZenoramaResources();
    ASSERT_EQ(table.menuCount, 1u);
    const platform::MenuTemplate& menu = table.menus[0];
    EXPECT_TRUE(SameName(menu.name, "Zenorama"));
    ASSERT_EQ(menu.itemCount, 5u);

    CheckPopup(menu.items[0], "&File",
               {{140, "&Save galaxy", false},
                {103, "&Print galaxy", false},
                {102, "&Font", false},
                {108, "P&rinter setup", false},
                {181, "Copy to clipboard", false},
                {0, "", false},
                {101, "E&xit", false}});
    EXPECT_EQ(menu.items[0].childCount, 7u);
    CheckPopup(menu.items[1], "&Options",
               {{105, "Show planet &Names", true},
                {109, "Show &Planet numbers", true},
                {106, "Show &Grid", true},
                {112, "Mark printer sheets", false},
                {0, "", false},
                {107, "Zoom ...", false},
                {110, "&Find planet ...", false},
                {111, "&Race names ...", false},
                {172, "Galaxy size ...", false}});
    EXPECT_EQ(menu.items[1].childCount, 9u);
    CheckPopup(menu.items[2], "&Edit galaxy",
               {{150, "&Remove planet", false},
                {159, "&Place planet", false},
                {151, "Get &next planet", false},
                {155, "&Correct checksum", false},
                {160, "&Align names", false},
                {0, "", false},
                {152, "Remove all planets", false},
                {154, "Restore all planets", false}});
    ASSERT_EQ(menu.items[2].childCount, 9u);
    const MenuItemTemplate& library = menu.items[2].children[8];
    CheckPopup(library, "Library",
               {{1001, "Spiral", false},
                {1002, "Ellipse", false},
                {1003, "Rectangle", false},
                {1004, "Bar-spiral", false}});
    EXPECT_EQ(library.childCount, 4u);
    EXPECT_EQ(library.id, 0u);
    CheckPopup(menu.items[3], "&Ships", {{174, "&View ships ...", false}});
    EXPECT_EQ(menu.items[3].childCount, 1u);
    CheckPopup(menu.items[4], "&Help", {{402, "&Help", false}, {120, "&About", false}});
    EXPECT_EQ(menu.items[4].childCount, 2u);

    // Only the Help menu stands at the right end of the bar.
    for (size_t i = 0; i < menu.itemCount; ++i) {
        EXPECT_EQ((menu.items[i].flags & MF_HELP) != 0, i == 4) << menu.items[i].text;
    }
}

// ---- cursor and icon ----

const platform::ImageResource* FindImage(const platform::ImageResource* images, size_t count,
                                         const char* name) {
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
    ASSERT_EQ(c->width, 32);
    ASSERT_EQ(c->height, 32);
    EXPECT_EQ(c->hotX, 15);
    EXPECT_EQ(c->hotY, 15);
    constexpr uint32_t black = 0xFF000000u;
    auto at = [&](int x, int y) { return c->pixels[y * 32 + x]; };
    int blackPixels = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const uint32_t p = at(x, y);
            EXPECT_TRUE(p == black || p == 0u) << x << "," << y; // monochrome, transparent
            blackPixels += p == black;
            // The ring and cross are symmetric about the hot spot.
            if (x <= 30 && y <= 30) {
                EXPECT_EQ(p, at(30 - x, y)) << x << "," << y;
                EXPECT_EQ(p, at(x, 30 - y)) << x << "," << y;
                EXPECT_EQ(p, at(y, x)) << x << "," << y;
            }
            // Nothing beyond the ring, which is 15 pixels across.
            if (x < 8 || x > 22 || y < 8 || y > 22) {
                EXPECT_EQ(p, 0u) << x << "," << y;
            }
        }
    }
    // Through the hot spot: ring (2 thick), gap, cross (3 across), gap, ring.
    std::string row;
    for (int x = 7; x <= 23; ++x) {
        row += at(x, 15) == black ? '#' : '.';
    }
    EXPECT_EQ(row, ".##....###....##.");
    // The cross is 3 pixels across and does not fill its corners.
    EXPECT_EQ(at(14, 14), 0u);
    EXPECT_EQ(at(15, 14), black);
    EXPECT_GT(blackPixels, 60);
}

TEST(ResourceTable, IconUsesTheSixteenStandardColours) {
    const auto& table = ZenoramaResources();
    const platform::ImageResource* icon = FindImage(table.icons, table.iconCount, "Zenorama");
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->width, 32);
    ASSERT_EQ(icon->height, 32);
    const std::set<uint32_t> palette = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                        0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                        0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    std::set<uint32_t> used;
    for (int i = 0; i < 32 * 32; ++i) {
        const uint32_t p = icon->pixels[i];
        if (p != 0u) {
            EXPECT_EQ(p >> 24, 0xFFu) << i;
            EXPECT_EQ(palette.count(p & 0xFFFFFF), 1u) << std::hex << p;
            used.insert(p);
        }
    }
    EXPECT_GE(used.size(), 5u);     // a picture, not a blot
    EXPECT_EQ(icon->pixels[0], 0u); // round: the corners are transparent
    EXPECT_NE(icon->pixels[16 * 32 + 16], 0u);
}

} // namespace
