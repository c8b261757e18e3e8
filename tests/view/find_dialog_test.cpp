/*
 * Runs the planet-finding dialog under scripted clicks and keystrokes and checks its list, its
 * name, number and coordinate fields, and what it leaves behind on closing. The fixture changes
 * the shared planet table first, because the dialog reads its planets from there. A script then
 * works inside the modal dialog and closes it. After that a test looks at the results outside it:
 * the info bar, the display offsets passed in by pointer, the beeps and the message boxes.
 */
#include "view/find_dialog.h"

#include "edit/info_bar.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"
#include "tests/support/stand_in_main.h"
#include "view/display_options.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace t = platform::testing;

// Planet ids run from 1 to NUM_PLANETS and index the table directly. A test must make its changes
// to names and flags before it opens the dialog, which fills its list on opening.
class FindDialogTest : public StandInMainTest {
  protected:
    void SetUp() override {
        StandInMainTest::SetUp();
        // A fresh copy for each test: the dialog gets a pointer to it and moves its offsets, so a
        // shared one would carry the last position into the next test.
        options = DisplayOptions;
        // A few names out of order; the rest keep "P001".."P500".
        Name(17, "Zeta");
        Name(3, "alpha");
        Name(250, "Beta");
        Name(8, "Belmorane");
    }
    // The name must fit szPlanetName with its terminating zero, since strcpy checks no length.
    static void Name(int id, const char* name) {
        LockedPlanets planets;
        std::strcpy(planets(id).szPlanetName, name);
    }
    // Only the flag is set. Name and coordinates stay in the record, which is why a removed planet
    // can still be found by its number.
    static void Remove(int id) {
        LockedPlanets planets;
        planets(id).bUnplaced = 1;
    }
    // Opens the dialog and runs script inside it; the dialog's result.
    int16_t Open(std::function<void(HWND)> script) {
        // The script has to be queued first, because DialogBoxParam returns only once the dialog
        // has closed. For the same reason a script must end by closing the dialog, and may capture
        // the test's locals by reference.
        t::QueueDialogScript("FindDlgBox", std::move(script));
        return DialogBoxParam(hTestInstance, "FindDlgBox", hwndMain, FINDDLGPROC,
                              reinterpret_cast<LPARAM>(&options));
    }
    static std::string Text(HWND hDlg, int16_t id) {
        char text[64];
        GetDlgItemText(hDlg, id, text, sizeof text);
        return text;
    }
    static std::vector<std::string> ListEntries(HWND hDlg) {
        std::vector<std::string> entries;
        LRESULT n = SendDlgItemMessage(hDlg, IDC_FIND_LIST, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < n; ++i) {
            char text[64] = {};
            SendDlgItemMessage(hDlg, IDC_FIND_LIST, LB_GETTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(text));
            entries.push_back(text);
        }
        return entries;
    }
    static std::string Selected(HWND hDlg) {
        LRESULT i = SendDlgItemMessage(hDlg, IDC_FIND_LIST, LB_GETCURSEL, 0, 0);
        // LB_GETCURSEL gives a negative value when nothing is selected, which becomes an empty
        // string here instead of an index.
        return i < 0 ? "" : ListEntries(hDlg)[static_cast<size_t>(i)];
    }
    static std::string Coords(int id) {
        PLANET p = Record(id);
        return "(" + std::to_string(p.xCoord) + "," + std::to_string(p.yCoord) + ")";
    }
    // Replaces what the field holds. The dialog reacts after each character, so typing "42" passes
    // through "4" and may change the selection on the way.
    static void Type(HWND hDlg, int16_t id, const std::string& text) {
        HWND field = GetDlgItem(hDlg, id);
        t::ClickToFocus(field);
        t::ReplaceText(field, text);
    }
    static void Cancel(HWND hDlg) { t::ClickButton(GetDlgItem(hDlg, IDCANCEL)); }

    DISPLAY_OPTIONS options;
};

