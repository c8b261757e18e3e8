// Name placement as the program runs it on the galaxy being edited: the separation of
// coincident planets moves x coordinates, so it enters dChecksum like every other move,
// and the current planet's copy follows its record.
#pragma once

// Runs OrderPlanetNames on the planet table, adds the change of the x sum to
// BarInfo.dx and copies the current planet's record into BarInfo.planet. Returns true
// when the table changed (a label side, a name or a position).
bool AlignPlanetNames();
