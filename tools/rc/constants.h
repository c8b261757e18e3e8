// The names of styles and flags, learned from the platform's own declarations: every line
// "inline constexpr TYPE NAME = expression;" of a header whose expression is a plain
// integer expression (numbers, earlier names, | + - & ~ and parentheses). Other lines are
// passed over, so the header stays ordinary C++.
#pragma once

#include "tools/rc/expression.h"
#include "tools/rc/preprocessor.h"

#include <string>

namespace rc {

// Adds the constants of the header at `path` to `symbols`.
void ReadConstants(const std::string& path, const FileLoader& loader, Symbols& symbols);

} // namespace rc
