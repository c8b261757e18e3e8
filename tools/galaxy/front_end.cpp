// zenorama-galaxy, the executable users run. Loading Qt alone costs more than reading a
// galaxy, so this front end links no Qt: it runs every command that draws nothing itself
// and hands render and print over to the full tool, zenorama-galaxy-qt, by exec. The
// process stays the same one (pid, signals, exit status, arguments, environment), and
// nothing happens before the exec that the tool's own work would be mistaken for: no file
// is opened, nothing is written.
#include "command_line.h"
#include "platform/null/headless.h"
#include "program.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

// The full tool, in the folder beside this executable's: build/tools ->
// build/libexec/zenorama in the build tree, /usr/bin -> /usr/libexec/zenorama installed.
constexpr char kFullTool[] = "/libexec/zenorama/zenorama-galaxy-qt";

// The real path of this executable into path (PATH_MAX bytes), every link followed: a
// link to it from elsewhere still finds the tool it was installed with. Where /proc cannot
// tell (a chroot without it), the name it was started by is followed as the shell found it.
bool OwnPath(const char* name, char* path) {
    const ssize_t length = readlink("/proc/self/exe", path, PATH_MAX);
    if (length > 0 && length < PATH_MAX) {
        path[length] = '\0';
        return true;
    }
    if (!name || !*name) {
        return false;
    }
    if (std::strchr(name, '/')) {
        return realpath(name, path) != nullptr;
    }
    // Each folder of PATH in turn, as the shell searched it; an empty one is the current.
    const char* search = std::getenv("PATH");
    const std::string_view dirs = search ? search : "";
    for (size_t start = 0;;) {
        const size_t colon = dirs.find(':', start);
        const std::string_view dir =
            dirs.substr(start, colon == std::string_view::npos ? colon : colon - start);
        const std::string candidate = std::string(dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0 && realpath(candidate.c_str(), path)) {
            return true;
        }
        if (colon == std::string_view::npos) {
            break;
        }
        start = colon + 1;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const Command* command = nullptr;
    std::optional<int> status;
    {
        // Memory for the galaxy's tables; the services end before an exec.
        platform::HeadlessServices services;
        status = RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), {}, command);
    }
    if (status) {
        return FinishStandardOutput(*status, command);
    }
    char path[PATH_MAX + sizeof kFullTool];
    if (!OwnPath(argv[0], path)) {
        std::fprintf(stderr, "%s: cannot find zenorama-galaxy-qt: the path of %s is unknown\n",
                     kProgram, argv[0]);
        return kExitUsage;
    }
    // The path is absolute and no folder in it is a link, so the folder above the
    // executable's is the path up to the slash before the last one; the root is "" here.
    *std::strrchr(path, '/') = '\0';
    char* parent = std::strrchr(path, '/');
    std::memcpy(parent ? parent : path, kFullTool, sizeof kFullTool);
    execv(path, argv);
    std::fprintf(stderr, "%s: cannot run %s: %s\n", kProgram, path, std::strerror(errno));
    return kExitUsage;
}
