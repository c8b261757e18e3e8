// The ship dialog: what it shows, stepping through the ships, picking one by name, what
// it takes back and what it refuses.
#include "model/galaxy.h"
#include "model/modified.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"
#include "ships/ship_dialog.h"
#include "tests/ships/dialog_fixture.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace {

namespace t = platform::testing;
using Strings = std::vector<std::string>;

using ShipDialogTest = DialogTest;

// Brings a name to the 20 characters of a stored one, cutting or filling with spaces. The name
// list holds its entries padded like this as well, so expected entries go through here.
std::string Padded(std::string name) {
    name.resize(20, ' ');
    return name;
}

// Takes exactly width characters, because names and codes in a ship record are filled with spaces
// and have no terminator to stop at.
std::string Field(const char* field, size_t width) {
    return std::string(field, width);
}

std::string Number(uint16_t value) {
    return std::to_string(value);
}

// Ties a control to the value it must show, so that ExpectShows can check all number fields in one
// loop.
struct ShownNumber {
    int16_t id;
    uint16_t value;
};

// Every number field and the value of the ship it must show.
std::vector<ShownNumber> ShownNumbers(const SHIPDATA& s) {
    // The beam, bay and launcher fields here are counts; the beam and torpedo levels appear in
    // lists instead and are checked through Selected.
    return {{IDC_SHIP_ID, s.wID},
            {IDC_SHIP_X, s.xCoord},
            {IDC_SHIP_Y, s.yCoord},
            {IDC_SHIP_FUEL, s.wFuel},
            {IDC_SHIP_CREW, s.wCrew},
            {IDC_SHIP_COLONISTS, s.wColonists},
            {IDC_SHIP_SUPPLIES, s.wSupplies},
            {IDC_SHIP_TRI, s.wTri},
            {IDC_SHIP_DUR, s.wDur},
            {IDC_SHIP_MOL, s.wMol},
            {IDC_SHIP_MONEY, s.wMoney},
            {IDC_SHIP_TYPE, s.wShipType},
            {IDC_SHIP_BEAMS, s.wBeamWeapons},
            {IDC_SHIP_BAYS, s.wFighterBays},
            {IDC_SHIP_LAUNCHERS, s.wTorpsBays},
            {IDC_SHIP_TORPS, s.wTorps}};
}

// Engine levels start at 1, so entry 0 is level 1 and level 3 is entry 2, "StarDrive 3". The texts
// of the three tables are compared exactly and must match the dialog's lists letter by letter.
const Strings kEngines = {"StarDrive 1",      "StarDrive 2",   "StarDrive 3",
                          "SuperStarDrive 4", "NovaDrive 5",   "HeavyNove Drive 6",
                          "Quantum Drive 7",  "Hyper Drive 8", "Transwarp Drive"};
// Beam and torpedo levels start at 0 for none, so here the entry number is the level itself: beam
// level 9 is "Heavy Disruptor", torpedo level 3 "Mark 2 Photon".
const Strings kBeams = {"No beams", "Laser",           "X-Ray Laser", "Plasma Bolt",
                        "Blaster",  "Positron Beam",   "Disruptor",   "Heavy Blaster",
                        "Phaser",   "Heavy Disruptor", "Heavy Phaser"};
const Strings kTorps = {"No torps",      "Mark 1 Photon", "Proton torp",   "Mark 2 Photon",
                        "Gamma bomb",    "Mark 3 Photon", "Mark 4 Photon", "Mark 5 Photon",
                        "Mark 6 Photon", "Mark 7 Photon", "Mark 8 Phoont"};

// Goes on after a mismatch and names the control, so one run lists every wrong field.
void ExpectShows(HWND hDlg, const SHIPDATA& ship) {
    for (auto [id, value] : ShownNumbers(ship)) {
        EXPECT_EQ(DialogTest::Text(hDlg, id), Number(value)) << "control " << id;
    }
}

