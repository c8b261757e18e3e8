// The ship table window on the real main window: one row per ship in use, sorted by a
// click on a header (numbers by value, names ignoring case), filtered, counted, opening
// the ship editor on a double click and following what the editors change.
#include "tests/app/main_window_fixture.h"

#include "platform/qt/list_view.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"
#include "ships/ship_dialog.h"
#include "ships/ship_table.h"

#include <QTreeWidget>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::testing::ClickButton;
using platform::testing::ClickColumnHeader;
using platform::testing::DoubleClickListItem;
using platform::testing::QueueDialogScript;
using platform::testing::ReplaceText;

using Ids = std::vector<int>;

// Names fill their field with spaces and have no terminating zero, so pszName may be at most as
// long as sName. Fields not given here stay zero.
SHIPDATA MakeShip(uint16_t wID, uint16_t wRace, const char* pszName, uint16_t wFuel) {
    SHIPDATA ship{};
    ship.wID = wID;
    ship.wRace = wRace;
    std::memset(ship.sName, ' ', sizeof ship.sName);
    std::memcpy(ship.sName, pszName, std::strlen(pszName));
    ship.wFuel = wFuel;
    return ship;
}

// Four ships whose ids and fuel sort differently as numbers and as texts, and whose
// owners' short names differ in case: "anthari" comes first when case is ignored.
GalaxyBuilder ShipGalaxy() {
    // Each value differs from the others, so a column that showed the wrong field would be
    // noticed.
    SHIPDATA full = MakeShip(30, 1, "Dusk Heron", 1000);
    full.xCoord = 1234;
    full.yCoord = 2345;
    full.wShipType = 17;
    full.wDriveLevel = 6;
    full.wBeamWeapons = 4;
    full.wTorpLevel = 3;
    full.wCrew = 210;
    full.wColonists = 55;
    full.wTri = 11;
    full.wDur = 22;
    full.wMol = 33;
    full.wMoney = 4400;
    // Slots 0 to 3 hold the ids 9, 10, 2 and 30, so slot order and id order cannot be mistaken for
    // each other.
    return TestGalaxy()
        .Race(1, "The Ombrine League", "Ombrines", "Ombrine")
        .Race(2, "The Anthar Reach", "Anthari", "anthari")
        .Race(3, "The Belvic Union", "Belvics", "Belvic")
        .Ship(0, MakeShip(9, 2, "Zephyr Gull", 100))
        .Ship(1, MakeShip(10, 1, "amber reach", 9))
        .Ship(2, MakeShip(2, 3, "Copper Vane", 250))
        .Ship(3, full);
}

// Every test starts with the ship table open over the four ships of ShipGalaxy(). The helpers read
// it through list view messages, and ShownIds() also compares the answers with the Qt widget, so
// that a table right in one place and wrong in the other fails.
class ShipTableWindowTest : public MainWindowTest {
  protected:
    void SetUp() override {
        // The base class goes first because dir_ has to be ready for the files. If an assertion
        // fails in here, the test body is not run.
        MainWindowTest::SetUp();
        ASSERT_TRUE(ShipGalaxy().WriteFiles(dir_));
        ASSERT_TRUE(OpenMainWindow());
        ASSERT_TRUE(platform::testing::ChooseMenuItem(hwnd_, IDM_SHIP_TABLE));
        platform::testing::ProcessMessages();
        ASSERT_NE(hDlgShipTable, 0);
        list_ = GetDlgItem(hDlgShipTable, IDC_SHIPTABLE_LIST);
        ASSERT_NE(list_, 0);
    }

    // The row travels in the message's parameter and the column in iSubItem. At most 63 characters
    // fit the buffer, which starts empty so that a message that writes nothing yields an empty
    // text.
    std::string Text(int row, int column) const {
        char buffer[64] = "";
        LVITEM item{};
        item.iSubItem = static_cast<int16_t>(column);
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        SendMessage(list_, LVM_GETITEMTEXT, static_cast<WPARAM>(row),
                    reinterpret_cast<LPARAM>(&item));
        return buffer;
    }

