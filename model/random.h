// The program's one pseudo-random generator, with a 32-bit state.
#pragma once

#include <cstdint>
#include <optional>

void SeedRandom(uint16_t seed);
// The low 16 bits of the current time in seconds: the seed of every run that draws.
uint16_t ClockSeed();
// Seeds with ClockSeed().
void SeedRandomFromClock();
// Gives the whole run one seed: ClockSeed returns it from now on instead of the clock, so
// that every draw that would start from the clock (name placement, a generation without a
// seed of its own) starts from it, and the same run on the same files writes the same
// bytes. nullopt goes back to the clock.
void SetRunSeed(std::optional<uint16_t> seed);
// Next draw, 0 to 32767.
int16_t NextRandom();

// The clock SeedRandomFromClock reads: seconds since the epoch. nullptr restores the
// system clock; tests install a fixed one to repeat a run.
using RANDOMCLOCK = int64_t (*)();
void SetRandomClock(RANDOMCLOCK pfnClock);
