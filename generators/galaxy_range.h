// The rule a new galaxy range must keep: every bound from 10 to 9990, and each interval
// more than 100 wide. The galaxy size dialog and zenorama-galaxy size share it.
#pragma once

#include "platform/wintypes.h"

#include <cstdint>

inline constexpr UINT GALAXY_BOUND_MIN = 10;
inline constexpr UINT GALAXY_BOUND_MAX = 9990;
inline constexpr UINT GALAXY_SPAN_MIN = 100; // an interval must be wider than this

// Whether x0..x1 by y0..y1, numbers as GetDlgItemInt reads them, is a galaxy range;
// bAllTranslated is FALSE when any of the four was no number.
bool IsGalaxyRangeAccepted(UINT x0, UINT x1, UINT y0, UINT y1, BOOL bAllTranslated);

// Room for the refusal message and its terminator.
inline constexpr int RANGE_MESSAGE_BUFFER = 80;
// Fills szBuffer with the three-line message of a refused range, which names the
// outer limits. Returns szBuffer.
char* GetRangeMessage(char* szBuffer);
