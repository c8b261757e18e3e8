/*
 * Carries out a save as a user whom file permissions bind. When the tests run as root, a forked
 * child gives up its rights and saves; its result returns as the exit status, its error and notice
 * through a pipe, read in the order they were sent.
 */
#include "galaxy_files_fixture.h"

#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Sends a string through a pipe: its length, then its bytes.
void SendText(int fd, const std::string& text) {
    const size_t size = text.size();
    (void)!write(fd, &size, sizeof size);
    (void)!write(fd, text.data(), size);
}

std::string ReceiveText(int fd) {
    size_t size = 0;
    // The length is checked before it sizes the string.
    if (read(fd, &size, sizeof size) != sizeof size || size > 1 << 20) {
        return "(nothing from the child)";
    }
    std::string text(size, '\0');
    size_t done = 0;
    // A read may deliver less than asked, so it repeats until the text is complete or the pipe
    // ends.
    while (done < size) {
        const ssize_t n = read(fd, text.data() + done, size - done);
        if (n <= 0) {
            break;
        }
        done += size_t(n);
    }
    return text;
}

} // namespace

SafeSaveTest::SaveResult SafeSaveTest::SaveAsUser(bool bOwnDirectory, bool bOwnFiles) {
    if (geteuid() != 0) {
        const int16_t result = Save();
        return {result, GetGalaxyFileError(), GetGalaxyFileNotice()};
    }
    constexpr uid_t kNobody = 65534;
    for (const char* name : kFiles) {
        // A galaxy file may be absent, so ENOENT is no failure.
        if (bOwnFiles && chown(PathOf(name).c_str(), kNobody, kNobody) != 0 && errno != ENOENT) {
            ADD_FAILURE() << "chown " << name << ": " << std::strerror(errno);
        }
    }
    if (bOwnDirectory) {
        EXPECT_EQ(chown(Dir().c_str(), kNobody, kNobody), 0);
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        ADD_FAILURE() << "pipe";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        // The group goes first, since after setuid the process could no longer change it. 99
        // reports that the switch failed.
        const int16_t code = setgid(kNobody) == 0 && setuid(kNobody) == 0 ? Save() : int16_t{99};
        SendText(pipeFds[1], GetGalaxyFileError());
        SendText(pipeFds[1], GetGalaxyFileNotice());
        // Skips exit handlers and stdio buffers inherited from the test process.
        _exit(code);
    }
    // Otherwise a read would wait forever if the child died early.
    close(pipeFds[1]);
    SaveResult result{};
    // Emptied before waitpid, so a child blocked on a full pipe can finish.
    result.error = ReceiveText(pipeFds[0]);
    result.notice = ReceiveText(pipeFds[0]);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    result.result = static_cast<int16_t>(WEXITSTATUS(status));
    return result;
}
