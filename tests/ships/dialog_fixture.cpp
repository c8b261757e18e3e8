/*
 * Builds galaxies of known ships, passes them through real files into the global tables, and
 * drives the ship and race dialogs with scripts. A test calls Load first and then an Open
 * function, which queues the script and starts the modal dialog; inside it the static helpers
 * type, press, scroll and read controls. Once the dialog has closed, Slot shows what reached the
 * table and SavedFile what reaches the disk. Position, default name number and modified flag are
 * globals that outlive a dialog, so Load resets them.
 */
#include "tests/ships/dialog_fixture.h"

#include "model/galaxy_files.h"
#include "model/modified.h"
#include "platform/application.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"
#include "resources/resources.h"
#include "ships/race_dialog.h"
#include "ships/ship_dialog.h"
#include "tests/support/driver_check.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace t = platform::testing;

HINSTANCE DialogTest::hInstance_ = 0;

SHIPDATA TestShip(uint16_t wID, uint16_t wRace) {
    SHIPDATA ship{};
    uint16_t v = static_cast<uint16_t>(wID * 100);
    // A running counter keeps neighbouring fields different, so a mix-up of two fields shows in a
    // test. Id 10 starts at 1000: warp 1001, x 1004, fuel 1017. From id 656 on the start wraps
    // past 65535.
    auto next = [&v] { return ++v; };
    ship.wID = wID;
    ship.wRace = wRace;
    std::memcpy(ship.sCode, "abc", 3);
    ship.wWarp = next();
    ship.w2 = next();
    ship.w3 = next();
    ship.xCoord = next();
    ship.yCoord = next();
    ship.wDriveLevel = static_cast<uint16_t>(1 + wID % 9);
    ship.wShipType = next();
    ship.wBeamLevel = static_cast<uint16_t>(wID % 11);
    ship.wBeamWeapons = next();
    ship.wFighterBays = next();
    ship.wTorpLevel = static_cast<uint16_t>((wID + 5) % 11);
    ship.wTorps = next();
    ship.wTorpsBays = next();
    ship.wMission = next();
    ship.wEnemy = next();
    ship.wUnkown[0] = next();
    ship.wUnkown[1] = next();
    ship.wCrew = next();
    ship.wColonists = next();
    char szName[32];
    // Five characters and a number padded to 15 fill the 20 of a stored name, which has no
    // terminator.
    std::snprintf(szName, sizeof szName, "Ship %-15u", wID);
    std::memcpy(ship.sName, szName, sizeof ship.sName);
    ship.wFuel = next();
    ship.wTri = next();
    ship.wDur = next();
    ship.wMol = next();
    ship.wSupplies = next();
    for (size_t i = 0; i < sizeof ship.wUnkown2 / sizeof(uint16_t); ++i) {
        ship.wUnkown2[i] = next();
    }
    ship.wMoney = next();
    return ship;
}

bool SameShip(const SHIPDATA& a, const SHIPDATA& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

GalaxyBuilder ShipsGalaxy(int count) {
    GalaxyBuilder galaxy;
    for (int race = 1; race <= NUM_RACES; ++race) {
        const std::string name = "Race " + std::to_string(race);
        galaxy.Race(race, name.c_str(), "Plural", "Adj");
    }
    for (int slot = 0; slot < count; ++slot) {
        galaxy.Ship(slot, TestShip(static_cast<uint16_t>(10 * (slot + 1)),
                                   static_cast<uint16_t>(1 + slot % NUM_RACES)));
    }
    return galaxy;
}

void DialogTest::SetUpTestSuite() {
    // Suites derived from this fixture share the instance, so only the first one creates it.
    if (hInstance_ == 0) {
        hInstance_ = platform::CreateInstance(&ZenoramaResources());
    }
}

void DialogTest::TearDown() {
    t::ProcessMessages();
    ExpectDriverQueuesUsed();
    GalaxyTablesTest::TearDown();
}

void DialogTest::Load(const GalaxyBuilder& galaxy) {
    ASSERT_TRUE(galaxy.WriteFiles(scratch_.Path()));
    ASSERT_EQ(ReadPlanetsIn(scratch_.Path().c_str(), hPlanets), 0);
    // Set after the load; a test that wants another ship on show changes iScrollPos after calling
    // Load.
    iScrollPos = 1;
    iNewShipName = 1;
    bGalaxyModified = false;
}

std::vector<uint8_t> DialogTest::SavedFile(const char* name) {
    EXPECT_EQ(WritePlanetsIn(scratch_.Path().c_str(), hPlanets), 0);
    std::ifstream in(scratch_.PathOf(name), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

int16_t DialogTest::OpenShips(std::function<void(HWND)> script) {
    // Queued first, because DialogBoxParam returns only when the dialog ends; the script therefore
    // has to close it.
    t::QueueDialogScript("ViewShipDlgBox", std::move(script));
    return DialogBoxParam(hInstance_, "ViewShipDlgBox", 0, VIEWSHIPDLGPROC, 0);
}

int16_t DialogTest::OpenRaces(std::function<void(HWND)> script) {
    t::QueueDialogScript("RaceDlgBox", std::move(script));
    return DialogBoxParam(hInstance_, "RaceDlgBox", 0, RACEDLGPROC, 0);
}

SHIPDATA DialogTest::Slot(int slot) {
    // Slots count from 0 and iScrollPos from 1, so the ship at position 2 is Slot(1). The copy
    // stays usable after the unlock.
    const SHIPDATA ship = static_cast<SHIPDATA*>(GlobalLock(hShips))[slot];
    GlobalUnlock(hShips);
    return ship;
}

std::string DialogTest::Text(HWND hDlg, int16_t id) {
    char text[256];
    GetDlgItemText(hDlg, id, text, sizeof text);
    return text;
}

std::string DialogTest::Selected(HWND hDlg, int16_t id) {
    LRESULT index = SendDlgItemMessage(hDlg, id, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives a negative value when nothing is selected.
    return index < 0 ? "" : Entries(hDlg, id).at(static_cast<size_t>(index));
}

std::vector<std::string> DialogTest::Entries(HWND hDlg, int16_t id) {
    std::vector<std::string> entries;
    LRESULT n = SendDlgItemMessage(hDlg, id, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
        // CB_GETLBTEXT takes no buffer size, so entries must stay under 256 characters.
        char text[256] = {};
        SendDlgItemMessage(hDlg, id, CB_GETLBTEXT, static_cast<WPARAM>(i),
                           reinterpret_cast<LPARAM>(text));
        entries.push_back(text);
    }
    return entries;
}

void DialogTest::Type(HWND hDlg, int16_t id, const std::string& text) {
    t::ReplaceText(GetDlgItem(hDlg, id), text);
}

void DialogTest::Press(HWND hDlg, int16_t id) {
    t::ClickButton(GetDlgItem(hDlg, id));
}

void DialogTest::Cancel(HWND hDlg) {
    t::PressKey(VK_ESCAPE, false, hDlg);
}

void DialogTest::Scroll(HWND hDlg, WPARAM code, int16_t position) {
    t::Scroll(GetDlgItem(hDlg, IDC_SHIP_SCROLL), SB_CTL, code, position);
}
