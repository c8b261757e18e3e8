// The list view on the null backend: its messages on the rows that core keeps, and the
// user's clicks told to the parent as WM_NOTIFY.
#include "platform/application.h"
#include "platform/core/list_view.h"
#include "platform/win.h"

#include "list_view_calls.h"
#include "services_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the parent was told, one entry per WM_NOTIFY.
struct Told {
    UINT code;
    UINT id;
    // The row concerned, or -1 when a column header was clicked.
    int16_t item;
    int16_t subItem;
    UINT newState;
    UINT oldState;
    // The value the row was given when it was inserted, which identifies it wherever it stands
    // now.
    LPARAM param;
};

// ParentProc is a plain function without access to the fixture, so the record is a static one
// shared by all tests here. SetUp empties it, and tests clear it again before the step they want
// to observe.
std::vector<Told>& Notifications() {
    static std::vector<Told> told;
    return told;
}

// NMLISTVIEW begins with an NMHDR, so one lParam can be read as either. The fields are copied into
// a Told because the sender's structure need not outlive the message.
LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        const auto* list = reinterpret_cast<const NMLISTVIEW*>(lParam);
        EXPECT_EQ(wParam, header->idFrom);
        Notifications().push_back({header->code, header->idFrom, list->iItem, list->iSubItem,
                                   list->uNewState, list->uOldState, list->lParam});
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Given to the list as its child id in place of a menu, and expected back as the id of each
// notification.
constexpr int16_t kListId = 7;

// Gives each test an empty report list inside a parent that records what it is told. Both window
// classes are registered before the windows are made, and the parent comes first because the list
// needs its handle.
class ListViewTest : public CoreTest {
  protected:
    void SetUp() override {
        Notifications().clear();
        platform::RegisterListViewClass();
        WNDCLASS wc{};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = platform::CreateInstance(nullptr);
        wc.lpszClassName = "ListParent";
        RegisterClass(&wc);
        parent_ = CreateWindow("ListParent", "Rows", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, 0, 0,
                               wc.hInstance, nullptr);
        list_ = CreateWindow(WC_LISTVIEW, "", WS_CHILD | LVS_REPORT | style_, 0, 0, 300, 200,
                             parent_, static_cast<HMENU>(kListId), wc.hInstance, nullptr);
        ASSERT_NE(list_, 0);
    }

    LRESULT AddColumn(int16_t at, const char* title, int16_t width, int16_t format) {
        return listview::AddColumn(list_, at, title, width, format);
    }
    LRESULT AddRow(int16_t at, const std::vector<std::string>& texts, LPARAM param) {
        return listview::AddRow(list_, at, texts, param);
    }

    // The buffer starts as "untouched", so a message that writes nothing can be told from one that
    // writes an empty text.
    std::string Text(int16_t row, int16_t column) {
        char buffer[32] = "untouched";
        LVITEM item{};
        item.iSubItem = column;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        SendMessage(list_, LVM_GETITEMTEXT, static_cast<WPARAM>(row),
                    reinterpret_cast<LPARAM>(&item));
        return buffer;
    }

    // The search begins at the row after start, so -1 takes in row 0. The result is -1 when no
    // further row matches.
    LRESULT Next(int16_t start, UINT flags) {
        return SendMessage(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(start), flags);
    }

    // The mask limits the change to the selection bit: LVIS_SELECTED as state sets it, 0 clears
    // it. Row -1 addresses all rows.
    void Select(int16_t row, UINT state) {
        LVITEM item{};
        item.state = state;
        item.stateMask = LVIS_SELECTED;
        SendMessage(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                    reinterpret_cast<LPARAM>(&item));
    }

    // Three columns, the rows "a", "b", "c" with params 10, 20, 30.
    void FillThree() {
        AddColumn(0, "Name", 80, LVCFMT_LEFT);
        AddColumn(1, "Size", 40, LVCFMT_RIGHT);
        AddColumn(2, "Note", 60, LVCFMT_LEFT);
        AddRow(0, {"a", "1", "first"}, 10);
        AddRow(1, {"b", "2", "second"}, 20);
        AddRow(2, {"c", "3", "third"}, 30);
    }

    // Read when SetUp creates the list, so a derived fixture has to change it before calling the
    // base SetUp.
    DWORD style_ = LVS_SINGLESEL;
    HWND parent_ = 0;
    HWND list_ = 0;
};

