// The list view on real widgets: the QTreeWidget shows the rows and columns that the
// program sets, and the user's clicks on it (a row, a header, a double click) reach the
// parent as the notifications of the original control.
#include "ui_fixture.h"

#include "platform/qt/list_view.h"
#include "tests/platform-core/list_view_calls.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <string>
#include <vector>

using namespace uitest;
namespace drive = platform::testing;

namespace {

// One WM_NOTIFY as the parent got it. The hook in SetUp copies the fields out of the NMLISTVIEW,
// so the tests can look at them after the send that carried the structure has ended.
struct Told {
    UINT code;
    int16_t item;
    int16_t subItem;
    UINT newState;
};

constexpr int16_t kListId = 9;

class ListViewWidgetTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // Claims only a WM_NOTIFY whose wParam is the list's id; for everything else it returns
        // false and leaves result untouched.
        SetHook([this](HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
            if (message != WM_NOTIFY || wParam != static_cast<WPARAM>(kListId)) {
                return false;
            }
            // Every notification is read as an NMLISTVIEW, NM_DBLCLK included, so the sender has
            // to fill iItem for a double click too.
            const auto* list = reinterpret_cast<const NMLISTVIEW*>(lParam);
            told_.push_back({list->hdr.code, list->iItem, list->iSubItem, list->uNewState});
            *result = 0;
            return true;
        });
        owner_ = CreateTestWindow();
        created_.push_back(owner_);
        list_ = CreateWindow(
            WC_LISTVIEW, "", WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL, 10, 10,
            360, 200, owner_, static_cast<HMENU>(kListId), TestInstance(), nullptr);
        ASSERT_NE(list_, 0);
        tree_ = platform::ListViewWidgetOf(list_);
        // Fatal, because the tests and Shown use tree_ without a check of their own.
        ASSERT_NE(tree_, nullptr);
        listview::AddColumn(list_, 0, "Name", 120, LVCFMT_LEFT);
        listview::AddColumn(list_, 1, "Fuel", 60, LVCFMT_RIGHT);
        // The rows are not in the text order of the Fuel column: "100" sorts before "9", so an
        // ascending sort by Qt would put Birch above Ash and show up in the header click test.
        listview::AddRow(list_, 0, {"Ash", "9"}, 0);
        listview::AddRow(list_, 1, {"Birch", "100"}, 0);
        drive::ProcessMessages();
        // Cleared only after the pending messages have run; the other way round, a late
        // notification from the set-up could be taken for one of the test's own.
        told_.clear();
    }

    // Reads the widget itself and not the control's messages, so it checks what reaches Qt. The
    // texts come from top to bottom, and the result is empty when there are no rows.
    std::vector<std::string> Shown(int column) const {
        std::vector<std::string> texts;
        for (int r = 0; r < tree_->topLevelItemCount(); ++r) {
            texts.push_back(tree_->topLevelItem(r)->text(column).toStdString());
        }
        return texts;
    }

    // Asks by message, as a program would. Starting at -1 puts the search before the first row, so
    // row 0 can be found too; with no selected row the answer is -1.
    LRESULT Selected() const {
        return SendMessage(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
    }

    HWND owner_ = 0;
    HWND list_ = 0;
    QTreeWidget* tree_ = nullptr;
    std::vector<Told> told_;
};

using Texts = std::vector<std::string>;

TEST_F(ListViewWidgetTest, TheWidgetShowsTheColumnsAndRowsTheProgramSets) {
    ASSERT_EQ(tree_->columnCount(), 2);
    EXPECT_EQ(tree_->headerItem()->text(0).toStdString(), "Name");
    EXPECT_EQ(tree_->headerItem()->text(1).toStdString(), "Fuel");
    EXPECT_EQ(tree_->header()->sectionSize(0), 120);
    EXPECT_EQ(Shown(0), (Texts{"Ash", "Birch"}));
    EXPECT_EQ(Shown(1), (Texts{"9", "100"}));
    // The alignment is a set of flags that can hold a vertical part as well, hence the bit test
    // and not a comparison.
    EXPECT_TRUE(tree_->topLevelItem(0)->textAlignment(1) & Qt::AlignRight);
    EXPECT_FALSE(tree_->topLevelItem(0)->textAlignment(0) & Qt::AlignRight);

    // A column put in front moves every row's texts over by one.
    listview::AddColumn(list_, 0, "Id", 30, LVCFMT_RIGHT);
    EXPECT_EQ(tree_->headerItem()->text(0).toStdString(), "Id");
    EXPECT_EQ(Shown(0), (Texts{"", ""}));
    EXPECT_EQ(Shown(1), (Texts{"Ash", "Birch"}));
    EXPECT_EQ(Shown(2), (Texts{"9", "100"}));

    SendMessage(list_, LVM_DELETEITEM, 0, 0);
    // The names are in column 1 by now, since "Id" went in front of them.
    EXPECT_EQ(Shown(1), (Texts{"Birch"}));
    SendMessage(list_, LVM_DELETEALLITEMS, 0, 0);
    EXPECT_EQ(tree_->topLevelItemCount(), 0);
    EXPECT_TRUE(told_.empty()); // what the program does is not told back to it
}

TEST_F(ListViewWidgetTest, TheSelectionIsOneWhetherTheProgramOrTheUserSetsIt) {
    LVITEM item{};
    // stateMask names the bits that the message may change; with a zero mask the state would be
    // ignored.
    item.state = item.stateMask = LVIS_SELECTED;
    SendMessage(list_, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&item));
    EXPECT_TRUE(tree_->topLevelItem(1)->isSelected());
    EXPECT_FALSE(tree_->topLevelItem(0)->isSelected());

    // Drops whatever the program's own selection may have caused, so that back() can only be the
    // click's doing.
    told_.clear();
    drive::ClickListItem(list_, 0);
    EXPECT_EQ(Selected(), 0);
    EXPECT_TRUE(tree_->topLevelItem(0)->isSelected());
    EXPECT_FALSE(tree_->topLevelItem(1)->isSelected());
    // Fatal, since back() on an empty vector is undefined. Only the last notification is looked
    // at, because moving the selection from row 1 to row 0 may bring several.
    ASSERT_FALSE(told_.empty());
    EXPECT_EQ(told_.back().code, LVN_ITEMCHANGED);
    EXPECT_EQ(told_.back().item, 0);
    EXPECT_TRUE(told_.back().newState & LVIS_SELECTED);
}

TEST_F(ListViewWidgetTest, AClickOnAHeaderAndADoubleClickOnARowAreTold) {
    drive::ClickColumnHeader(list_, 1);
    ASSERT_EQ(told_.size(), 1u);
    EXPECT_EQ(told_[0].code, LVN_COLUMNCLICK);
    EXPECT_EQ(told_[0].subItem, 1);
    EXPECT_EQ(Shown(0), (Texts{"Ash", "Birch"})); // the program orders the rows, not Qt

    told_.clear();
    drive::DoubleClickListItem(list_, 1);
    // The clicks that make up a double click may send notifications of their own, so the count is
    // left open and NM_DBLCLK has to come last.
    ASSERT_FALSE(told_.empty());
    EXPECT_EQ(told_.back().code, NM_DBLCLK);
    EXPECT_EQ(told_.back().item, 1);
    EXPECT_EQ(Selected(), 1);
}

} // namespace