    int Rows() const { return SendMessage(list_, LVM_GETITEMCOUNT, 0, 0); }

    // The ids in the table's order, as core keeps them and as the widget shows them.
    Ids ShownIds() const {
        Ids ids;
        QTreeWidget* tree = platform::ListViewWidgetOf(list_);
        EXPECT_NE(tree, nullptr);
        // A missing widget counts as -1 rows and so fails here instead of crashing. These are
        // EXPECT checks because an ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(tree ? tree->topLevelItemCount() : -1, Rows());
        for (int r = 0; r < Rows(); ++r) {
            ids.push_back(std::stoi(Text(r, COL_ID)));
            if (tree && tree->topLevelItem(r)) {
                EXPECT_EQ(tree->topLevelItem(r)->text(COL_NAME).toStdString(), Text(r, COL_NAME));
            }
        }
        return ids;
    }

    std::string CountText() const {
        char buffer[64];
        GetDlgItemText(hDlgShipTable, IDC_SHIPTABLE_COUNT, buffer, sizeof buffer);
        return buffer;
    }

    // Gives the row a ship has at this moment, or -1 when it is not shown. Sorting, filtering and
    // refilling move rows, so tests look a ship up again by its id.
    int RowOfId(int id) const {
        Ids ids = ShownIds();
        for (size_t r = 0; r < ids.size(); ++r) {
            if (ids[r] == id) {
                return static_cast<int>(r);
            }
        }
        return -1;
    }

    // Belongs to the table opened in SetUp() and is of no use once that window is closed.
    HWND list_ = 0;
};

TEST_F(ShipTableWindowTest, ShowsEveryShipInUseInOneRowWithItsFields) {
    EXPECT_EQ(ShownIds(), (Ids{2, 9, 10, 30})); // by id at first
    EXPECT_EQ(CountText(), "4 ships shown (of 4)");
    const char* headers[NUM_SHIP_COLUMNS] = {
        "Id",        "Name",     "Owner",        "X",      "Y",    "Hull",
        "Engine",    "Beams",    "Torpedo type", "Fuel",   "Crew", "Colonists",
        "Tritanium", "Duranium", "Molybdenum",   "Credits"};
    for (int c = 0; c < NUM_SHIP_COLUMNS; ++c) {
        char title[32] = "";
        LVCOLUMN column{};
        // The mask names the fields wanted; the title is copied into the buffer given with it.
        column.mask = LVCF_TEXT;
        column.pszText = title;
        column.cchTextMax = sizeof title;
        ASSERT_TRUE(SendMessage(list_, LVM_GETCOLUMN, static_cast<WPARAM>(c),
                                reinterpret_cast<LPARAM>(&column)));
        EXPECT_STREQ(title, headers[c]);
    }
    const int row = RowOfId(30);
    ASSERT_GE(row, 0);
    // The owner, drive level 6 and torpedo level 3 appear as names, while hull 17 stays a number.
    const char* expected[NUM_SHIP_COLUMNS] = {
        "30", "Dusk Heron",    "Ombrine", "1234", "2345", "17", "HeavyNove Drive 6",
        "4",  "Mark 2 Photon", "1000",    "210",  "55",   "11", "22",
        "33", "4400"};
    for (int c = 0; c < NUM_SHIP_COLUMNS; ++c) {
        EXPECT_EQ(Text(row, c), expected[c]) << "column " << c;
    }
}