TEST_F(ShipDialogTest, ShowsTheShipOnShowTheNamesOwnersAndChoiceTables) {
    Load(ShipsGalaxy(3));
    // Position 2 is neither the first ship nor the last, so a dialog that ignored iScrollPos would
    // show the wrong one.
    iScrollPos = 2;
    const SHIPDATA ship = Slot(1); // id 20, race 2, engine 3, beams 9, torpedoes 3
    // Starting at -1, a value no correct bar gives here, makes the checks below fail if the script
    // never filled them in.
    int16_t rangeMin = -1, rangeMax = -1, pos = -1;
    OpenShips([&](HWND hDlg) {
        EXPECT_EQ(Entries(hDlg, IDC_SHIP_NAME),
                  (Strings{Padded("Ship 10"), Padded("Ship 20"), Padded("Ship 30")}));
        EXPECT_EQ(Text(hDlg, IDC_SHIP_NAME), Padded("Ship 20"));
        Strings owners;
        for (int race = 1; race <= 11; ++race) {
            owners.push_back("Race " + std::to_string(race));
        }
        EXPECT_EQ(Entries(hDlg, IDC_SHIP_OWNER), owners);
        EXPECT_EQ(Selected(hDlg, IDC_SHIP_OWNER), "Race 2");
        EXPECT_EQ(Entries(hDlg, IDC_SHIP_DRIVE), kEngines);
        EXPECT_EQ(Entries(hDlg, IDC_SHIP_BEAM), kBeams);
        EXPECT_EQ(Entries(hDlg, IDC_SHIP_TORP), kTorps);
        EXPECT_EQ(Selected(hDlg, IDC_SHIP_DRIVE), "StarDrive 3");
        EXPECT_EQ(Selected(hDlg, IDC_SHIP_BEAM), "Heavy Disruptor");
        EXPECT_EQ(Selected(hDlg, IDC_SHIP_TORP), "Mark 2 Photon");
        EXPECT_EQ(Text(hDlg, IDC_SHIP_CODE), "abc");
        ExpectShows(hDlg, ship);
        HWND hwndBar = GetDlgItem(hDlg, IDC_SHIP_SCROLL);
        GetScrollRange(hwndBar, SB_CTL, &rangeMin, &rangeMax);
        pos = GetScrollPos(hwndBar, SB_CTL);
        Cancel(hDlg);
    });
    EXPECT_EQ(rangeMin, 1);
    EXPECT_EQ(rangeMax, 3);
    EXPECT_EQ(pos, 2);
    EXPECT_FALSE(bGalaxyModified);
}

// A step saves the ship on show, then moves within 1..iShipCount.
TEST_F(ShipDialogTest, ScrollStepsSaveTheShipOnShowAndMove) {
    // The last two cases step against the ends, up from 1 and down from 4 of 4: the position
    // stays, yet the ship is saved all the same.
    struct Case {
        WPARAM code;
        int16_t from, to;
    } const cases[] = {{SB_LINEDOWN, 2, 3}, {SB_PAGEDOWN, 2, 3}, {SB_LINEUP, 2, 1},
                       {SB_PAGEUP, 2, 1},   {SB_LINEUP, 1, 1},   {SB_LINEDOWN, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " from " << c.from);
        // Each case loads afresh, because the case before has changed a ship and moved iScrollPos.
        Load(ShipsGalaxy(4));
        iScrollPos = c.from;
        std::string shownId;
        int16_t barPos = 0;
        OpenShips([&](HWND hDlg) {
            // No ship of this galaxy has this fuel (they hold 1017, 2017, 3017 and 4017), so
            // finding it in the table proves the save.
            Type(hDlg, IDC_SHIP_FUEL, "4321");
            Scroll(hDlg, c.code);
            shownId = Text(hDlg, IDC_SHIP_ID);
            barPos = GetScrollPos(GetDlgItem(hDlg, IDC_SHIP_SCROLL), SB_CTL);
            Cancel(hDlg);
        });
        // The Cancel at the end does not take back what the step saved. For the first case ship 2,
        // in slot 1, has the new fuel while ship 3, id 30, is on show.
        EXPECT_EQ(uint16_t{Slot(c.from - 1).wFuel}, 4321);
        EXPECT_EQ(iScrollPos, c.to);
        EXPECT_EQ(barPos, c.to);
        EXPECT_EQ(shownId, std::to_string(10 * c.to));
        EXPECT_TRUE(t::MessageBoxes().empty());
    }
}

