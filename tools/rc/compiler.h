// The whole compilation of a resource script: learn the style names from the constants
// headers, then read the script with its includes and images.
#pragma once

#include "tools/rc/preprocessor.h"
#include "tools/rc/script.h"

#include <string>
#include <vector>

namespace rc {

Script CompileScript(const std::string& scriptPath, const std::vector<std::string>& constantHeaders,
                     const FileLoader& loader);

} // namespace rc
