// The numbers a generator dialog reads, and the bounds each must keep. Every input is
// the number in an edit control as GetDlgItemInt reads it (unsigned, 0 to 65535, with
// its translated flag), held in a 16-bit signed int, so 32768 to 65535 arrive negative.
// The dialogs and zenorama-galaxy generate read the same rules in the same order.
#pragma once

#include "platform/wintypes.h"
#include "resources/ids.h"

#include <cstdint>
#include <span>

enum class INPUT_BOUNDS : uint8_t {
    SIGNED,   // iMin to iMax, compared on the signed value
    TYPED,    // iMin to iMax, compared on the number as typed (the angles)
    CENTRE_X, // wGalaxyXFrom to wGalaxyXTo, compared on the number as typed
    CENTRE_Y, // wGalaxyYFrom to wGalaxyYTo, likewise
};

template <class INPUTS> struct INPUT_RULE {
    int16_t idControl;
    int16_t INPUTS::*piValue; // where the accepted value goes
    INPUT_BOUNDS bounds;
    int16_t iMin, iMax; // for SIGNED and TYPED
    const char* pszMessage;
};

// Whether a number read from a field keeps its bounds.
bool IsInputAccepted(INPUT_BOUNDS bounds, int16_t iMin, int16_t iMax, UINT wTyped,
                     BOOL bTranslated);

// Reads the inputs in the order of rules; readField(idControl, &bTranslated) gives the
// number as GetDlgItemInt(..., FALSE) does. Returns nullptr when every input is accepted,
// all then stored in *pInputs; else the message of the first refused input, and the
// fields after it are not read.
template <class INPUTS, class READ_FIELD>
const char* ReadInputs(std::span<const INPUT_RULE<INPUTS>> rules, READ_FIELD readField,
                       INPUTS* pInputs) {
    for (const INPUT_RULE<INPUTS>& rule : rules) {
        BOOL bTranslated = FALSE;
        const UINT wTyped = readField(rule.idControl, &bTranslated);
        if (!IsInputAccepted(rule.bounds, rule.iMin, rule.iMax, wTyped, bTranslated)) {
            return rule.pszMessage;
        }
        pInputs->*rule.piValue = static_cast<int16_t>(wTyped);
    }
    return nullptr;
}
