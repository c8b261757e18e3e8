/*
 * Tests four typed bounds against the limits a galaxy range must keep, and words the refusal from
 * the same constants.
 */
#include "generators/galaxy_range.h"

#include <cstdio>

bool IsGalaxyRangeAccepted(UINT x0, UINT x1, UINT y0, UINT y1, BOOL bAllTranslated) {
    // The width test is strict: 10 to 110 is refused, 10 to 111 accepted.
    return bAllTranslated && x0 + GALAXY_SPAN_MIN < x1 && y0 + GALAXY_SPAN_MIN < y1 &&
           x0 >= GALAXY_BOUND_MIN && y0 >= GALAXY_BOUND_MIN && x1 <= GALAXY_BOUND_MAX &&
           y1 <= GALAXY_BOUND_MAX;
}

char* GetRangeMessage(char* szBuffer) {
    std::snprintf(szBuffer, RANGE_MESSAGE_BUFFER,
                  "Invalid range\nMax. X-range %d-%d\nMax. Y-range %d-%d", int(GALAXY_BOUND_MIN),
                  int(GALAXY_BOUND_MAX), int(GALAXY_BOUND_MIN), int(GALAXY_BOUND_MAX));
    return szBuffer;
}
