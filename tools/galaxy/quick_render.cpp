// The Qt-free render to PNG goes here. Until it is there, every command line, render
// included, goes on to the full tool.
#include "quick_render.h"

std::optional<int> RenderPngQuickly(int, char**) {
    return std::nullopt;
}
