// Resource and class names: compared ignoring case (Windows-1252 letters included), and
// numbered names (MAKEINTRESOURCE) written as "#number".
#pragma once

#include "platform/wintypes.h"

#include <string>
#include <string_view>

namespace platform {

char ToLowerAnsi(char c);
bool EqualNoCase(std::string_view a, std::string_view b);
// <0, 0, >0 as a comes before, with or after b, ignoring case.
int CompareNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// "" for nullptr, "#12" for MAKEINTRESOURCE(12), else the name itself.
std::string ResourceName(LPCSTR name);

} // namespace platform
