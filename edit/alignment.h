// Name placement as the program runs it on the galaxy being edited: the separation of
// coincident planets moves x coordinates, so it enters dChecksum like every other move,
// and the current planet's copy follows its record.
#pragma once

struct ALIGNMENT {
    bool bLabelsMoved;   // a label changed sides: the map is to be drawn again
    bool bGalaxyChanged; // a name or a position changed: what saving writes
};

// Runs OrderPlanetNames on the planet table, adds the change of the x sum to
// BarInfo.dx and copies the current planet's record into BarInfo.planet; says what it
// changed.
ALIGNMENT AlignPlanetNames();
