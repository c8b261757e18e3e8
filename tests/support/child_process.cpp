/*
 * Forks a child whose standard output and error go into two pipes, then drains both pipes together
 * under one time limit. StartChild hands over the pid and the two read ends, ReadChild sets each
 * to -1 as it closes it, and RunChild joins the two and reaps the child. After a direct StartChild
 * the caller has to wait for the pid, as ReadChild does not.
 */
#include "child_process.h"

#include <chrono>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ChildProcess StartChild(std::vector<std::string> arguments, std::vector<std::string> settings,
                        const std::string& folder) {
    ChildProcess child;
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        return child;
    }
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return child;
    }
    child.pid = fork();
    if (child.pid == 0) {
        // The copies dup2 makes lack the close-on-exec flag, so 1 and 2 outlive execve while the
        // original pipe ends close by themselves.
        dup2(out[1], 1);
        dup2(err[1], 2);
        if (!folder.empty() && chdir(folder.c_str()) != 0) {
            // _exit skips the exit handlers and stdio buffers inherited from the parent. 126 means
            // the folder could not be entered, 127 that execve failed.
            _exit(126);
        }
        for (std::string& setting : settings) {
            // putenv keeps the pointer itself, so the strings must stay in place until execve.
            putenv(setting.data());
        }
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        execve(argv[0], argv.data(), environ);
        _exit(127);
    }
    // While the parent held a write end, read would never report the end of the output.
    close(out[1]);
    close(err[1]);
    if (child.pid < 0) {
        close(out[0]);
        close(err[0]);
        return child;
    }
    child.out = out[0];
    child.err = err[0];
    return child;
}

bool ReadChild(ChildProcess& child, std::string& out, std::string& err, int timeLimitMs,
               const std::function<bool()>& enough) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeLimitMs);
    int* fds[2] = {&child.out, &child.err};
    std::string* texts[2] = {&out, &err};
    while (child.out >= 0 || child.err >= 0) {
        if (enough && enough()) {
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            return false;
        }
        pollfd polls[2] = {{child.out, POLLIN, 0}, {child.err, POLLIN, 0}};
        // After a timeout or an interrupting signal the deadline check above decides whether to go
        // on.
        if (poll(polls, 2, int(left)) <= 0) {
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            if (*fds[i] >= 0 && (polls[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                char buffer[65536];
                const ssize_t n = read(*fds[i], buffer, sizeof buffer);
                if (n > 0) {
                    texts[i]->append(buffer, size_t(n));
                } else {
                    close(*fds[i]);
                    *fds[i] = -1;
                }
            }
        }
    }
    return !enough || enough();
}

int RunChild(const std::vector<std::string>& arguments, std::string& out, std::string& err,
             int timeLimitMs) {
    ChildProcess child = StartChild(arguments);
    const bool ended = ReadChild(child, out, err, timeLimitMs);
    int status = 0;
    if (!ended) {
        kill(child.pid, SIGKILL);
    }
    waitpid(child.pid, &status, 0);
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
