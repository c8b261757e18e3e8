// What GetSaveFileName asks of the backend, and the answer it gets.
#pragma once

#include "platform/wintypes.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

struct SaveFileRequest {
    HWND owner = 0;
    std::string title;
    std::string folder; // empty: the current folder
    std::string name;   // offered in the name field
    // Each a description and its patterns, "*.png" or "*.png;*.svg".
    std::vector<std::pair<std::string, std::string>> filters;
    size_t filter = 0;            // the one shown first, from 0
    std::string defaultExtension; // without the dot, given to a name typed without one
    bool overwritePrompt = false;
};

struct SaveFileAnswer {
    std::string path;  // the file system's own bytes
    size_t filter = 0; // from 0
};

// path, with "." and defaultExtension added when the name at its end has no extension.
std::string WithDefaultExtension(const std::string& path, const std::string& defaultExtension);

} // namespace platform