// The thumb moves without saving while it is dragged: the ship on show is shown afresh
// from the table, so an unsaved edit is gone by the time the thumb is let go.
TEST_F(ShipDialogTest, DraggingTheThumbShowsTheStoredShipThenMovesThere) {
    Load(ShipsGalaxy(5));
    const uint16_t fuel = Slot(0).wFuel;
    OpenShips([&](HWND hDlg) {
        Type(hDlg, IDC_SHIP_FUEL, "4321");
        // Sent directly to produce a single drag message without letting go. The low word of
        // lParam is the thumb's position and the high word the bar.
        SendMessage(hDlg, WM_HSCROLL, SB_THUMBTRACK,
                    MAKELPARAM(4, GetDlgItem(hDlg, IDC_SHIP_SCROLL)));
        EXPECT_EQ(Text(hDlg, IDC_SHIP_FUEL), Number(fuel));
        // Dragging to 4 leaves the position at 1; only the release below moves it.
        EXPECT_EQ(iScrollPos, 1);
        // Typed again because the drag has put the stored fuel back; this second edit must not
        // reach slot 0 when the thumb is released either.
        Type(hDlg, IDC_SHIP_FUEL, "4321");
        Scroll(hDlg, SB_THUMBPOSITION, 4);
        EXPECT_EQ(Text(hDlg, IDC_SHIP_ID), "40");
        Cancel(hDlg);
    });
    EXPECT_EQ(iScrollPos, 4);
    EXPECT_EQ(uint16_t{Slot(0).wFuel}, fuel);
}

// A number field that is empty or not an unsigned number from 0 to 65535 keeps the dialog
// on the ship, by scrolling as by Done, and the slot as it was.
TEST_F(ShipDialogTest, InvalidNumbersRefuseScrollingAndDone) {
    // Covers one past the top of the range, both signs, an empty field, a trailing letter, a
    // decimal point and a five-digit number that is too large.
    struct Case {
        int16_t id;
        const char* text;
    } const cases[] = {{IDC_SHIP_X, "65536"},    {IDC_SHIP_X, "-1"},     {IDC_SHIP_Y, ""},
                       {IDC_SHIP_FUEL, "12a"},   {IDC_SHIP_MONEY, "+5"}, {IDC_SHIP_TYPE, "1.5"},
                       {IDC_SHIP_TORPS, "99999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.id << " '" << c.text << "'");
        Load(ShipsGalaxy(2));
        const SHIPDATA before = Slot(0);
        // Beeps are counted from here, so each case needs only its own two: one for the refused
        // scroll and one for the refused Done.
        const int beeps = t::BeepCount();
        bool openAfterDone = false;
        OpenShips([&](HWND hDlg) {
            Type(hDlg, c.id, c.text);
            Scroll(hDlg, SB_LINEDOWN);
            EXPECT_EQ(iScrollPos, 1);
            Type(hDlg, c.id, c.text); // the end of the scroll showed the stored ship again
            Press(hDlg, IDOK);
            // Asked inside the script, while the dialog must still exist; after OpenShips returns
            // it is gone in any case.
            openAfterDone = IsWindow(hDlg);
            Cancel(hDlg);
        });
        EXPECT_TRUE(openAfterDone);
        EXPECT_EQ(t::BeepCount(), beeps + 2);
        // Stops the test unless there are exactly two boxes, since the next lines index both. The
        // scroll's text has a second line that Done's lacks.
        ASSERT_EQ(t::MessageBoxes().size(), 2u);
        EXPECT_EQ(t::MessageBoxes()[0].text, "Invalid ship data!\nCannot scroll");
        EXPECT_EQ(t::MessageBoxes()[1].text, "Invalid ship data");
        for (const t::MessageBoxRecord& box : t::MessageBoxes()) {
            EXPECT_EQ(box.caption, "Zenorama");
            EXPECT_EQ(box.flags, UINT{MB_ICONEXCLAMATION});
        }
        // Compares the whole record, so a save of the valid fields beside the bad one would be
        // caught as well.
        EXPECT_TRUE(SameShip(before, Slot(0)));
        EXPECT_FALSE(bGalaxyModified);
        // Empties the list of message boxes, so the next case again expects exactly two.
        t::ClearRecords();
    }
}

// The mouse held on the bar's arrow or beside its thumb while a field cannot be read: one
// box, not a box that comes back each time it is closed; the dialog then scrolls again
// once the field is mended.
TEST_F(ShipDialogTest, AHeldScrollBarWithAnInvalidFieldGivesOneBox) {
    for (WPARAM code : {SB_LINEDOWN, SB_PAGEDOWN}) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        Load(ShipsGalaxy(3));
        iScrollPos = 1;
        OpenShips([&](HWND hDlg) {
            Type(hDlg, IDC_SHIP_FUEL, "12a");
            t::HoldScroll(GetDlgItem(hDlg, IDC_SHIP_SCROLL), SB_CTL, code);
            t::RunEventsFor(900); // past the delay after which a held arrow repeats
            EXPECT_EQ(t::MessageBoxes().size(), 1u);
            EXPECT_EQ(iScrollPos, 1);
            Type(hDlg, IDC_SHIP_FUEL, "12");
            Scroll(hDlg, code);
            EXPECT_EQ(iScrollPos, 2);
            EXPECT_EQ(Text(hDlg, IDC_SHIP_ID), "20");
            Cancel(hDlg);
        });
        EXPECT_EQ(t::MessageBoxes().size(), 1u);
        EXPECT_EQ(uint16_t{Slot(0).wFuel}, 12);
        t::ClearRecords();
    }
}

