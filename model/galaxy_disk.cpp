/*
 * Wraps POSIX file calls in small steps that a caller can chain: resolve a path's links, open a
 * regular file, read or write it, then make its name durable. New names come from one helper that
 * draws random suffixes until one is free. LinkUnique uses it too, and falls back to copying with
 * the other functions here when a hard link is refused. Descriptors that OpenRegular and
 * CreateUnique return are the caller's to close, while FolderLock closes its own.
 */
#include "model/galaxy_disk.h"

#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace galaxy_disk {

// An empty dir leaves the name relative, and a dir ending in a slash gets no second one: "/" and
// "a" give "/a".
std::string JoinPath(const std::string& dir, const std::string& name) {
    return dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
}

// "a" gives ".", "/a" gives "/" and "/g/a" gives "/g", so the result can always be joined with a
// name again.
std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ResolveLinks(const std::string& path, std::string& resolved) {
    std::string at = path;
    // The limit of 40 hops ends a cycle of links, which would otherwise be followed forever.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(at.c_str(), &st) != 0) {
            // A missing name ends the chain successfully: a dangling link resolves to the path its
            // target would have.
            if (errno != ENOENT) {
                return false;
            }
            resolved = at;
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            resolved = at;
            return true;
        }
        // Some file systems report size 0 for a link, hence the fallback of 255.
        std::string target(size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = readlink(at.c_str(), target.data(), target.size());
        if (n < 0) {
            return false;
        }
        target.resize(size_t(n));
        // A relative target counts from the folder of the link, not from the current directory:
        // "/g/a" pointing to "b/c" leads to "/g/b/c".
        at = !target.empty() && target[0] == '/' ? target : JoinPath(DirectoryOf(at), target);
    }
    errno = ELOOP;
    return false;
}

std::string NotRegularReason(const struct stat& st) {
    if (S_ISREG(st.st_mode)) {
        return "";
    }
    if (S_ISDIR(st.st_mode)) {
        return std::strerror(EISDIR);
    }
    if (S_ISFIFO(st.st_mode)) {
        return "Is a FIFO, not a regular file";
    }
    if (S_ISSOCK(st.st_mode)) {
        return "Is a socket, not a regular file";
    }
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
        return "Is a device, not a regular file";
    }
    return "Not a regular file";
}

// The file is looked at before it is opened, as opening some devices does something;
// O_NONBLOCK keeps the open of a FIFO put there in between from waiting, and the check
// of what was opened catches it.
int OpenRegular(const std::string& path, int flags, std::string& reason) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        reason = std::strerror(errno);
        return -1;
    }
    if (reason = NotRegularReason(st); !reason.empty()) {
        return -1;
    }
    const int fd = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return -1;
    }
    // reason is still empty from the first check when fstat itself fails, which tells that failure
    // from a file of the wrong kind.
    if (fstat(fd, &st) != 0 || !(reason = NotRegularReason(st)).empty()) {
        if (reason.empty()) {
            reason = std::strerror(errno);
        }
        close(fd);
        return -1;
    }
    // O_NONBLOCK was wanted for the open alone; the caller gets an ordinary blocking descriptor.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// pread takes its own offset, so the descriptor's file position neither matters nor moves. One
// call may return fewer bytes than asked, hence the loop; at end of file the zeros from assign
// remain as the filling.
bool ReadUpTo(int fd, size_t size, Bytes& out) {
    out.assign(size, 0);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = pread(fd, out.data() + done, size - done, off_t(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            break;
        }
        done += size_t(n);
    }
    return true;
}

bool WriteAll(int fd, const Bytes& bytes, size_t* written) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A write that returns 0 sets no errno, so EIO is supplied to give the caller a reason and
        // to keep the loop from spinning.
        if (n <= 0) {
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        done += size_t(n);
        // Updated after each partial write, so it is right even when a later one fails; if nothing
        // gets out, it keeps the value the caller gave it.
        if (written) {
            *written = done;
        }
    }
    return true;
}

