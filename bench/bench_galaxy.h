// The galaxy every benchmark works on.
#pragma once

// Allocates the planet and ship tables (once) and fills the planet table: 500 planets
// with distinct names, scattered from a fixed seed inside the default range, none on
// its edges.
void MakeBenchGalaxy();
