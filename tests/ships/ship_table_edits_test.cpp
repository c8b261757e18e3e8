// Add ship and Remove ship on the ship table, the empty table, and files the program did
// not write: empty slots between ships, a full table, owners above 11, 65535 everywhere,
// counters that disagree with the slots.
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/modified.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"
#include "ships/ship_dialog.h"
#include "tests/ships/dialog_fixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

namespace t = platform::testing;
using Strings = std::vector<std::string>;
using Slots = std::vector<SHIPDATA>;

using ShipTableTest = DialogTest;

std::string Padded(std::string name) {
    name.resize(20, ' ');
    return name;
}

Slots Table() {
    Slots slots;
    for (int slot = 0; slot < NUM_SHIPS; ++slot) {
        slots.push_back(DialogTest::Slot(slot));
    }
    return slots;
}

// How often the table holds a record with exactly these bytes.
int Copies(const Slots& table, const SHIPDATA& ship) {
    int n = 0;
    for (const SHIPDATA& slot : table) {
        n += SameShip(slot, ship) ? 1 : 0;
    }
    return n;
}

void ExpectSameTable(const Slots& a, const Slots& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t slot = 0; slot < a.size(); ++slot) {
        EXPECT_TRUE(SameShip(a[slot], b[slot])) << "slot " << slot;
    }
}

SHIPDATA Renamed(SHIPDATA ship, const char* name, uint16_t wID) {
    std::memcpy(ship.sName, Padded(name).data(), 20);
    ship.wID = wID;
    return ship;
}

// An empty slot that still holds bytes, as files from elsewhere may have.
SHIPDATA EmptySlot(uint16_t wID) {
    SHIPDATA ship = TestShip(wID, 0);
    std::memcpy(ship.sName, Padded("Old wreck").data(), 20);
    return ship;
}

TEST_F(ShipTableTest, WithoutShipsTheFirstSlotIsShownAndAddShipMakesShipOne) {
    Load(ShipsGalaxy(0));
    ASSERT_EQ(iShipCount, 0);
    ASSERT_EQ(iNewShipID, 0);
    int16_t low = -1, high = -1;
    Strings entries;
    std::string name, id, owner;
    OpenShips([&](HWND hDlg) {
        GetScrollRange(GetDlgItem(hDlg, IDC_SHIP_SCROLL), SB_CTL, &low, &high);
        EXPECT_EQ(Text(hDlg, IDC_SHIP_ID), "0");
        EXPECT_EQ(Selected(hDlg, IDC_SHIP_OWNER), "");
        Press(hDlg, IDOK);
        EXPECT_TRUE(IsWindow(hDlg));
        Scroll(hDlg, SB_LINEDOWN);
        Press(hDlg, IDC_SHIP_ADD);
        entries = Entries(hDlg, IDC_SHIP_NAME);
        name = Text(hDlg, IDC_SHIP_NAME);
        id = Text(hDlg, IDC_SHIP_ID);
        owner = Selected(hDlg, IDC_SHIP_OWNER);
        Press(hDlg, IDOK); // still no owner
        EXPECT_TRUE(IsWindow(hDlg));
        Cancel(hDlg);
    });
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 0);
    ASSERT_EQ(t::MessageBoxes().size(), 3u);
    EXPECT_EQ(t::MessageBoxes()[0].text, "Invalid ship data");
    EXPECT_EQ(t::MessageBoxes()[1].text, "Invalid ship data!\nCannot scroll");
    EXPECT_EQ(t::MessageBoxes()[2].text, "Invalid ship data");
    EXPECT_EQ(iShipCount, 1);
    EXPECT_EQ(iNewShipID, 1);
    EXPECT_EQ(entries, Strings{Padded("No name 1")});
    EXPECT_EQ(name, Padded("No name 1"));
    EXPECT_EQ(id, "0");
    EXPECT_EQ(owner, "");
    const SHIPDATA ship = Slot(0);
    EXPECT_EQ(std::string(ship.sName, 20), Padded("No name 1"));
    EXPECT_EQ(uint16_t{ship.wID}, 0);
    EXPECT_EQ(uint16_t{ship.wRace}, 0);
    EXPECT_TRUE(bGalaxyModified);
}