namespace {

constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Calls make(path) with fresh names dir/prefix + six letters and digits until it does
// not fail with EEXIST.
template <class Make>
bool WithUniqueName(const std::string& dir, const std::string& prefix, std::string& path,
                    Make make) {
    std::random_device seed;
    std::mt19937 draw(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix;
        for (int i = 0; i < 6; ++i) {
            // The - 1 leaves out the string's terminator, so the draw picks among the 62 letters
            // and digits.
            name += kLetters[draw() % (sizeof kLetters - 1)];
        }
        path = JoinPath(dir, name);
        if (make(path)) {
            return true;
        }
        // make must leave errno set when it fails, since only EEXIST is worth another name. After
        // 100 taken names errno is still EEXIST.
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

} // namespace

// O_EXCL makes the open fail on a name already in use, even a symbolic link, so an existing file
// is never opened or truncated.
int CreateUnique(const std::string& dir, const std::string& prefix, std::string& path) {
    int fd = -1;
    WithUniqueName(dir, prefix, path, [&](const std::string& at) {
        fd = open(at.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        return fd >= 0;
    });
    return fd;
}

bool LinkUnique(const std::string& existing, const std::string& dir, const std::string& prefix,
                std::string& path) {
    bool linked = false;
    WithUniqueName(dir, prefix, path, [&](const std::string& at) {
        linked = link(existing.c_str(), at.c_str()) == 0;
        return linked;
    });
    // errno means something only after a failed link, so linked is tested first. The three codes
    // cover a file system without hard links and a file that has reached its link limit; other
    // errors would not be helped by a copy.
    if (linked || (errno != EPERM && errno != EMLINK && errno != EOPNOTSUPP)) {
        return linked;
    }
    std::string reason;
    const int from = OpenRegular(existing, O_RDONLY, reason);
    struct stat st;
    if (from < 0 || fstat(from, &st) != 0) {
        if (from >= 0) {
            close(from);
        }
        return false;
    }
    Bytes bytes;
    const int to = CreateUnique(dir, prefix, path);
    // The chain stops at the first step that fails; fsync comes last so that the copy's contents
    // are on disk before success is reported.
    bool copied = to >= 0 && ReadUpTo(from, size_t(st.st_size), bytes) && WriteAll(to, bytes) &&
                  fsync(to) == 0;
    // close and unlink may change errno, so its value is kept before the cleanup.
    const int error = errno;
    close(from);
    if (to >= 0) {
        // close stands first in the condition so that it runs even when copying has failed; a
        // failed close also counts, and an incomplete copy is removed.
        copied = close(to) == 0 && copied;
        if (!copied) {
            unlink(path.c_str());
        }
    }
    errno = copied ? 0 : error;
    return copied;
}

// The length is checked first, so the loop sees exactly six characters: with prefix "tmp",
// "tmpaB3dE9" passes and "tmpaB3" does not.
bool IsUniqueName(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        // strchr also finds the terminator of kLetters, so a NUL inside the name needs its own
        // test.
        if (!std::strchr(kLetters, name[i]) || name[i] == '\0') {
            return false;
        }
    }
    return true;
}

bool SyncDirectory(const std::string& dir) {
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // A file system that cannot sync a folder at all says EINVAL; there is nothing to
    // wait for there. Any other failure is one.
    const bool synced = fsync(fd) == 0 || errno == EINVAL || errno == EOPNOTSUPP;
    // Kept across close, so that a caller told of a failure sees the errno of fsync.
    const int error = errno;
    close(fd);
    errno = error;
    return synced;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) {
        close(fd_); // closing gives the lock back
    }
}

FolderLock::Result FolderLock::Take(const std::string& dir, bool exclusive, int waitMs) {
    fd_ = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        // A folder that may be entered but not listed cannot be locked; its files may
        // still be read and written.
        return errno == EACCES ? kLocked : kFailed;
    }
    // LOCK_NB makes each try return at once, and the waiting is done in sleeps of 10 ms. A waitMs
    // of 20 gives tries at 0, 10 and 20 before kBusy; 0 gives a single try.
    for (int waited = 0;; waited += 10) {
        if (flock(fd_, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) {
            return kLocked;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            return kLocked; // no locks on this file system: go on without
        }
        if (waited >= waitMs) {
            return kBusy;
        }
        usleep(10000);
    }
}

} // namespace galaxy_disk
