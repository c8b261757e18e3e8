// JSON text from the galaxy's 8-bit strings.
#pragma once

#include <string>
#include <string_view>

// A JSON string literal, quotes included, of 8-bit galaxy text read as Windows-1252.
// Control characters (C0 and C1) are escaped, so every byte comes back when read.
std::string JsonString(std::string_view ansi);
