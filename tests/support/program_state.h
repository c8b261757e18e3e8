// The program's state between tests.
#pragma once

// Puts every global of the program back as it is when the program starts: the galaxy
// range, race names, ship counters and header, the modified flag, the random generator
// and its clock, the galaxy-name source and the name-placement cursor (model/);
// DisplayOptions (view/); BarInfo with dChecksum and hDlgInfo (edit/); the sheet size,
// the print set-up and the label font, which it deletes (printer/); the ship dialog's
// iScrollPos and iNewShipName (ships/); the main window's instance, client size, bar
// height, cursor and button flag (app/); and the settings remembered between runs, which
// it keeps in a configuration folder of the test process's own, emptied. The tables hPlanets and
// hShips belong to their owner (GalaxyTables) and are left alone.
void ResetProgramState();
// All of that but the settings, as a new run of the program finds them.
void ResetProgramStateButSettings();