TEST_F(FindDialogTest, ListsThePlacedPlanetsSortedAndShowsTheFirst) {
    // "Zeta" would sort last, so with it gone the list must end with "P500". The two removals
    // leave 500 - 2 = 498 entries.
    Remove(17);
    Remove(400);
    std::vector<std::string> entries;
    std::string coords, number, name;
    Open([&](HWND hDlg) {
        entries = ListEntries(hDlg);
        coords = Text(hDlg, IDC_FIND_COORDS);
        number = Text(hDlg, IDC_FIND_NUMBER);
        name = Text(hDlg, IDC_FIND_NAME);
        EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, IDC_FIND_LIST));
        Cancel(hDlg);
    });
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(entries.size(), 498u);
    EXPECT_EQ(entries[0], "alpha");
    EXPECT_EQ(entries[1], "Belmorane");
    // The order ignores case: by character code "alpha" would come after the capitals. "Belmorane"
    // precedes "Beta" because l sorts before t.
    EXPECT_EQ(entries[2], "Beta");
    EXPECT_EQ(entries[3], "P001");
    EXPECT_EQ(entries.back(), "P500");
    for (const std::string& e : entries) {
        EXPECT_NE(e, "Zeta");
        EXPECT_NE(e, "P400");
    }
    EXPECT_EQ(coords, Coords(3));
    EXPECT_EQ(number, "3");
    EXPECT_EQ(name, "alpha");
    EXPECT_EQ(BarInfo.bOK, 0); // Cancel chose nothing
    EXPECT_TRUE(t::DialogsLeftOpen().empty());
}

TEST_F(FindDialogTest, SelectingAnEntryShowsItsPlanet) {
    Open([&](HWND hDlg) {
        t::ClickListItem(GetDlgItem(hDlg, IDC_FIND_LIST), 2); // "Beta"
        EXPECT_EQ(Text(hDlg, IDC_FIND_COORDS), Coords(250));
        EXPECT_EQ(Text(hDlg, IDC_FIND_NUMBER), "250");
        EXPECT_EQ(Text(hDlg, IDC_FIND_NAME), "Beta");
        Cancel(hDlg);
    });
}

TEST_F(FindDialogTest, TypingTheStartOfANameSelectsTheFirstMatchIgnoringCase) {
    Open([&](HWND hDlg) {
        // Both "Belmorane" and "Beta" begin with these letters, and the first in list order wins.
        // The field keeps the text as typed and is not completed to the full name.
        Type(hDlg, IDC_FIND_NAME, "BE");
        EXPECT_EQ(Selected(hDlg), "Belmorane");
        EXPECT_EQ(Text(hDlg, IDC_FIND_COORDS), Coords(8));
        EXPECT_EQ(Text(hDlg, IDC_FIND_NUMBER), "8");
        EXPECT_EQ(Text(hDlg, IDC_FIND_NAME), "BE");

        // No name begins with it: nothing changes.
        t::ClickListItem(GetDlgItem(hDlg, IDC_FIND_LIST), 2); // "Beta"
        Type(hDlg, IDC_FIND_NAME, "Q");
        EXPECT_EQ(Selected(hDlg), "Beta");
        EXPECT_EQ(Text(hDlg, IDC_FIND_COORDS), Coords(250));
        EXPECT_EQ(Text(hDlg, IDC_FIND_NUMBER), "250");
        EXPECT_EQ(Text(hDlg, IDC_FIND_NAME), "Q");
        Cancel(hDlg);
    });
}

