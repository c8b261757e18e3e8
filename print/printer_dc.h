// The current printer's sheet size.
#pragma once

#include <cstdint>

// Width and height of the printable area of the current printer's page in millimetres;
// both 0 while no printer is known.
extern uint16_t xSheet;
extern uint16_t ySheet;
