// Whether the tables hold edits that saving would write and that no completed save has
// written yet. Every edit of a planet, ship, race, the galaxy name or the galaxy range
// sets it; a save that completed clears it; Exit and Close ask before losing such edits.
#pragma once

extern bool bGalaxyModified;