TEST_F(FindDialogTest, NumbersOutsideOneToFiveHundredChangeNothing) {
    // Typing goes a character at a time: the field shows first what is typed first, then
    // the whole text, which must leave the planet of the first part.
    const struct {
        const char* first;
        const char* then;
        const char* name; // shown after both
    } cases[] = {
        {"250", "", "Beta"}, {"0", "", "Beta"},   {"x", "", "Beta"},     {"-1", "", "Beta"},
        {"50", "1", "P050"}, {"25", "x", "P025"}, {"70", "000", "P070"},
    };
    Open([&](HWND hDlg) {
        HWND number = GetDlgItem(hDlg, IDC_FIND_NUMBER);
        // The order of the rows matters: "250" selects Beta, and the next three rows must leave it
        // selected. In the others the first part selects a planet and the rest spoils the number:
        // 50 becomes 501, and 70 grows to 70000, which is also too large for 16 bits.
        for (const auto& c : cases) {
            Type(hDlg, IDC_FIND_NUMBER, c.first);
            // Adds to the text already in the field, where Type would replace it.
            t::TypeText(number, c.then);
            EXPECT_EQ(Text(hDlg, IDC_FIND_NUMBER), std::string(c.first) + c.then);
            EXPECT_EQ(Text(hDlg, IDC_FIND_NAME), c.name) << c.first << c.then;
            EXPECT_EQ(Selected(hDlg), c.name) << c.first << c.then;
        }
        EXPECT_EQ(Text(hDlg, IDC_FIND_COORDS), Coords(70));
        Cancel(hDlg);
    });
}

TEST_F(FindDialogTest, ARemovedPlanetIsFoundByNumberAndCentred) {
    Remove(42);
    {
        LockedPlanets planets;
        planets(42).xCoord = 2400;
        planets(42).yCoord = 2300;
    }
    std::string selectedAfterTyping;
    Open([&](HWND hDlg) {
        Type(hDlg, IDC_FIND_NUMBER, "42");
        EXPECT_EQ(Text(hDlg, IDC_FIND_NAME), "P042");
        EXPECT_EQ(Text(hDlg, IDC_FIND_COORDS), "(2400,2300)");
        // Kept for a check after closing: the fields already show planet 42 while the list still
        // marks another one.
        selectedAfterTyping = Selected(hDlg);
        t::ClickButton(GetDlgItem(hDlg, IDOK));
    });
    EXPECT_EQ(selectedAfterTyping, "P004"); // "4" selected it; P042 is not listed
    EXPECT_EQ(BarInfo.bOK, 1);
    EXPECT_EQ(BarInfo.planet.ID, 42);
    EXPECT_EQ(BarText(IDC_BAR_NAME), "P042");
    EXPECT_EQ(BarText(IDC_BAR_X), "2400");
    // Centred on the main window: 640 x 480 pixels at zoom 25.
    EXPECT_EQ(int32_t{options.xOffset}, 2400 - 192);
    // 480 pixels at 15 twips each are 7200 twips. At 25 twips a unit that is 288 units, half of
    // which is 144. The width gives 9600 / 25 = 384, half of it 192.
    EXPECT_EQ(int32_t{options.yOffset}, 2300 - 144);
    EXPECT_EQ(GetScrollPos(hwndMain, SB_HORZ), 2400 - 192);
    EXPECT_EQ(t::BeepCount(), 1);
}

TEST_F(FindDialogTest, TwoPlanetsWithOneNameBothSelectTheFirst) {
    Name(30, "Twin");
    Name(12, "Twin");
    std::vector<std::string> numbers;
    Open([&](HWND hDlg) {
        HWND list = GetDlgItem(hDlg, IDC_FIND_LIST);
        // A start index of -1 searches from the top. The list is sorted, so the second "Twin" is
        // the next row.
        LRESULT first = SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                    reinterpret_cast<LPARAM>("Twin"));
        ASSERT_GE(first, 0);
        for (LRESULT i : {first, first + 1}) {
            t::ClickListItem(list, static_cast<int>(i));
            EXPECT_EQ(Selected(hDlg), "Twin");
            numbers.push_back(Text(hDlg, IDC_FIND_NUMBER));
        }
        // A double click chooses the entry and closes the dialog, so no button is needed.
        t::DoubleClickListItem(list, static_cast<int>(first + 1));
    });
    // Both rows must give 12, the lower of the two numbers, even when the second row is the one
    // clicked.
    EXPECT_EQ(numbers, (std::vector<std::string>{"12", "12"}));
    EXPECT_EQ(BarInfo.planet.ID, 12);
}