TEST_F(ListViewTest, RowsKeepTheirTextsInEveryColumnWhereverTheyAreInserted) {
    EXPECT_EQ(AddColumn(0, "Name", 80, LVCFMT_LEFT), 0);
    EXPECT_EQ(AddColumn(5, "Size", 40, LVCFMT_RIGHT), 1); // past the end: appended
    EXPECT_EQ(SendMessage(list_, LVM_GETCOLUMNWIDTH, 1, 0), 40);
    EXPECT_EQ(AddRow(0, {"b", "2"}, 20), 0);
    // Inserting at 0 pushes "b" down to row 1, so the final order a, b, c differs from the order
    // of insertion.
    EXPECT_EQ(AddRow(0, {"a", "1"}, 10), 0);  // before b
    EXPECT_EQ(AddRow(99, {"c", "3"}, 30), 2); // past the end: appended
    ASSERT_EQ(SendMessage(list_, LVM_GETITEMCOUNT, 0, 0), 3);
    const char* expected[3][2] = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
    for (int16_t r = 0; r < 3; ++r) {
        for (int16_t c = 0; c < 2; ++c) {
            EXPECT_EQ(Text(r, c), expected[r][c]) << r << "," << c;
        }
        LVITEM item{};
        item.mask = LVIF_PARAM;
        item.iItem = r;
        ASSERT_TRUE(SendMessage(list_, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)));
        // The params 10, 20, 30 follow the rows in their final order, which shows that each moved
        // along with its row's texts.
        EXPECT_EQ(item.lParam, 10 * (r + 1));
    }
    // No such column or row: nothing is set, and an empty text comes back.
    LVITEM item{};
    // The list has columns 0 and 1 only, so column 2 is the first that does not exist; likewise
    // row 3 below, after rows 0 to 2.
    item.iSubItem = 2;
    item.pszText = const_cast<LPSTR>("x");
    EXPECT_FALSE(SendMessage(list_, LVM_SETITEMTEXT, 0, reinterpret_cast<LPARAM>(&item)));
    item.iSubItem = 1;
    EXPECT_FALSE(SendMessage(list_, LVM_SETITEMTEXT, 3, reinterpret_cast<LPARAM>(&item)));
    // For a missing row the buffer is not written at all, so the preset text comes back.
    EXPECT_EQ(Text(5, 0), "untouched");
    // A text longer than the buffer is cut to fit, ended with a 0.
    char small[3];
    item.pszText = small;
    item.cchTextMax = sizeof small;
    item.iSubItem = 0;
    AddRow(3, {"longer", "4"}, 40);
    // Three bytes take "lo" and the closing 0; the result, 2, leaves the 0 out.
    EXPECT_EQ(SendMessage(list_, LVM_GETITEMTEXT, 3, reinterpret_cast<LPARAM>(&item)), 2);
    EXPECT_STREQ(small, "lo");
}

TEST_F(ListViewTest, DeletingRowsMovesTheRestUpAndDeleteAllEmptiesTheList) {
    FillThree();
    EXPECT_TRUE(SendMessage(list_, LVM_DELETEITEM, 0, 0));
    EXPECT_FALSE(SendMessage(list_, LVM_DELETEITEM, 5, 0));
    ASSERT_EQ(SendMessage(list_, LVM_GETITEMCOUNT, 0, 0), 2);
    // The former row 1 is now row 0 and has kept its text in the last column too.
    EXPECT_EQ(Text(0, 2), "second");
    EXPECT_EQ(Text(1, 0), "c");
    EXPECT_TRUE(SendMessage(list_, LVM_DELETEALLITEMS, 0, 0));
    EXPECT_EQ(SendMessage(list_, LVM_GETITEMCOUNT, 0, 0), 0);
    EXPECT_EQ(Next(-1, LVNI_ALL), -1);
    // The columns stay.
    EXPECT_EQ(SendMessage(list_, LVM_GETCOLUMNWIDTH, 2, 0), 60);
}

