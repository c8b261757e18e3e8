// What a save does to the galaxy before the files are written, the same for the program
// and the command line: coincident planets are moved apart, dChecksum is corrected, the
// galaxy name and range are stored, and planets that the correction put onto others are
// moved apart again and that move taken back too, so that a corrected save writes the x
// sum of the load whatever name placement moves.
#pragma once

#include "edit/alignment.h"
#include "model/galaxy.h"

#include <array>
#include <cstdint>
#include <functional>

enum class CHECKSUM_RULE : uint8_t {
    ASK,         // the program: asks when dChecksum is not 0, No stops the save
    CORRECT,     // corrects whenever dChecksum is not 0
    KEEP_CHANGE, // never corrects: the files get the x sum as it is
};

struct SAVE_STEPS {
    CHECKSUM_RULE rule = CHECKSUM_RULE::KEEP_CHANGE;
    // ASK: "Correct checksum?"; true for Yes.
    std::function<bool()> askCorrect;
    // Before the name is stored: false stops the save. May be empty.
    std::function<bool()> confirm;
    // After each separation, with what it changed. May be empty.
    std::function<void(const ALIGNMENT&)> separated;
};

struct SAVE_PREPARATION {
    bool bReady = false; // false: a question stopped the save before the name was stored
    std::array<bool, NUM_PLANETS> bSeparated{}; // renamed or moved by the name placement
    std::array<bool, NUM_PLANETS> bCorrected{}; // moved in x by the checksum correction
};

// Runs the steps on the planet table, BarInfo and the galaxy name; the name is taken by
// UpdateGalaxyName from its installed source.
SAVE_PREPARATION PrepareGalaxySave(const SAVE_STEPS& steps);