TEST_F(ShipTableWindowTest, AClickOnAHeaderSortsByItsColumnAndASecondTheOtherWay) {
    // The cases share one window, so each starts from the descending order the last one left, and
    // a first click on another column still has to sort upwards. By owner that gives anthari (9),
    // Belvic (2), then the two Ombrine ships 10 and 30 from slots 1 and 3. The second click turns
    // the owners round but keeps 10 before 30.
    struct Case {
        int column;
        Ids first;  // after one click on the header
        Ids second; // after another
    } const cases[] = {
        // Names ignoring case; equal owners stay in slot order either way.
        {COL_OWNER, {9, 2, 10, 30}, {10, 30, 2, 9}},
        {COL_NAME, {10, 2, 30, 9}, {9, 30, 2, 10}},
        // Numbers by value, not as texts ("10" < "9", "1000" < "250").
        {COL_FUEL, {10, 9, 2, 30}, {30, 2, 9, 10}},
        {COL_ID, {2, 9, 10, 30}, {30, 10, 9, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        ClickColumnHeader(list_, c.column);
        EXPECT_EQ(ShownIds(), c.first);
        ClickColumnHeader(list_, c.column);
        EXPECT_EQ(ShownIds(), c.second);
    }
    EXPECT_EQ(CountText(), "4 ships shown (of 4)");
}

TEST_F(ShipTableWindowTest, TheFilterShowsShipsWhoseIdNameOrOwnerHoldIt) {
    // The text may stand anywhere in a field. "3" finds id 30 but not ship 2, whose owner is race
    // 3, as owners are searched by short name and not by number. The total in brackets stays 4
    // whatever is filtered out, and the word is singular for one ship only.
    struct Case {
        const char* filter;
        Ids shown;
        const char* count;
    } const cases[] = {
        {"HERON", {30}, "1 ship shown (of 4)"},        // name, any case
        {"anTH", {9}, "1 ship shown (of 4)"},          // owner
        {"3", {30}, "1 ship shown (of 4)"},            // id
        {"e", {2, 9, 10, 30}, "4 ships shown (of 4)"}, // in every name
        {"1000", {}, "0 ships shown (of 4)"},          // fuel is not looked at
        {"", {2, 9, 10, 30}, "4 ships shown (of 4)"},
    };
    HWND filter = GetDlgItem(hDlgShipTable, IDC_SHIPTABLE_FILTER);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        // Replaces the previous filter, so the cases do not add up and the empty one brings all
        // ships back.
        ReplaceText(filter, c.filter);
        EXPECT_EQ(ShownIds(), c.shown);
        EXPECT_EQ(CountText(), c.count);
    }
}

TEST_F(ShipTableWindowTest, ADoubleClickOpensTheEditorOnThatShipAndTheTableShowsTheEdit) {
    ClickColumnHeader(list_, COL_FUEL); // 10, 9, 2, 30: rows no longer in slot order
    const int row = RowOfId(2);
    ASSERT_EQ(row, 2);
    int16_t shownId = -1;
    // The script has to be queued before the double click, because the editor is modal and runs
    // inside that call. Its click on OK is what lets the call return.
    QueueDialogScript("ViewShipDlgBox", [&shownId](HWND hDlg) {
        BOOL ok = FALSE;
        shownId = static_cast<int16_t>(GetDlgItemInt(hDlg, IDC_SHIP_ID, &ok, FALSE));
        HWND name = GetDlgItem(hDlg, IDC_SHIP_NAME);
        ReplaceText(name, "Copper Wake");
        ClickButton(GetDlgItem(hDlg, IDOK));
    });
    DoubleClickListItem(list_, row);
    // No script left over proves that the editor really opened.
    EXPECT_EQ(platform::testing::PendingDialogScripts(), 0u);
    EXPECT_EQ(shownId, 2);
    // iScrollPos counts from 1, so it is one more than the slot.
    EXPECT_EQ(iScrollPos, 3); // slot 2
    // Refilled after the editor closed, in the same order, the ship still selected.
    EXPECT_EQ(ShownIds(), (Ids{10, 9, 2, 30}));
    EXPECT_EQ(Text(row, COL_NAME), "Copper Wake");
    // Starting from -1 searches from the first row, and the answer would be -1 if the refill had
    // lost the selection.
    EXPECT_EQ(SendMessage(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), row);
}

TEST_F(ShipTableWindowTest, EnterOpensTheSelectedShipAndOneEditorIsOpenAtATime) {
    // Sorted by id the rows are 2, 9, 10 and 30, so row 1 is ship 9.
    platform::testing::ClickListItem(list_, 1); // ship 9, in slot 0
    int16_t shownId = -1;
    int beeps = -1;
    QueueDialogScript("ViewShipDlgBox", [&](HWND hDlg) {
        BOOL ok = FALSE;
        shownId = static_cast<int16_t>(GetDlgItemInt(hDlg, IDC_SHIP_ID, &ok, FALSE));
        // Another double click while this editor is open opens no second one.
        const int before = platform::testing::BeepCount();
        DoubleClickListItem(list_, 3);
        beeps = platform::testing::BeepCount() - before;
        ClickButton(GetDlgItem(hDlg, IDOK));
    });
    platform::testing::PressKey(VK_RETURN, false, list_);
    EXPECT_EQ(platform::testing::PendingDialogScripts(), 0u);
    EXPECT_EQ(shownId, 9);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(iScrollPos, 1);
}

TEST_F(ShipTableWindowTest, TheListFillsTheWindowWhateverItsSize) {
    // Not a rectangle but four distances in dialog units, which MapDialogRect turns into pixels
    // for the dialog's font, across for left and right and down for top and bottom.
    RECT margins{4, 21, 4, 4};
    MapDialogRect(hDlgShipTable, &margins);
    // The second size is smaller than the first, so the list has to shrink with its window as well
    // as grow.
    for (const auto& [width, height] : {std::pair{900, 500}, std::pair{420, 260}}) {
        SCOPED_TRACE(width);
        RECT window;
        GetWindowRect(hDlgShipTable, &window);
        MoveWindow(hDlgShipTable, window.left, window.top, static_cast<int16_t>(width),
                   static_cast<int16_t>(height), TRUE);
        platform::testing::ProcessMessages();
        RECT client, list;
        GetClientRect(hDlgShipTable, &client);
        GetWindowRect(list_, &list);
        // GetWindowRect answers in screen coordinates. Taking away the screen position of the
        // client area's corner makes the list comparable with the client rectangle.
        POINT origin{0, 0};
        ClientToScreen(hDlgShipTable, &origin);
        EXPECT_EQ(list.left - origin.x, margins.left);
        EXPECT_EQ(list.top - origin.y, margins.top);
        EXPECT_EQ(client.right - (list.right - origin.x), margins.right);
        EXPECT_EQ(client.bottom - (list.bottom - origin.y), margins.bottom);
    }
}

TEST_F(ShipTableWindowTest, RenamingARaceShowsItsNewShortNameInTheTable) {
    QueueDialogScript("RaceDlgBox", [](HWND hDlg) {
        // The fields are numbered from 0 and the races from 1, hence + 1 for race 2, the owner of
        // ship 9.
        SetDlgItemText(hDlg, IDC_RACE_ADJECTIVE + 1, "Zantic"); // race 2
        ClickButton(GetDlgItem(hDlg, IDOK));
    });
    ASSERT_TRUE(platform::testing::ChooseMenuItem(hwnd_, IDM_RACES));
    EXPECT_EQ(Text(RowOfId(9), COL_OWNER), "Zantic");
}

TEST_F(ShipTableWindowTest, OpeningAgainKeepsTheOneWindowAndClosingDestroysIt) {
    // Kept apart because hDlgShipTable becomes 0 on closing, while the old handle is still needed
    // to show that the window is gone.
    const HWND first = hDlgShipTable;
    ASSERT_TRUE(platform::testing::ChooseMenuItem(hwnd_, IDM_SHIP_TABLE));
    EXPECT_EQ(hDlgShipTable, first);
    EXPECT_TRUE(IsWindowVisible(first));
    platform::testing::CloseFromTitleBar(first);
    platform::testing::ProcessMessages();
    EXPECT_EQ(hDlgShipTable, 0);
    EXPECT_FALSE(IsWindow(first));
    // Escape closes it too.
    ASSERT_TRUE(platform::testing::ChooseMenuItem(hwnd_, IDM_SHIP_TABLE));
    ASSERT_NE(hDlgShipTable, 0);
    // The list is looked up again, as list_ belonged to the window closed above.
    platform::testing::PressKey(VK_ESCAPE, false, GetDlgItem(hDlgShipTable, IDC_SHIPTABLE_LIST));
    EXPECT_EQ(hDlgShipTable, 0);
}

} // namespace
