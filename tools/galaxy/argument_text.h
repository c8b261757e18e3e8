// Command-line arguments are bytes, kept as the shell passed them (paths stay themselves).
// Where an argument is text, as a race's new name, it is read as UTF-8 and every byte that
// is not part of valid UTF-8 stands for one replacement character.
#pragma once

#include <string>
#include <string_view>

// The characters of the argument; U+FFFD for each byte outside valid UTF-8.
std::u32string ArgumentCharacters(std::string_view argument);
// The argument as UTF-8 for a message; '?' for each byte outside valid UTF-8.
std::string ArgumentShown(std::string_view argument);