TEST_F(ListViewTest, SingleSelectionKeepsOneSelectedRowAndGetNextItemFindsIt) {
    FillThree();
    EXPECT_EQ(Next(-1, LVNI_SELECTED), -1);
    EXPECT_EQ(Next(-1, LVNI_ALL), 0);
    EXPECT_EQ(Next(0, LVNI_ALL), 1);
    Select(1, LVIS_SELECTED);
    EXPECT_EQ(Next(-1, LVNI_SELECTED), 1);
    Select(2, LVIS_SELECTED);
    EXPECT_EQ(Next(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(Next(2, LVNI_SELECTED), -1); // searching starts after the start
    EXPECT_EQ(SendMessage(list_, LVM_GETITEMSTATE, 1, LVIS_SELECTED), 0);
    EXPECT_EQ(SendMessage(list_, LVM_GETITEMSTATE, 2, LVIS_SELECTED), LVIS_SELECTED);
    // Each change of a row's state is told: row 2 selected after row 1 lost it.
    const std::vector<Told>& told = Notifications();
    // Two selections make three notifications: row 1 gains the state, row 1 loses it, row 2 gains
    // it.
    ASSERT_EQ(told.size(), 3u);
    for (const Told& t : told) {
        EXPECT_EQ(t.code, LVN_ITEMCHANGED);
        EXPECT_EQ(t.id, static_cast<UINT>(kListId));
    }
    EXPECT_EQ(told[1].item, 1);
    EXPECT_EQ(told[1].newState, 0u);
    EXPECT_EQ(told[1].oldState, LVIS_SELECTED);
    EXPECT_EQ(told[2].item, 2);
    EXPECT_EQ(told[2].newState, LVIS_SELECTED);
    EXPECT_EQ(told[2].param, 30);
    // Clearing every row's selection at once (-1).
    Select(-1, 0);
    EXPECT_EQ(Next(-1, LVNI_SELECTED), -1);
}

class MultipleSelectionTest : public ListViewTest {
  protected:
    void SetUp() override {
        // Without LVS_SINGLESEL, selecting a row leaves the others selected. The style must be set
        // before the base SetUp creates the list.
        style_ = 0;
        ListViewTest::SetUp();
    }
};

TEST_F(MultipleSelectionTest, WithoutSingleSelectionRowsAreSelectedTogether) {
    FillThree();
    Select(0, LVIS_SELECTED);
    Select(2, LVIS_SELECTED);
    EXPECT_EQ(Next(-1, LVNI_SELECTED), 0);
    EXPECT_EQ(Next(0, LVNI_SELECTED), 2);
}

TEST_F(ListViewTest, TheUsersClicksReachTheParentAsNotifications) {
    FillThree();
    // Row 0 is selected first so that the double click on row 2 has a selection to replace. The
    // notification this causes is cleared before the clicks.
    Select(0, LVIS_SELECTED);
    Notifications().clear();

    platform::ListViewHeaderClicked(list_, 1);
    platform::ListViewHeaderClicked(list_, 3); // no such column: nothing
    ASSERT_EQ(Notifications().size(), 1u);
    EXPECT_EQ(Notifications()[0].code, LVN_COLUMNCLICK);
    // A header click concerns no row, so the item is -1 and the column is found in subItem.
    EXPECT_EQ(Notifications()[0].item, -1);
    EXPECT_EQ(Notifications()[0].subItem, 1);
    // The program decides the order: a click on a header leaves the rows as they are.
    EXPECT_EQ(Text(0, 0), "a");
    Notifications().clear();

    // A double click selects the row alone, then tells which row it was.
    platform::ListViewRowDoubleClicked(list_, 2);
    EXPECT_EQ(Next(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(Next(2, LVNI_SELECTED), -1);
    EXPECT_EQ(Next(-1, LVNI_FOCUSED), 2);
    // Stops the test here if nothing was told, since back() on an empty vector is undefined.
    ASSERT_FALSE(Notifications().empty());
    // The selection changes are told before the double click, so the double click is the last
    // entry. The reference is valid only until the record is cleared.
    const Told& last = Notifications().back();
    EXPECT_EQ(last.code, NM_DBLCLK);
    EXPECT_EQ(last.item, 2);
    EXPECT_EQ(last.param, 30);
    Notifications().clear();

    // The selection moved by the user (a click, a key), and a click on no row.
    platform::ListViewRowSelected(list_, 1);
    EXPECT_EQ(Next(-1, LVNI_SELECTED), 1);
    platform::ListViewRowSelected(list_, -1);
    EXPECT_EQ(Next(-1, LVNI_SELECTED), -1);
    // Moving the selection or dropping it tells state changes only, with no click or double click
    // among them.
    for (const Told& t : Notifications()) {
        EXPECT_EQ(t.code, LVN_ITEMCHANGED);
    }
    EXPECT_FALSE(Notifications().empty());
}

TEST_F(ListViewTest, HeadersWithoutSortingTellNothing) {
    DestroyWindow(list_);
    // The fixture's list lacks LVS_NOSORTHEADER, so another takes its place under the same parent
    // and id. Storing it in list_ lets the helpers fill the new list.
    list_ = CreateWindow(WC_LISTVIEW, "", WS_CHILD | LVS_REPORT | LVS_NOSORTHEADER, 0, 0, 300, 200,
                         parent_, static_cast<HMENU>(kListId), 0, nullptr);
    FillThree();
    Notifications().clear();
    // Column 0 exists, so the silence comes from the style and not from a missing column.
    platform::ListViewHeaderClicked(list_, 0);
    EXPECT_TRUE(Notifications().empty());
}

} // namespace
