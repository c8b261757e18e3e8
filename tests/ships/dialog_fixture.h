// The ship and race dialogs opened on tables of a test's own galaxy, which is written as
// the four files and loaded as the program loads it, so the ship counters are the load's.
#pragma once

#include "model/ship.h"
#include "platform/win.h"
#include "tests/support/galaxy_test.h"
#include "tests/support/scratch_dir.h"

#include <functional>
#include <string>
#include <vector>

// A ship in use with every field its own value, the hidden ones too: owner race, engine
// 1 + id % 9, beams id % 11, torpedoes (id + 5) % 11, name "Ship <id>".
SHIPDATA TestShip(uint16_t wID, uint16_t wRace);
// A galaxy of races with long names "Race 1".."Race 11" and ships of TestShip in the
// first count slots, with ids 10, 20, 30 ...
GalaxyBuilder ShipsGalaxy(int count);

// Whether two ship records hold the same bytes.
bool SameShip(const SHIPDATA& a, const SHIPDATA& b);

class DialogTest : public GalaxyTablesTest {
  public:
    static SHIPDATA Slot(int slot);
    static std::string Text(HWND hDlg, int16_t id);
    // The text of the list's selected entry, "" when none.
    static std::string Selected(HWND hDlg, int16_t id);
    static std::vector<std::string> Entries(HWND hDlg, int16_t id);
    // Focus to the field and its text replaced by typing.
    static void Type(HWND hDlg, int16_t id, const std::string& text);
    static void Press(HWND hDlg, int16_t id);
    // Escape, as the user closes the dialog without Done or OK.
    static void Cancel(HWND hDlg);
    // A user action on the ship dialog's scroll bar.
    static void Scroll(HWND hDlg, WPARAM code, int16_t position = 0);

  protected:
    static void SetUpTestSuite();
    void TearDown() override;

    // The galaxy written into a scratch folder and loaded from there with ReadPlanetsIn,
    // the ship dialog's own state as at the start of a run.
    void Load(const GalaxyBuilder& galaxy);
    // The galaxy saved into the scratch folder; the bytes of one of its files.
    std::vector<uint8_t> SavedFile(const char* name);

    // Opens the dialog and runs script inside it; the dialog's result.
    int16_t OpenShips(std::function<void(HWND)> script);
    int16_t OpenRaces(std::function<void(HWND)> script);

    ScratchDir scratch_;
    static HINSTANCE hInstance_;
};
