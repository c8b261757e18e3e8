// 500 planet records of our own for the generator tests, placed inside the default
// range at positions that differ from planet to planet.
#pragma once

#include "model/planet.h"
#include "model/random.h"

#include <array>
#include <cmath>
#include <cstdint>

using PLANET_RECORDS = std::array<PLANET, NUM_PLANETS>;

inline PLANET_RECORDS MakePlanetRecords() {
    PLANET_RECORDS planets{};
    for (int k = 0; k < NUM_PLANETS; ++k) {
        planets[k].ID = static_cast<int16_t>(k + 1);
        planets[k].xCoord = static_cast<uint16_t>(1000 + (k * 37) % 2000);
        planets[k].yCoord = static_cast<uint16_t>(1000 + (k * 53) % 2000);
    }
    return planets;
}

inline int64_t SumOfX(const PLANET_RECORDS& planets) {
    int64_t sum = 0;
    for (const PLANET& planet : planets) {
        sum += planet.xCoord;
    }
    return sum;
}

// Distance of a planet from a centre.
inline double DistanceFrom(const PLANET& planet, double x, double y) {
    return std::hypot(planet.xCoord - x, planet.yCoord - y);
}

// The draw that follows iDraws draws after seeding with wSeed: what a generation that
// takes iDraws draws leaves next.
inline int16_t DrawAfter(uint16_t wSeed, int iDraws) {
    SeedRandom(wSeed);
    for (int i = 0; i < iDraws; ++i) {
        NextRandom();
    }
    return NextRandom();
}
