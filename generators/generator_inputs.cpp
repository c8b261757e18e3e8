/*
 * Checks one field's number against its rule, either as a signed 16-bit value or as typed.
 */
#include "generators/generator_inputs.h"

#include "model/galaxy.h"

bool IsInputAccepted(INPUT_BOUNDS bounds, int16_t iMin, int16_t iMax, UINT wTyped,
                     BOOL bTranslated) {
    if (!bTranslated) {
        return false;
    }
    // A typed 65535 becomes -1 here, so a SIGNED rule from 1 to 100 refuses it.
    const int16_t iValue = static_cast<int16_t>(wTyped);
    switch (bounds) {
    case INPUT_BOUNDS::SIGNED:
        return iValue >= iMin && iValue <= iMax;
    case INPUT_BOUNDS::TYPED:
        return wTyped >= UINT(iMin) && wTyped <= UINT(iMax);
    case INPUT_BOUNDS::CENTRE_X:
        return wTyped >= wGalaxyXFrom && wTyped <= wGalaxyXTo;
    case INPUT_BOUNDS::CENTRE_Y:
        return wTyped >= wGalaxyYFrom && wTyped <= wGalaxyYTo;
    }
    return false;
}
