#include "edit/save_sequence.h"

#include "edit/checksum.h"
#include "edit/edit_history.h"
#include "edit/info_bar.h"
#include "model/galaxy_name.h"

#include <cstring>
#include <vector>

namespace {

// Marks the planets whose name or position differs from before.
void MarkChanged(const std::vector<PLANET>& before, std::array<bool, NUM_PLANETS>& marks) {
    const std::vector<PLANET> after = CopyOfPlanets();
    for (size_t k = 0; k < before.size() && k < after.size(); ++k) {
        marks[k] = marks[k] || std::strcmp(before[k].szPlanetName, after[k].szPlanetName) != 0 ||
                   before[k].xCoord != after[k].xCoord || before[k].yCoord != after[k].yCoord;
    }
}

void Separate(const SAVE_STEPS& steps, SAVE_PREPARATION& result) {
    const std::vector<PLANET> before = CopyOfPlanets();
    const ALIGNMENT alignment = AlignPlanetNames();
    MarkChanged(before, result.bSeparated);
    if (steps.separated) {
        steps.separated(alignment);
    }
}

void Correct(SAVE_PREPARATION& result) {
    const std::vector<PLANET> before = CopyOfPlanets();
    CorrectChecksum();
    MarkChanged(before, result.bCorrected);
}

} // namespace

SAVE_PREPARATION PrepareGalaxySave(const SAVE_STEPS& steps) {
    SAVE_PREPARATION result;
    // Coincident planets are moved apart before dChecksum is looked at, so that the
    // correction takes their moves back too.
    Separate(steps, result);
    const bool bCorrecting = steps.rule != CHECKSUM_RULE::KEEP_CHANGE;
    if (bCorrecting && BarInfo.dx != 0) {
        if (steps.rule == CHECKSUM_RULE::ASK && !(steps.askCorrect && steps.askCorrect())) {
            return result;
        }
        Correct(result);
    }
    if (steps.confirm && !steps.confirm()) {
        return result;
    }
    UpdateGalaxyName();
    // The correction may have put a planet onto another one: moved apart again, and that
    // move taken back as well.
    const int32_t lCorrected = BarInfo.dx;
    Separate(steps, result);
    if (bCorrecting && BarInfo.dx != lCorrected) {
        Correct(result);
    }
    result.bReady = true;
    return result;
}
