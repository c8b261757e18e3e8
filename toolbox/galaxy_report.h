// What a galaxy holds, as info shows it: a summary for the terminal, and the whole galaxy
// as one JSON document (which export writes too). Both read the loaded tables.
#pragma once

#include <string>

// Name, range, placed planets, ships and races, every name escaped for the terminal.
std::string GalaxySummary();
// The galaxy name, range, planets, races and ships in use.
std::string GalaxyJson();