// Crew and ID are shown but never taken back: the fields take no typing, so the dialog
// accepts no edit that it would drop.
TEST_F(ShipDialogTest, CrewAndIdAreShownAndCannotBeTyped) {
    // Read by name: a member pointer into the packed record would load it misaligned.
    const struct {
        int16_t id;
        uint16_t (*field)(const SHIPDATA&);
    } cases[] = {
        {IDC_SHIP_CREW, [](const SHIPDATA& s) { return uint16_t{s.wCrew}; }},
        {IDC_SHIP_ID, [](const SHIPDATA& s) { return uint16_t{s.wID}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Load(ShipsGalaxy(2));
        const SHIPDATA before = Slot(0);
        std::string shown;
        std::string afterTyping;
        OpenShips([&](HWND hDlg) {
            shown = Text(hDlg, c.id);
            Type(hDlg, c.id, "4321");
            afterTyping = Text(hDlg, c.id);
            Press(hDlg, IDOK);
        });
        const uint16_t wBefore = c.field(before);
        EXPECT_EQ(shown, Number(wBefore));
        EXPECT_EQ(afterTyping, shown);
        EXPECT_EQ(c.field(Slot(0)), wBefore);
        EXPECT_TRUE(t::MessageBoxes().empty());
    }
}

// The two ends of a 16-bit unsigned number, complementing the refused 65536 and -1. Zero has to
// count as a number and not as an empty field. Done closes the dialog here, so no Cancel follows.
TEST_F(ShipDialogTest, LocationsFromZeroTo65535AreTaken) {
    for (const char* text : {"0", "65535"}) {
        SCOPED_TRACE(text);
        Load(ShipsGalaxy(2));
        OpenShips([&](HWND hDlg) {
            Type(hDlg, IDC_SHIP_X, text);
            Type(hDlg, IDC_SHIP_Y, text);
            Press(hDlg, IDOK);
        });
        EXPECT_EQ(Number(Slot(0).xCoord), text);
        EXPECT_EQ(Number(Slot(0).yCoord), text);
        EXPECT_TRUE(t::MessageBoxes().empty());
    }
}

// The first name has 21 characters and loses its final "s"; the second has exactly 20 and stays
// whole. An empty code becomes three spaces. The samples do not say whether the cut happens while
// typing or on saving, only what is stored.
TEST_F(ShipDialogTest, NamesAreCutOrPaddedToTwentyAndCodesToThree) {
    struct Case {
        const char* name;
        const char* storedName;
        const char* code;
        const char* storedCode;
    } const cases[] = {
        {"Twenty-one characters", "Twenty-one character", "WXYZ", "WXY"},
        {"Exactly twenty chars", "Exactly twenty chars", "", "   "},
        {"Short", "Short               ", "Q", "Q  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(ShipsGalaxy(2));
        Strings entries;
        OpenShips([&](HWND hDlg) {
            Type(hDlg, IDC_SHIP_NAME, c.name);
            Type(hDlg, IDC_SHIP_CODE, c.code);
            Scroll(hDlg, SB_LINEDOWN);
            // Read after the step, when the save must also have renamed the ship's own entry in
            // the list, in its place and padded like the stored name.
            entries = Entries(hDlg, IDC_SHIP_NAME);
            Cancel(hDlg);
        });
        const SHIPDATA ship = Slot(0);
        EXPECT_EQ(Field(ship.sName, 20), c.storedName);
        EXPECT_EQ(Field(ship.sCode, 3), c.storedCode);
        EXPECT_EQ(entries, (Strings{c.storedName, Padded("Ship 20")}));
    }
}

// The fields the dialog does not take back (ID, crew and those it does not show) keep
// their stored values whatever their controls hold.
TEST_F(ShipDialogTest, AnEditKeepsEveryFieldItDoesNotTakeBack) {
    Load(ShipsGalaxy(2));
    // Copied before the dialog opens and then changed by hand to what Done should store, so a
    // single comparison covers the hidden fields too.
    SHIPDATA expected = Slot(1);
    iScrollPos = 2;
    OpenShips([&](HWND hDlg) {
        // Typed but expected to have no effect: the id stays 20 and the crew keeps the value
        // TestShip gave it.
        Type(hDlg, IDC_SHIP_ID, "999");
        Type(hDlg, IDC_SHIP_CREW, "999");
        Type(hDlg, IDC_SHIP_FUEL, "7");
        Type(hDlg, IDC_SHIP_NAME, "Renamed");
        // The owner and engine lists start at 1, so entry 6 is race 7 and entry 8 is engine 9; for
        // beams and torpedoes the entry is the level. Ship 20 starts with race 2, engine 3, beams
        // 9 and torpedoes 3, so all four choices are real changes.
        t::ChooseComboItem(GetDlgItem(hDlg, IDC_SHIP_OWNER), 6);
        t::ChooseComboItem(GetDlgItem(hDlg, IDC_SHIP_DRIVE), 8);
        t::ChooseComboItem(GetDlgItem(hDlg, IDC_SHIP_BEAM), 0);
        t::ChooseComboItem(GetDlgItem(hDlg, IDC_SHIP_TORP), 10);
        Press(hDlg, IDOK);
    });
    expected.wFuel = 7;
    std::memcpy(expected.sName, Padded("Renamed").data(), 20);
    expected.wRace = 7;
    expected.wDriveLevel = 9;
    expected.wBeamLevel = 0;
    expected.wTorpLevel = 10;
    const SHIPDATA saved = Slot(1);
    EXPECT_TRUE(SameShip(saved, expected));
    EXPECT_TRUE(bGalaxyModified);
}

// Values that the engine, beam and torpedo lists have no entry for are kept, not made 0
// or 65535 by the lists' lack of a selection.
TEST_F(ShipDialogTest, ChoiceValuesWithoutAnEntryAreKept) {
    // Engines have entries for 1 to 9, beams and torpedoes for 0 to 10. With nothing selected the
    // list answers -1, which would be stored as engine 0 or as level 65535. The rows with engine
    // 10 and level 11 are the ones that tell a kept value from such a made-up one.
    struct Case {
        uint16_t drive, beam, torp;
    } const cases[] = {{0, 11, 11}, {10, 65535, 12}, {65535, 11, 65535}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drive << " " << c.beam << " " << c.torp);
        SHIPDATA ship = TestShip(10, 1);
        ship.wDriveLevel = c.drive;
        ship.wBeamLevel = c.beam;
        ship.wTorpLevel = c.torp;
        // ShipsGalaxy(0) gives the races without ships, so the odd ship is the only one.
        Load(ShipsGalaxy(0).Ship(0, ship));
        OpenShips([&](HWND hDlg) {
            EXPECT_EQ(Selected(hDlg, IDC_SHIP_DRIVE), "");
            EXPECT_EQ(Selected(hDlg, IDC_SHIP_BEAM), "");
            EXPECT_EQ(Selected(hDlg, IDC_SHIP_TORP), "");
            // A real edit, so that the fuel check below proves Done wrote this record and did not
            // merely leave it alone.
            Type(hDlg, IDC_SHIP_FUEL, "1");
            Press(hDlg, IDOK);
        });
        const SHIPDATA saved = Slot(0);
        EXPECT_EQ(uint16_t{saved.wFuel}, 1);
        EXPECT_EQ(uint16_t{saved.wDriveLevel}, c.drive);
        EXPECT_EQ(uint16_t{saved.wBeamLevel}, c.beam);
        EXPECT_EQ(uint16_t{saved.wTorpLevel}, c.torp);
    }
}

// The name search starts after the list's first entry: ship 1 shows the entry of ship 3
// of the same name, and is still the ship shown and saved.
TEST_F(ShipDialogTest, TwoShipsOfOneNameShowTheOtherEntryButSaveTheirOwnSlot) {
    // List entries count from 0: "Twin", "Ship 20", "Twin". A search that begins after entry 0
    // passes entry 1 and stops at entry 2, so ship 1 is on show while ship 3's entry is selected.
    SHIPDATA twin1 = TestShip(10, 1), twin3 = TestShip(30, 3);
    std::memcpy(twin1.sName, Padded("Twin").data(), 20);
    std::memcpy(twin3.sName, Padded("Twin").data(), 20);
    Load(ShipsGalaxy(0).Ship(0, twin1).Ship(1, TestShip(20, 2)).Ship(2, twin3));
    LRESULT selected = -1;
    OpenShips([&](HWND hDlg) {
        selected = SendDlgItemMessage(hDlg, IDC_SHIP_NAME, CB_GETCURSEL, 0, 0);
        EXPECT_EQ(Text(hDlg, IDC_SHIP_ID), "10");
        Type(hDlg, IDC_SHIP_FUEL, "5");
        // The step saves ship 1. Fuel 5 must land in slot 0, which shows that the position picks
        // the slot and the selected entry does not.
        Scroll(hDlg, SB_LINEDOWN);
        Cancel(hDlg);
    });
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(uint16_t{Slot(0).wFuel}, 5);
    // Had the save followed the selection, the fuel of 5 would be here.
    EXPECT_EQ(uint16_t{Slot(2).wFuel}, uint16_t{twin3.wFuel});
    EXPECT_EQ(Field(Slot(0).sName, 20), Padded("Twin"));
}

// Unlike a step of the scroll bar, a pick drops the edit. Entry 2 is the third ship, id 30, and
// the bar has to follow to position 3, or the next step would start from the wrong ship.
TEST_F(ShipDialogTest, PickingANameShowsThatShipWithoutSavingTheOneOnShow) {
    Load(ShipsGalaxy(4));
    const uint16_t fuel = Slot(0).wFuel;
    OpenShips([&](HWND hDlg) {
        Type(hDlg, IDC_SHIP_FUEL, "4321");
        t::ChooseComboItem(GetDlgItem(hDlg, IDC_SHIP_NAME), 2);
        EXPECT_EQ(Text(hDlg, IDC_SHIP_ID), "30");
        ExpectShows(hDlg, Slot(2));
        EXPECT_EQ(GetScrollPos(GetDlgItem(hDlg, IDC_SHIP_SCROLL), SB_CTL), 3);
        Cancel(hDlg);
    });
    EXPECT_EQ(iScrollPos, 3);
    EXPECT_EQ(uint16_t{Slot(0).wFuel}, fuel);
    EXPECT_FALSE(bGalaxyModified);
}

// Browsing writes nothing new; the galaxy counts as edited once a ship changes.
TEST_F(ShipDialogTest, OnlyAChangedShipMarksTheGalaxyEdited) {
    Load(ShipsGalaxy(3));
    OpenShips([&](HWND hDlg) {
        // Goes from ship 1 to 2, 3 and back to 2. Every step saves, so names and codes must come
        // back from their controls byte for byte for the flag to stay false.
        Scroll(hDlg, SB_LINEDOWN);
        Scroll(hDlg, SB_LINEDOWN);
        Scroll(hDlg, SB_LINEUP);
        EXPECT_FALSE(bGalaxyModified);
        Type(hDlg, IDC_SHIP_CODE, "zz");
        // Saves the new code to ship 2 and shows ship 1, so the flag is set by the step, before
        // Done is pressed.
        Scroll(hDlg, SB_LINEUP);
        EXPECT_TRUE(bGalaxyModified);
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(Field(Slot(1).sCode, 3), "zz ");
}

TEST_F(ShipDialogTest, TheShipOnShowAndTheDefaultNamesLastOverReopening) {
    Load(ShipsGalaxy(4));
    OpenShips([&](HWND hDlg) {
        // Two steps from ship 1 lead to position 3, where Add is pressed. Cancel closes the dialog
        // but undoes neither the added ship nor the position.
        Scroll(hDlg, SB_LINEDOWN);
        Scroll(hDlg, SB_LINEDOWN);
        Press(hDlg, IDC_SHIP_ADD);
        Cancel(hDlg);
    });
    std::string shownName;
    // There is no Load in between, so the second opening starts from the globals the first one
    // left.
    OpenShips([&](HWND hDlg) {
        EXPECT_EQ(GetScrollPos(GetDlgItem(hDlg, IDC_SHIP_SCROLL), SB_CTL), 3);
        EXPECT_EQ(Text(hDlg, IDC_SHIP_NAME), Padded("No name 1"));
        Press(hDlg, IDC_SHIP_ADD);
        shownName = Text(hDlg, IDC_SHIP_NAME);
        Cancel(hDlg);
    });
    EXPECT_EQ(shownName, Padded("No name 2"));
    // Load set the number to 1, and each Add used one and moved it on: names 1 and 2 are taken and
    // 3 comes next. The four loaded ships and two added ones make 6.
    EXPECT_EQ(iNewShipName, 3);
    EXPECT_EQ(iShipCount, 6);
}

} // namespace
