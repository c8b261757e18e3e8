/*
 * Defines the sheet size globals, 0 x 0 at start-up.
 */
#include "print/printer_dc.h"

uint16_t xSheet = 0;
uint16_t ySheet = 0;
