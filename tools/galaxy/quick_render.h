// The render to PNG that the front end of zenorama-galaxy draws itself, without loading Qt.
#pragma once

#include <optional>

// The exit status of a `render` to PNG drawn without Qt, or nullopt for any command line
// the full tool must handle.
std::optional<int> RenderPngQuickly(int argc, char** argv);
