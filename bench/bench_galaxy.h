// The galaxy every benchmark works on.
#pragma once

// Fills the planet table of the tables the caller owns (they must end before the
// services do): 500 planets with distinct names, scattered from a fixed seed inside the
// default range, none on its edges.
void MakeBenchGalaxy();
