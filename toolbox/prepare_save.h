// What the program's Save does to the tables before it writes them, with the info bar
// untouched: the galaxy name it would show (the one loaded, or the default name) is the
// one stored, and dChecksum, from the load on, is corrected or kept by rule.
#pragma once

#include "edit/save_sequence.h"

SAVE_PREPARATION PrepareSave(CHECKSUM_RULE rule);
