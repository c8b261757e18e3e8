/*
 * Replaces a picture file in one step: the bytes go to a temporary file in the target's directory,
 * which is then renamed over the target. Failures after the temporary file is made remove it again
 * and return the system's message.
 */
#include "picture_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a new file gets: read and write for all, less the user's umask.
mode_t NewFileMode() {
    // The umask can only be read by setting it, so it is put back at once. It belongs to the whole
    // process, so files made by other threads in between would get the wrong mode. A mask of 022
    // gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* at = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the rest is offered again; an interrupted call
        // is simply repeated.
        const ssize_t n = write(fd, at, left);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        at += n;
        left -= size_t(n);
    }
    return true;
}

} // namespace

std::string WritePicture(const std::string& path, std::string_view bytes) {
    // Through a symbolic link to the file it names, which is the one to replace.
    std::string target = path;
    struct stat link;
    if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (char* resolved = realpath(path.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }
    // Beside the target, because a rename cannot cross file systems.
    std::string temporary = target + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        return std::strerror(errno);
    }
    struct stat old;
    const mode_t mode = stat(target.c_str(), &old) == 0 ? old.st_mode & 07777 : NewFileMode();
    // mkstemp makes the file readable and writable by its owner alone, so the mode has to be set.
    const bool written = fchmod(fd, mode) == 0 && WriteAll(fd, bytes);
    // Saved now, because close may change errno.
    const int writeError = errno;
    // close comes first in the test so that the file is closed after a failed write as well; its
    // own failure counts, as a late write error can show up there.
    if (close(fd) != 0 || !written) {
        const int error = written ? errno : writeError;
        unlink(temporary.c_str());
        return std::strerror(error);
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        return std::strerror(error);
    }
    return {};
}
