/*
 * Draws come from one linear congruential state that callers share, so reseeding restarts the
 * sequence for everyone.
 */
#include "model/random.h"

#include <ctime>

namespace {

uint32_t state = 1;

int64_t SystemClock() {
    return static_cast<int64_t>(std::time(nullptr));
}

RANDOMCLOCK clockSource = SystemClock;
std::optional<uint16_t> runSeed;

} // namespace

void SeedRandom(uint16_t seed) {
    state = seed;
}

uint16_t ClockSeed() {
    // Tests presence, not value: a run seed of 0 still overrides the clock.
    return runSeed ? *runSeed : static_cast<uint16_t>(clockSource() & 0xFFFF);
}

void SetRunSeed(std::optional<uint16_t> seed) {
    runSeed = seed;
}

void SeedRandomFromClock() {
    SeedRandom(ClockSeed());
}

int16_t NextRandom() {
    // Wraps modulo 2^32; state 1 becomes 22695478, which draws 346.
    state = state * 22695477u + 1u;
    return static_cast<int16_t>((state >> 16) & 32767u);
}

void SetRandomClock(RANDOMCLOCK pfnClock) {
    clockSource = pfnClock ? pfnClock : SystemClock;
}
