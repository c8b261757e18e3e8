// One generation as a dialog or the command line runs it: read the pattern's inputs in
// its dialog's order, and when all are accepted lay out the planet table and add the
// change of the x sum to dChecksum.
#pragma once

#include "platform/wintypes.h"

#include <cstdint>
#include <functional>
#include <optional>

enum class GALAXY_PATTERN : uint8_t { SPIRAL, ELLIPSE, RECTANGLE };

// The dialog template of a pattern: "SpiralDlgBox", "EllipseDlgBox", "RectDlgBox".
const char* PatternTemplate(GALAXY_PATTERN pattern);

// The number in a field as GetDlgItemInt(hDlg, idControl, pbTranslated, FALSE) gives it.
using READ_FIELD = std::function<UINT(int16_t idControl, BOOL* pbTranslated)>;

struct GENERATION {
    const char* pszRefused; // the first refused input's message; nullptr when generated
    int16_t idRefused;      // that input's control
    uint16_t wSeed;         // the seed the generation drew from
    int32_t lChange;        // what dChecksum grew by
};

// At the first refused input nothing is drawn and nothing changes. Otherwise seeds the
// program's random generator with wSeed, or with ClockSeed() when none is given, writes
// all 500 records of hPlanets, adds the change of their x sum to BarInfo.dx and marks the
// galaxy modified.
GENERATION GenerateGalaxy(GALAXY_PATTERN pattern, const READ_FIELD& readField,
                          std::optional<uint16_t> wSeed);