// A ship made on the first slot of an empty table becomes ship 1: reopened, the dialog
// lists it, and Add ship copies it instead of overwriting it.
TEST_F(ShipTableTest, AShipSavedIntoAnEmptyTableIsListedAndKeptByAddShip) {
    Load(ShipsGalaxy(0));
    OpenShips([&](HWND hDlg) {
        Type(hDlg, IDC_SHIP_NAME, "First light");
        t::ChooseComboItem(GetDlgItem(hDlg, IDC_SHIP_OWNER), 3);
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(iShipCount, 1);
    const SHIPDATA made = Slot(0);
    EXPECT_EQ(uint16_t{made.wRace}, 4);
    Strings entries;
    OpenShips([&](HWND hDlg) {
        entries = Entries(hDlg, IDC_SHIP_NAME);
        EXPECT_EQ(Text(hDlg, IDC_SHIP_NAME), Padded("First light"));
        Press(hDlg, IDC_SHIP_ADD);
        Cancel(hDlg);
    });
    EXPECT_EQ(entries, Strings{Padded("First light")});
    EXPECT_EQ(iShipCount, 2);
    EXPECT_TRUE(SameShip(Slot(1), made));
    EXPECT_TRUE(SameShip(Slot(0), Renamed(made, "No name 1", 0)));
}

TEST_F(ShipTableTest, AddShipOnShipThreeOfFiveInsertsACopyOfTheStoredShip) {
    Load(ShipsGalaxy(5));
    ASSERT_EQ(iNewShipID, 51);
    const Slots before = Table();
    iScrollPos = 3;
    Strings entries;
    std::string shownId, shownFuel;
    int16_t high = 0;
    OpenShips([&](HWND hDlg) {
        Type(hDlg, IDC_SHIP_FUEL, "1"); // not saved, not part of the copy
        Press(hDlg, IDC_SHIP_ADD);
        entries = Entries(hDlg, IDC_SHIP_NAME);
        shownId = Text(hDlg, IDC_SHIP_ID);
        shownFuel = Text(hDlg, IDC_SHIP_FUEL);
        int16_t low = 0;
        GetScrollRange(GetDlgItem(hDlg, IDC_SHIP_SCROLL), SB_CTL, &low, &high);
        Cancel(hDlg);
    });
    EXPECT_EQ(iShipCount, 6);
    EXPECT_EQ(iNewShipID, 52);
    EXPECT_EQ(iScrollPos, 3);
    EXPECT_EQ(high, 6);
    EXPECT_EQ(shownId, "51");
    EXPECT_EQ(shownFuel, std::to_string(before[2].wFuel));
    EXPECT_EQ(entries, (Strings{Padded("Ship 10"), Padded("Ship 20"), Padded("No name 1"),
                                Padded("Ship 30"), Padded("Ship 40"), Padded("Ship 50")}));
    const Slots after = Table();
    EXPECT_TRUE(SameShip(after[0], before[0]));
    EXPECT_TRUE(SameShip(after[1], before[1]));
    EXPECT_TRUE(SameShip(after[2], Renamed(before[2], "No name 1", 51)));
    for (int slot = 3; slot <= 5; ++slot) {
        EXPECT_TRUE(SameShip(after[slot], before[slot - 1])) << "slot " << slot;
    }
    EXPECT_TRUE(SameShip(after[6], before[6]));
}

TEST_F(ShipTableTest, RemoveShipDeletesTheShipOnShowAndMovesTheRestDown) {
    struct Case {
        int16_t on, shownAfter;
    } const cases[] = {{5, 4}, {2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on);
        Load(ShipsGalaxy(5).Ship(5, EmptySlot(99)));
        const Slots before = Table();
        iScrollPos = c.on;
        Strings entries;
        std::string shownId;
        OpenShips([&](HWND hDlg) {
            Press(hDlg, IDC_SHIP_REMOVE);
            entries = Entries(hDlg, IDC_SHIP_NAME);
            shownId = Text(hDlg, IDC_SHIP_ID);
            Cancel(hDlg);
        });
        EXPECT_EQ(iShipCount, 4);
        EXPECT_EQ(iScrollPos, c.shownAfter);
        EXPECT_EQ(shownId, std::to_string(uint16_t{Slot(c.shownAfter - 1).wID}));
        const Slots after = Table();
        Strings expectedEntries;
        for (int slot = 0; slot < 4; ++slot) {
            const int from = slot < c.on - 1 ? slot : slot + 1;
            EXPECT_TRUE(SameShip(after[slot], before[from])) << "slot " << slot;
            expectedEntries.push_back(Padded("Ship " + std::to_string(10 * (from + 1))));
        }
        EXPECT_EQ(entries, expectedEntries);
        // The freed slot takes the empty slot after the list, which stays.
        EXPECT_TRUE(SameShip(after[4], before[5]));
        EXPECT_TRUE(SameShip(after[5], before[5]));
        EXPECT_TRUE(bGalaxyModified);
    }
}

TEST_F(ShipTableTest, RemoveShipWithOneShipOrNoneOnlyBeeps) {
    for (int ships : {0, 1}) {
        SCOPED_TRACE(ships);
        Load(ShipsGalaxy(ships));
        const Slots before = Table();
        const int beeps = t::BeepCount();
        OpenShips([&](HWND hDlg) {
            Press(hDlg, IDC_SHIP_REMOVE);
            Cancel(hDlg);
        });
        EXPECT_EQ(t::BeepCount(), beeps + 1);
        EXPECT_TRUE(t::MessageBoxes().empty());
        EXPECT_EQ(iShipCount, ships);
        ExpectSameTable(Table(), before);
        EXPECT_FALSE(bGalaxyModified);
    }
}

// Slots 0, 2 and 3 in use, slot 1 empty: the list covers the first three slots, so it
// shows the empty one without an owner and not the ship in slot 3. Add and Remove keep
// every ship, each once.
TEST_F(ShipTableTest, EmptySlotsBetweenShipsNeverLoseOrDuplicateAShip) {
    const SHIPDATA a = TestShip(10, 1), gap = EmptySlot(0), b = TestShip(30, 3),
                   c = TestShip(40, 4);
    Load(ShipsGalaxy(0).Ship(0, a).Ship(1, gap).Ship(2, b).Ship(3, c));
    ASSERT_EQ(iShipCount, 3);
    Strings entries;
    std::string gapOwner;
    OpenShips([&](HWND hDlg) {
        entries = Entries(hDlg, IDC_SHIP_NAME);
        Scroll(hDlg, SB_LINEDOWN);
        gapOwner = Selected(hDlg, IDC_SHIP_OWNER);
        Scroll(hDlg, SB_LINEDOWN); // the empty slot has no owner: refused
        EXPECT_EQ(iScrollPos, 2);
        Scroll(hDlg, SB_LINEUP); // refused as well
        t::ChooseComboItem(GetDlgItem(hDlg, IDC_SHIP_NAME), 0);
        Press(hDlg, IDC_SHIP_ADD);
        Cancel(hDlg);
    });
    EXPECT_EQ(entries, (Strings{Padded("Ship 10"), Padded("Old wreck"), Padded("Ship 30")}));
    EXPECT_EQ(gapOwner, "");
    EXPECT_EQ(t::MessageBoxes().size(), 2u);
    Slots after = Table();
    EXPECT_EQ(iShipCount, 4);
    EXPECT_TRUE(SameShip(after[0], Renamed(a, "No name 1", 41)));
    for (const SHIPDATA& ship : {a, gap, b, c}) {
        EXPECT_EQ(Copies(after, ship), 1);
    }
    EXPECT_TRUE(SameShip(after[4], c)); // moved up behind the list, not overwritten

    // Remove the copy and then ship a: the freed last slots never take a copy of c.
    OpenShips([&](HWND hDlg) {
        Press(hDlg, IDC_SHIP_REMOVE);
        Press(hDlg, IDC_SHIP_REMOVE);
        Cancel(hDlg);
    });
    after = Table();
    EXPECT_EQ(iShipCount, 2);
    EXPECT_EQ(Copies(after, a), 0);
    for (const SHIPDATA& ship : {gap, b, c}) {
        EXPECT_EQ(Copies(after, ship), 1);
    }
    EXPECT_TRUE(SameShip(after[0], gap));
    EXPECT_TRUE(SameShip(after[1], b));
    EXPECT_TRUE(SameShip(after[2], SHIPDATA{}));
    EXPECT_TRUE(SameShip(after[3], SHIPDATA{}));
    EXPECT_TRUE(SameShip(after[4], c));
}

// No free slot behind the list: Add ship refuses with a beep and says why, and the next
// default name is not used up.
TEST_F(ShipTableTest, AddShipWithoutAFreeSlotAfterTheListIsRefused) {
    struct Case {
        int firstShip; // slots firstShip..499 hold ships, the ones before are empty
        const char* message;
    } const cases[] = {
        {0, "No room for another ship:\nthe ship table holds 500 ships."},
        {1, "No room for another ship:\nevery slot after the listed ships is in use."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstShip);
        GalaxyBuilder galaxy = ShipsGalaxy(0);
        for (int slot = c.firstShip; slot < NUM_SHIPS; ++slot) {
            galaxy.Ship(slot, TestShip(static_cast<uint16_t>(slot + 1), 1));
        }
        Load(galaxy);
        const Slots before = Table();
        const int16_t count = iShipCount;
        const int beeps = t::BeepCount();
        OpenShips([&](HWND hDlg) {
            Press(hDlg, IDC_SHIP_ADD);
            EXPECT_EQ(SendDlgItemMessage(hDlg, IDC_SHIP_NAME, CB_GETCOUNT, 0, 0), count);
            Cancel(hDlg);
        });
        EXPECT_EQ(t::BeepCount(), beeps + 1);
        ASSERT_EQ(t::MessageBoxes().size(), 1u);
        EXPECT_EQ(t::MessageBoxes()[0].text, c.message);
        EXPECT_EQ(t::MessageBoxes()[0].caption, "Zenorama");
        EXPECT_EQ(t::MessageBoxes()[0].flags, UINT{MB_ICONEXCLAMATION});
        EXPECT_EQ(iShipCount, count);
        EXPECT_EQ(iNewShipName, 1);
        ExpectSameTable(Table(), before);
        EXPECT_FALSE(bGalaxyModified);
        t::ClearRecords();
    }
}

// A slot of 65535 in every field and an owner above 11: shown without an owner, refused,
// and saved with every byte as it came. Choosing an owner then changes that field alone.
TEST_F(ShipTableTest, ValuesAt65535AndOwnersAbove11AreShownAndKeptByteForByte) {
    SHIPDATA ones;
    std::memset(&ones, 0xFF, sizeof ones);
    SHIPDATA twelve = TestShip(20, 12);
    Load(ShipsGalaxy(0).Ship(0, ones).Ship(1, twelve).Ship(2, TestShip(30, 3)));
    const std::vector<uint8_t> file = SavedFile(szShipFile);
    std::string code, name, owner, drive, id;
    OpenShips([&](HWND hDlg) {
        code = Text(hDlg, IDC_SHIP_CODE);
        name = Text(hDlg, IDC_SHIP_NAME);
        owner = Selected(hDlg, IDC_SHIP_OWNER);
        drive = Selected(hDlg, IDC_SHIP_DRIVE);
        id = Text(hDlg, IDC_SHIP_ID);
        Scroll(hDlg, SB_LINEDOWN);
        Press(hDlg, IDOK);
        t::ChooseComboItem(GetDlgItem(hDlg, IDC_SHIP_NAME), 1);
        EXPECT_EQ(Selected(hDlg, IDC_SHIP_OWNER), "");
        Press(hDlg, IDOK);
        Cancel(hDlg);
    });
    EXPECT_EQ(code, std::string(3, '\xFF'));
    EXPECT_EQ(name, std::string(20, '\xFF'));
    EXPECT_EQ(owner, "");
    EXPECT_EQ(drive, "");
    EXPECT_EQ(id, "65535");
    EXPECT_EQ(t::MessageBoxes().size(), 3u);
    EXPECT_EQ(SavedFile(szShipFile), file);

    iScrollPos = 1;
    OpenShips([&](HWND hDlg) {
        t::ChooseComboItem(GetDlgItem(hDlg, IDC_SHIP_OWNER), 0);
        Press(hDlg, IDOK);
    });
    SHIPDATA expected = ones;
    expected.wRace = 1;
    EXPECT_TRUE(SameShip(Slot(0), expected));
}

// A name or code ended early by a 0 byte shows up to it; stepping past the ship without
// editing them keeps the bytes behind the 0, an edit writes the padded text.
TEST_F(ShipTableTest, TextFieldsEndedByAZeroByteKeepTheirBytesUnlessEdited) {
    SHIPDATA odd = TestShip(10, 1);
    std::memcpy(odd.sName, "Ab\0hidden tails\0\x7F\xFF!?", 20);
    std::memcpy(odd.sCode, "q\0z", 3);
    Load(ShipsGalaxy(0).Ship(0, odd).Ship(1, TestShip(20, 2)));
    std::string name, code;
    OpenShips([&](HWND hDlg) {
        name = Text(hDlg, IDC_SHIP_NAME);
        code = Text(hDlg, IDC_SHIP_CODE);
        Type(hDlg, IDC_SHIP_FUEL, "3");
        Scroll(hDlg, SB_LINEDOWN);
        Scroll(hDlg, SB_LINEUP);
        Type(hDlg, IDC_SHIP_CODE, "q");
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(name, "Ab");
    EXPECT_EQ(code, "q");
    SHIPDATA expected = odd;
    expected.wFuel = 3;
    EXPECT_TRUE(SameShip(Slot(0), expected)); // "q" typed again is the text it had

    iScrollPos = 1;
    OpenShips([&](HWND hDlg) {
        Type(hDlg, IDC_SHIP_NAME, "Abc");
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(std::string(Slot(0).sName, 20), Padded("Abc"));
    EXPECT_EQ(std::string(Slot(0).sCode, 3), std::string("q\0z", 3));
}

// Counters the slots do not bear out, as a damaged table could have: the dialog stays
// within the table, and Add ship takes no slot in use.
TEST_F(ShipTableTest, CountersThatDisagreeWithTheSlotsStayWithinTheTable) {
    struct Case {
        int16_t count;
        int16_t listed;
    } const cases[] = {{700, 500}, {-3, 0}, {2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Load(ShipsGalaxy(c.count == 700 ? 500 : 4));
        const Slots before = Table();
        iShipCount = c.count;
        iScrollPos = 600;
        LRESULT listed = -1;
        OpenShips([&](HWND hDlg) {
            listed = SendDlgItemMessage(hDlg, IDC_SHIP_NAME, CB_GETCOUNT, 0, 0);
            Scroll(hDlg, SB_LINEDOWN);
            Press(hDlg, IDC_SHIP_ADD);
            Cancel(hDlg);
        });
        EXPECT_EQ(listed, c.listed);
        const Slots after = Table();
        for (const SHIPDATA& ship : before) {
            if (ship.wRace != 0) {
                EXPECT_EQ(Copies(after, ship), 1) << "ship " << uint16_t{ship.wID};
            }
        }
        t::ClearRecords();
    }
}

} // namespace
