// zenorama-galaxy run with arguments as raw bytes (as a shell passes them, UTF-8 or not),
// under a time limit.
#pragma once

#include <string>
#include <vector>

struct GalaxyRun {
    int exitCode = -1; // -1 when it did not exit by itself
    bool timedOut = false;
    std::string out;
    std::string err;
};

GalaxyRun RunGalaxy(const std::vector<std::string>& arguments, int timeLimitMs = 20000,
                    const std::vector<std::string>& environment = {});