// Enter is Find and Escape is Cancel wherever the focus is: in the list, in the name
// field after typing, in the number field after typing.
TEST_F(FindDialogTest, EnterFindsAndEscapeCancelsFromEveryField) {
    struct Case {
        int16_t idFocus;
        const char* typed; // nullptr: nothing typed
        WPARAM key;
        int16_t foundId; // 0: nothing found
    } const cases[] = {
        {IDC_FIND_LIST, nullptr, VK_RETURN, 3},   {IDC_FIND_NAME, "Bel", VK_RETURN, 8},
        {IDC_FIND_NUMBER, "250", VK_RETURN, 250}, {IDC_FIND_LIST, nullptr, VK_ESCAPE, 0},
        {IDC_FIND_NAME, "Zet", VK_ESCAPE, 0},     {IDC_FIND_NUMBER, "17", VK_ESCAPE, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.idFocus << " key " << c.key);
        // The cases share one fixture, so a planet found by an earlier case would otherwise still
        // be there for an Escape case.
        BarInfo = {};
        bool closedByKey = false;
        Open([&](HWND hDlg) {
            if (c.typed) {
                Type(hDlg, c.idFocus, c.typed);
            } else {
                t::ClickToFocus(GetDlgItem(hDlg, c.idFocus));
            }
            t::PressKey(c.key);
            // Read inside the script, straight after the key, to show that the key itself closed
            // the dialog.
            closedByKey = !IsWindowVisible(hDlg);
        });
        EXPECT_TRUE(closedByKey);
        EXPECT_EQ(BarInfo.bOK, c.foundId != 0 ? 1 : 0);
        EXPECT_EQ(BarInfo.planet.ID, c.foundId);
        EXPECT_TRUE(t::DialogsLeftOpen().empty());
        t::ClearRecords();
    }
    EXPECT_EQ(t::BeepCount(), 0);
}

TEST_F(FindDialogTest, EnterOnTheFindButtonFinds) {
    Open([&](HWND hDlg) {
        t::ClickListItem(GetDlgItem(hDlg, IDC_FIND_LIST), 1); // "Belmorane"
        t::PressKey(VK_TAB);                                  // to Find
        EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, IDOK));
        t::PressKey(VK_RETURN);
    });
    EXPECT_EQ(BarInfo.planet.ID, 8);
    EXPECT_TRUE(t::DialogsLeftOpen().empty());
}

TEST_F(FindDialogTest, WithNoPlanetsItSaysSoAndCloses) {
    for (int id = 1; id <= NUM_PLANETS; ++id) {
        Remove(id);
    }
    // Queued beforehand because the message box comes up during the DialogBoxParam call below.
    t::QueueMessageBoxAnswer(IDOK);
    // Called directly and not through Open: the dialog closes by itself, so there is nothing for a
    // script to do.
    const int16_t result = DialogBoxParam(hTestInstance, "FindDlgBox", hwndMain, FINDDLGPROC,
                                          reinterpret_cast<LPARAM>(&options));
    EXPECT_EQ(result, 0);
    ASSERT_EQ(t::MessageBoxes().size(), 1u);
    EXPECT_EQ(t::MessageBoxes()[0].text, "There are no planets");
    EXPECT_EQ(t::MessageBoxes()[0].caption, "Zenorama");
    EXPECT_EQ(t::MessageBoxes()[0].flags, MB_ICONEXCLAMATION | MB_OK);
    EXPECT_EQ(t::BeepCount(), 1);
    EXPECT_TRUE(t::DialogsLeftOpen().empty());
    EXPECT_EQ(BarInfo.bOK, 0);
}

} // namespace
