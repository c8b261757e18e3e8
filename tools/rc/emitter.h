// Writes a Script as C++ source: constant tables in the layout of platform/resource.h and
// one function that returns the whole ResourceTable.
#pragma once

#include "tools/rc/script.h"

#include <string>

namespace rc {

struct EmitOptions {
    std::string scriptName;   // named in the header comment
    std::string includeFile;  // "resources/resources.h": declares the function
    std::string functionName; // "ZenoramaResources"
};

std::string EmitCpp(const Script& script, const EmitOptions& options);

// A make-style dependency line: "target: file file ..." (spaces in paths escaped).
std::string DependencyLine(const std::string& target, const std::vector<std::string>& files);

} // namespace rc
