// The rectangular galaxy: the 500 planets scattered at random over an axis-parallel
// rectangle around a centre, in 32-bit integers only.
#pragma once

#include "generators/generator_inputs.h"
#include "model/planet.h"

#include <cstdint>
#include <span>

struct RECT_INPUTS {
    int16_t iXCent, iYCent;
    int16_t iHeight, iWidth; // 100 to 32767 each
};

inline constexpr char szRectTemplate[] = "RectDlgBox";

// The rectangle dialog's inputs in its order of checks: the width before the height.
std::span<const INPUT_RULE<RECT_INPUTS>> RectInputRules();

// Seeds the program's random generator with wSeed, then scatters the 500 records of
// pPlanets (four draws each: x high, x low, y high, y low). Returns the change of the
// sum of their x coordinates. x runs from iXCent - iWidth / 2 to iXCent + (iWidth - 1) / 2,
// y likewise; nothing keeps the rectangle inside the galaxy range.
int32_t GenerateRectangle(const RECT_INPUTS& inputs, uint16_t wSeed, PLANET* pPlanets);
