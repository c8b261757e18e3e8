// zenorama-galaxy, the executable users run. Loading Qt alone costs more than drawing a
// map, so this front end links no Qt: it draws a render to PNG itself and hands every
// other command line over to the full tool, zenorama-galaxy-qt, by exec. The process
// stays the same one (pid, signals, exit status, arguments, environment), and nothing
// happens before the exec that the tool's own work would be mistaken for: no file is
// opened, nothing is written.
#include "program.h"
#include "quick_render.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

// The full tool, in the folder beside this executable's: build/tools ->
// build/libexec/zenorama in the build tree, /usr/bin -> /usr/libexec/zenorama installed.
constexpr char kFullTool[] = "/libexec/zenorama/zenorama-galaxy-qt";

} // namespace

int main(int argc, char** argv) {
    if (std::optional<int> status = RenderPngQuickly(argc, argv)) {
        return *status;
    }
    // The real path of this executable, every link followed: a link to it from elsewhere
    // still finds the tool it was installed with.
    char path[PATH_MAX + sizeof kFullTool];
    const ssize_t length = readlink("/proc/self/exe", path, PATH_MAX);
    if (length <= 0 || length >= PATH_MAX) {
        std::fprintf(stderr, "%s: cannot find zenorama-galaxy-qt: /proc/self/exe: %s\n", kProgram,
                     length < 0 ? std::strerror(errno) : "no usable path");
        return kExitUsage;
    }
    path[length] = '\0';
    // The path is absolute and no folder in it is a link, so the folder above the
    // executable's is the path up to the slash before the last one; the root is "" here.
    *std::strrchr(path, '/') = '\0';
    char* parent = std::strrchr(path, '/');
    std::memcpy(parent ? parent : path, kFullTool, sizeof kFullTool);
    execv(path, argv);
    std::fprintf(stderr, "%s: cannot run %s: %s\n", kProgram, path, std::strerror(errno));
    return kExitUsage;
}
