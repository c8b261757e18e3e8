/*
 * Keeps undo states as whole copies of the tables, race names, range and info-bar values, and
 * writes them back into the same globals. The outermost EditStep copies the galaxy when it commits
 * and records it only if it differs from the history's current state. That state has to match the
 * loaded galaxy first, so ResetEditHistory belongs after a load and before the first step.
 */
#include "edit/edit_history.h"

#include "edit/info_bar.h"
#include "edit/undo_history.h"
#include "model/galaxy.h"
#include "model/modified.h"

#include <algorithm>
#include <cstring>

namespace {

UndoHistory<GALAXY_STATE> history(EDIT_HISTORY_STEPS);
int iStepDepth = 0;
EDITHISTORYOBSERVER pfnHistoryObserver = nullptr;

void HistoryChanged() {
    if (pfnHistoryObserver != nullptr) {
        pfnHistoryObserver();
    }
}

template <class Record> std::vector<Record> CopyTable(HGLOBAL hTable, int count) {
    std::vector<Record> records;
    if (const auto* p = static_cast<const Record*>(GlobalLock(hTable))) {
        records.assign(p, p + count);
        GlobalUnlock(hTable);
    }
    return records;
}

// Writes as many records as the vector holds: an empty one, as a failed lock gives, leaves the
// table as it is, and one longer than the table would run past its end.
template <class Record> void PutTable(HGLOBAL hTable, const std::vector<Record>& records) {
    if (auto* p = static_cast<Record*>(GlobalLock(hTable))) {
        std::copy(records.begin(), records.end(), p);
        GlobalUnlock(hTable);
    }
}

// Planets field by field: a record's padding byte is no part of the galaxy.
bool SamePlanet(const PLANET& a, const PLANET& b) {
    return std::memcmp(a.szPlanetName, b.szPlanetName, sizeof a.szPlanetName) == 0 &&
           a.xCoord == b.xCoord && a.yCoord == b.yCoord && a.Char1 == b.Char1 &&
           a.bUnplaced == b.bUnplaced && a.ID == b.ID && a.uiAlign == b.uiAlign;
}

bool Walk(bool bUndo) {
    if (bUndo ? !history.CanUndo() : !history.CanRedo()) {
        return false;
    }
    PutGalaxyState(bUndo ? history.Undo() : history.Redo());
    // Set before the observer is called, so that it already reads the new flag.
    bGalaxyModified = !history.AtSaved();
    HistoryChanged();
    return true;
}

} // namespace

std::vector<PLANET> CopyOfPlanets() {
    return CopyTable<PLANET>(hPlanets, NUM_PLANETS);
}

void PutPlanets(const std::vector<PLANET>& planets) {
    PutTable(hPlanets, planets);
}

GALAXY_STATE TakeGalaxyState() {
    GALAXY_STATE state{};
    state.planets = CopyOfPlanets();
    state.ships = CopyTable<SHIPDATA>(hShips, NUM_SHIPS);
    std::memcpy(state.szRaceNames, szRaceNames, sizeof state.szRaceNames);
    state.wRange[0] = wGalaxyXFrom;
    state.wRange[1] = wGalaxyXTo;
    state.wRange[2] = wGalaxyYFrom;
    state.wRange[3] = wGalaxyYTo;
    state.iShipCount = iShipCount;
    state.iNewShipID = iNewShipID;
    state.dx = BarInfo.dx;
    state.current = BarInfo.planet;
    state.bOK = BarInfo.bOK;
    return state;
}

void PutGalaxyState(const GALAXY_STATE& state) {
    PutPlanets(state.planets);
    PutTable(hShips, state.ships);
    std::memcpy(szRaceNames, state.szRaceNames, sizeof szRaceNames);
    wGalaxyXFrom = state.wRange[0];
    wGalaxyXTo = state.wRange[1];
    wGalaxyYFrom = state.wRange[2];
    wGalaxyYTo = state.wRange[3];
    iShipCount = state.iShipCount;
    iNewShipID = state.iNewShipID;
    BarInfo.dx = state.dx;
    BarInfo.planet = state.current;
    BarInfo.bOK = state.bOK;
}

// Ships are compared as raw bytes, any padding included; the size check before that keeps memcmp
// within both vectors.
bool SameGalaxy(const GALAXY_STATE& a, const GALAXY_STATE& b) {
    return std::equal(a.planets.begin(), a.planets.end(), b.planets.begin(), b.planets.end(),
                      SamePlanet) &&
           a.ships.size() == b.ships.size() &&
           std::memcmp(a.ships.data(), b.ships.data(), a.ships.size() * sizeof(SHIPDATA)) == 0 &&
           std::memcmp(a.szRaceNames, b.szRaceNames, sizeof a.szRaceNames) == 0 &&
           std::memcmp(a.wRange, b.wRange, sizeof a.wRange) == 0 && a.iShipCount == b.iShipCount &&
           a.iNewShipID == b.iNewShipID && a.dx == b.dx;
}

void ResetEditHistory() {
    iStepDepth = 0;
    history.Reset(TakeGalaxyState());
    HistoryChanged();
}

void MarkEditsSaved() {
    history.MarkSaved();
    HistoryChanged();
}

// outermost_ is worked out before the body raises the depth: the first step sees 0, one opened
// inside it sees 1 and never records.
EditStep::EditStep(const char* pszName)
    : name_(pszName), current_(BarInfo.planet), bOK_(BarInfo.bOK), outermost_(iStepDepth == 0) {
    ++iStepDepth;
}

EditStep::~EditStep() {
    Commit();
    --iStepDepth;
}

void EditStep::Commit() {
    if (done_ || !outermost_) {
        return;
    }
    // Set even when nothing changed, so the destructor after an explicit Commit does nothing more.
    done_ = true;
    GALAXY_STATE now = TakeGalaxyState();
    if (SameGalaxy(history.Current(), now)) {
        return;
    }
    // Picking a planet records nothing, so the history may still hold an older pick. If the last
    // step ended on planet 7 and 12 was chosen before this one, Undo has to return to 12.
    GALAXY_STATE before = history.Current();
    before.current = current_;
    before.bOK = bOK_;
    history.Record(name_, std::move(before), std::move(now));
    HistoryChanged();
}

bool UndoEdit() {
    return Walk(true);
}

bool RedoEdit() {
    return Walk(false);
}

std::string UndoStepName() {
    return history.UndoName();
}

std::string RedoStepName() {
    return history.RedoName();
}

// One observer at a time: a new one replaces the old, and nullptr ends the calls.
void SetEditHistoryObserver(EDITHISTORYOBSERVER pfnObserver) {
    pfnHistoryObserver = pfnObserver;
}
