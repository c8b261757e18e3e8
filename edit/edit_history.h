// Undo and redo of the edits of the galaxy being shown. Every operation that may change
// the galaxy runs inside an EditStep; when it has changed the planets, ships, races,
// range or dChecksum, the state before it becomes one step of the history, named for
// the operation. A step keeps the whole galaxy (about 70 KB), up to EDIT_HISTORY_STEPS.
#pragma once

#include "model/planet.h"
#include "model/ship.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr size_t EDIT_HISTORY_STEPS = 256;

// The galaxy as a step keeps it, with what the info bar showed at that moment.
struct GALAXY_STATE {
    std::vector<PLANET> planets; // the table, galaxy name and stored range included
    std::vector<SHIPDATA> ships;
    char szRaceNames[11][3][31];
    uint16_t wRange[4]; // XFrom, XTo, YFrom, YTo
    int16_t iShipCount;
    int16_t iNewShipID;
    int32_t dx;
    // The current planet; not compared: picking a planet is no edit.
    PLANET current;
    int16_t bOK;
};

// The planet table as it is now (empty when it cannot be locked), and written back.
std::vector<PLANET> CopyOfPlanets();
void PutPlanets(const std::vector<PLANET>& planets);

GALAXY_STATE TakeGalaxyState();
// Writes state into the tables, the range, the races and BarInfo.
void PutGalaxyState(const GALAXY_STATE& state);
// Whether a and b hold the same galaxy (the current planet left aside).
bool SameGalaxy(const GALAXY_STATE& a, const GALAXY_STATE& b);

// The galaxy just loaded starts a history of its own, with nothing to undo.
void ResetEditHistory();
// The galaxy as it is now is what the files hold: Undo back to it clears bGalaxyModified.
void MarkEditsSaved();

// One editing operation, from its construction to Commit or its end. Steps inside a step
// are part of it; only the outermost records.
class EditStep {
  public:
    explicit EditStep(const char* pszName);
    ~EditStep();
    EditStep(const EditStep&) = delete;
    EditStep& operator=(const EditStep&) = delete;

    // The name the step is recorded with, once the operation knows what it did.
    void Rename(const char* pszName) { name_ = pszName; }
    // Records now (when the galaxy changed) rather than at the end.
    void Commit();

  private:
    std::string name_;
    PLANET current_; // the current planet before the operation, which Undo brings back
    int16_t bOK_;
    bool outermost_;
    bool done_ = false;
};

// Takes the galaxy back to the state before the last step (forward past the step last
// undone) and sets bGalaxyModified from whether that is the saved state. False when there
// is no step that way. The caller redraws and has the bar show BarInfo.
bool UndoEdit();
bool RedoEdit();
// The names of the steps Undo and Redo would take: "" when there is none.
std::string UndoStepName();
std::string RedoStepName();

// Called whenever the history changes (a step recorded, undone or redone, a save marked,
// a reset), so that the menu and the title can follow.
using EDITHISTORYOBSERVER = void (*)();
void SetEditHistoryObserver(EDITHISTORYOBSERVER pfnObserver);
