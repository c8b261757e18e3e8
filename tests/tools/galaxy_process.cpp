/*
 * Runs zenorama-galaxy as a child process, gathers its stdout and stderr under a time limit, kills
 * it when ReadChild gives up, and then reaps it for its exit code.
 */
#include "galaxy_process.h"

#include "tests/support/child_process.h"

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

GalaxyRun RunGalaxy(const std::vector<std::string>& arguments, int timeLimitMs,
                    const std::vector<std::string>& environment) {
    GalaxyRun run;
    std::vector<std::string> args = {ZENORAMA_GALAXY};
    args.insert(args.end(), arguments.begin(), arguments.end());
    ChildProcess child = StartChild(args, environment);
    if (child.pid < 0) {
        return run;
    }
    if (!ReadChild(child, run.out, run.err, timeLimitMs)) {
        run.timedOut = true;
        kill(child.pid, SIGKILL);
    }
    for (int fd : {child.out, child.err}) {
        if (fd >= 0) {
            close(fd);
        }
    }
    int status = 0;
    // The kill comes first, so this does not wait on a hung child; one ended by a signal gives -1.
    waitpid(child.pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
