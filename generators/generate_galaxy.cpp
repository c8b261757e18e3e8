/*
 * Maps a pattern to its rules and generator function, then runs one common sequence for all three:
 * read and check the inputs, choose a seed, lay out the locked planet table, and book the change
 * in dChecksum. Nothing shared is touched until every input has been accepted.
 */
#include "generators/generate_galaxy.h"

#include "edit/info_bar.h"
#include "generators/ellipse.h"
#include "generators/rectangle.h"
#include "generators/spiral.h"
#include "model/galaxy.h"
#include "model/modified.h"
#include "model/random.h"

namespace {

// INPUTS ties a rule table to the generator that takes the same struct, so mismatched pairs do not
// compile.
template <class INPUTS>
GENERATION Generate(std::span<const INPUT_RULE<INPUTS>> rules,
                    int32_t (*generate)(const INPUTS&, uint16_t, PLANET*),
                    const READ_FIELD& readField, std::optional<uint16_t> wSeed) {
    GENERATION result{};
    INPUTS inputs{};
    // ReadInputs returns only a message, so this wrapper notes each control before reading it.
    // Reading stops at the first refusal, which leaves the refused control in idRefused.
    const auto read = [&](int16_t idControl, BOOL* pbTranslated) {
        result.idRefused = idControl; // the last one read is the one refused
        return readField(idControl, pbTranslated);
    };
    result.pszRefused = ReadInputs(rules, read, &inputs);
    if (result.pszRefused) {
        return result;
    }
    result.idRefused = 0;
    // The test is for presence, not value, so a given seed of 0 is used as it is. The seed goes
    // back to the caller, who can repeat the layout with it.
    result.wSeed = wSeed ? *wSeed : ClockSeed();
    auto* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
    result.lChange = generate(inputs, result.wSeed, pPlanets);
    GlobalUnlock(hPlanets);
    // Added, not assigned: dx also holds the x changes of earlier edits.
    BarInfo.dx += result.lChange;
    bGalaxyModified = true;
    return result;
}

} // namespace

const char* PatternTemplate(GALAXY_PATTERN pattern) {
    switch (pattern) {
    case GALAXY_PATTERN::SPIRAL:
        return szSpiralTemplate;
    case GALAXY_PATTERN::ELLIPSE:
        return szEllipseTemplate;
    case GALAXY_PATTERN::RECTANGLE:
        return szRectTemplate;
    }
    return nullptr;
}

GENERATION GenerateGalaxy(GALAXY_PATTERN pattern, const READ_FIELD& readField,
                          std::optional<uint16_t> wSeed) {
    switch (pattern) {
    case GALAXY_PATTERN::SPIRAL:
        return Generate(SpiralInputRules(), GenerateSpiral, readField, wSeed);
    case GALAXY_PATTERN::ELLIPSE:
        return Generate(EllipseInputRules(), GenerateEllipse, readField, wSeed);
    case GALAXY_PATTERN::RECTANGLE:
        return Generate(RectInputRules(), GenerateRectangle, readField, wSeed);
    }
    return {};
}
