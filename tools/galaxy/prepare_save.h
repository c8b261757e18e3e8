// What the program's Save does to the tables before it writes them, the info bar
// untouched: the galaxy name it shows (the one loaded, or the default name) and the range
// go into the spare bytes, and the names are aligned again (duplicates made distinct,
// coincident planets moved apart).
#pragma once

void PrepareSave();
