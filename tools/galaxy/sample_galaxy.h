// A complete galaxy of our own making, for trying the program out and for tests:
// 500 invented planet names scattered over the default range, eleven invented races
// and a handful of ships. The same galaxy every time.
#pragma once

// Fills the planet and ship tables (allocated), the race names, the ship counters, the
// default range and the galaxy name.
void MakeSampleGalaxy();
