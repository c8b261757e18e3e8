// Runs one end-to-end test on a virtual X server of its own: starts Xvfb on a free
// display number (Xvfb picks it and reports it through -displayfd), gives the test a
// fresh XDG_RUNTIME_DIR and XDG_CONFIG_HOME, runs it with DISPLAY set, and stops the
// server when the test ends. The server goes with this process however it ends, so a
// test that times out leaves no server behind.
//
//   xvfb_session [--screen WIDTHxHEIGHTxDEPTH] -- COMMAND [ARGS...]
//
// Exit status: the test's, or 1 when the server did not start, 2 for a usage error.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

pid_t server = -1;
pid_t test = -1;

void Forward(int signal) {
    if (test > 0) {
        kill(test, signal);
    }
}

// An X server on a free display number; its pid, with display set to ":N", or -1.
pid_t StartXvfb(const std::string& screen, std::string& display) {
    int fds[2];
    if (pipe(fds) != 0) {
        return -1;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        std::perror("Xvfb");
        _exit(127);
    }
    close(fds[1]);
    // The server writes the number and the newline apart, and ends if the newline finds
    // the pipe closed: so the pipe stays open until the newline has come. It reports the
    // number once it listens, so clients can connect from then on.
    std::string number;
    char c = 0;
    while (number.size() < 16 && read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (c != '\n' || number.empty()) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    display = ":" + number;
    return pid;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: xvfb_session [--screen WIDTHxHEIGHTxDEPTH] -- COMMAND [ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string screen = "1280x1024x24";
    int i = 1;
    for (; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--") {
            ++i;
            break;
        } else if (option == "--screen" && i + 1 < argc) {
            screen = argv[++i];
        } else {
            return Usage();
        }
    }
    if (i >= argc) {
        return Usage();
    }

    // Servers that other tests start at the same moment can take the display number this
    // one picked, and it ends before it reports one: then it is started again.
    std::string display;
    for (int attempt = 0; attempt < 5 && server <= 0; ++attempt) {
        server = StartXvfb(screen, display);
    }
    if (server <= 0) {
        std::fprintf(stderr, "xvfb_session: Xvfb did not start\n");
        return 1;
    }
    std::string runtime = (std::filesystem::temp_directory_path() / "zenorama-e2e-XXXXXX").string();
    if (!mkdtemp(runtime.data())) {
        std::perror("xvfb_session: runtime folder");
        kill(server, SIGTERM);
        return 1;
    }
    setenv("DISPLAY", display.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    // What the program remembers between runs stays with the test, not the user.
    setenv("XDG_CONFIG_HOME", (runtime + "/config").c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("QT_SCALE_FACTOR");

    std::signal(SIGTERM, Forward);
    std::signal(SIGINT, Forward);
    test = fork();
    if (test == 0) {
        execvp(argv[i], argv + i);
        std::perror(argv[i]);
        _exit(127);
    }
    int status = 0;
    while (test > 0 && waitpid(test, &status, 0) < 0 && errno == EINTR) {
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    std::filesystem::remove_all(runtime);
    if (test < 0) {
        return 1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
