// The elliptical galaxy: the 500 planets on concentric, similar ellipses around a centre,
// the outermost filled first, stretched in y by dy/dx, turned by the rotation angle and
// each shifted by a random offset.
#pragma once

#include "generators/generator_inputs.h"
#include "model/planet.h"

#include <cstdint>
#include <span>

struct ELLIPSE_INPUTS {
    int16_t iRotAngle; // rotation of the whole pattern, degrees, clockwise on the map
    int16_t iEllipses; // ellipses the x radius is stepped down over
    int16_t iXCent, iYCent;
    int16_t iStart, iEnd; // x radii of the outermost ellipse and of the inner limit
    int16_t iAsX, iAsY;   // each ellipse's y radius is iAsY / iAsX times its x radius
    int16_t iRand;        // random offsets run from -iRand to iRand - 1
};

inline constexpr char szEllipseTemplate[] = "EllipseDlgBox";

// The ellipse dialog's inputs in its order of checks.
std::span<const INPUT_RULE<ELLIPSE_INPUTS>> EllipseInputRules();

// Seeds the program's random generator with wSeed, then writes the ellipses into the 500
// records of pPlanets (two draws each, x first). Returns the change of the sum of their
// x coordinates. How many planets each ellipse takes follows from the single-precision
// count of its angle, not from 500 / iEllipses.
int32_t GenerateEllipse(const ELLIPSE_INPUTS& inputs, uint16_t wSeed, PLANET* pPlanets);
