// The spiral galaxy: the 500 planets along one logarithmic arm around a centre, from the
// larger radius inwards, stretched in y by dy/dx, turned by the rotation angle and each
// shifted by a random offset.
#pragma once

#include "generators/generator_inputs.h"
#include "model/planet.h"

#include <cstdint>
#include <span>

struct SPIRAL_INPUTS {
    int16_t iAngle;    // angle of planet 1, degrees from the pattern's +y axis
    int16_t iRotAngle; // rotation of the whole pattern, degrees, clockwise on the map
    int16_t iRots;     // full turns over the 500 planets
    int16_t iXCent, iYCent;
    int16_t iStart, iEnd; // x radii of planet 1 and of the arm's end
    int16_t iAsX, iAsY;   // the arm's y extent is iAsY / iAsX times its x extent
    int16_t iRand;        // random offsets run from -iRand to iRand - 1
};

inline constexpr char szSpiralTemplate[] = "SpiralDlgBox";

// The spiral dialog's inputs in its order of checks.
std::span<const INPUT_RULE<SPIRAL_INPUTS>> SpiralInputRules();

// Seeds the program's random generator with wSeed, then writes the arm into the 500
// records of pPlanets (two draws each, x first). Returns the change of the sum of their
// x coordinates. An end radius larger than the start radius mirrors the arm in x.
int32_t GenerateSpiral(const SPIRAL_INPUTS& inputs, uint16_t wSeed, PLANET* pPlanets);
