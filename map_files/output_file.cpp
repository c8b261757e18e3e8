#include "output_file.h"

#include "model/galaxy_disk.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Partial files are hidden, and their names ASCII: WritableName reaches them through
// /proc whatever the folder is called.
constexpr char kPartialPrefix[] = ".zenorama-partial-";

// How what a command writes begins: PNG, PDF, SVG, a placeable metafile, JSON, the CSV
// table's header.
constexpr std::array<std::string_view, 6> kOutputStarts = {"\x89PNG",          "%PDF-", "<?xml",
                                                           "\xD7\xCD\xC6\x9A", "{",     "id,"};

std::string ProcPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// What a new file gets: read and write for all, less the user's umask.
mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

std::string RefusalOf(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) {
        return std::strerror(EISDIR);
    }
    if (S_ISBLK(st.st_mode)) {
        return "Is a block device, which is never written";
    }
    return galaxy_disk::NotRegularReason(st);
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The partial file at name holds nothing, or what an output begins with.
bool HoldsAnOutput(int fd, off_t size) {
    if (size == 0) {
        return true;
    }
    char start[8] = {};
    const ssize_t n = pread(fd, start, sizeof start, 0);
    for (const std::string_view output : kOutputStarts) {
        if (n >= ssize_t(output.size()) && std::string_view(start, output.size()) == output) {
            return true;
        }
    }
    return false;
}

} // namespace

void RemoveKilledOutputs(int folder) {
    const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listing >= 0 ? fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0) {
            close(listing);
        }
        return;
    }
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (!galaxy_disk::IsUniqueName(name, kPartialPrefix)) {
            continue;
        }
        const int fd = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat held, named;
        if (fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == geteuid() &&
            flock(fd, LOCK_EX | LOCK_NB) == 0 && HoldsAnOutput(fd, held.st_size) &&
            fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            SameFile(held, named)) {
            unlinkat(folder, name.c_str(), 0);
        }
        close(fd);
    }
    closedir(dir);
}

void RemoveEarlierPartial(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat held, named;
    char start[5] = {};
    if (fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == geteuid() &&
        (held.st_size == 0 || (pread(fd, start, sizeof start, 0) == ssize_t(sizeof start) &&
                               std::string_view(start, sizeof start) == "%PDF-")) &&
        lstat(path.c_str(), &named) == 0 && SameFile(held, named)) {
        unlink(path.c_str());
    }
    close(fd);
}

OutputFile::~OutputFile() {
    if (!partial_.empty()) {
        unlinkat(folder_, partial_.c_str(), 0);
    }
    if (fd_ >= 0) {
        close(fd_);
    }
    if (folder_ >= 0) {
        close(folder_);
    }
}

std::string OutputFile::Open(const std::string& path) {
    std::string resolved;
    if (!galaxy_disk::ResolveLinks(path, resolved)) {
        return std::strerror(errno);
    }
    struct stat st;
    const bool exists = stat(resolved.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) {
        return std::strerror(errno);
    }
    if (exists && (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))) {
        // Opening a FIFO waits for its reader, as a shell's redirection does.
        fd_ = open(resolved.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        struct stat opened;
        if (fd_ < 0 || fstat(fd_, &opened) != 0) {
            return std::strerror(errno);
        }
        // Something else put there since it was looked at is not written into.
        return SameFile(st, opened) ? "" : "Changed while it was opened";
    }
    if (exists && !S_ISREG(st.st_mode)) {
        return RefusalOf(st);
    }
    const std::string folder = galaxy_disk::DirectoryOf(resolved);
    target_ = galaxy_disk::NameOf(resolved);
    // O_PATH: a folder that may be written but not listed still takes the output.
    folder_ = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
        return std::strerror(errno);
    }
    RemoveKilledOutputs(folder_);
    // The lock tells RemoveKilledOutputs of other runs that this partial file is in use;
    // one that removed it before the lock was taken leaves a file under no name, and
    // another is made.
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::string made;
        fd_ = galaxy_disk::CreateUnique(folder, kPartialPrefix, made);
        if (fd_ < 0) {
            return std::strerror(errno);
        }
        partial_ = galaxy_disk::NameOf(made);
        struct stat held, named;
        if (flock(fd_, LOCK_EX) == 0 && fstat(fd_, &held) == 0 &&
            fstatat(folder_, partial_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            SameFile(held, named)) {
            if (fchmod(fd_, exists ? st.st_mode & 07777 : NewFileMode()) != 0) {
                return std::strerror(errno);
            }
            return {};
        }
        close(fd_);
        fd_ = -1;
        partial_.clear();
    }
    return "the partial file beside it was taken away";
}

std::string OutputFile::WritableName() const {
    return partial_.empty() ? ProcPath(fd_) : ProcPath(folder_) + "/" + partial_;
}

std::string OutputFile::Write(std::string_view bytes) {
    const char* at = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = write(fd_, at, left);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return std::strerror(n < 0 ? errno : EIO);
        }
        at += n;
        left -= size_t(n);
    }
    return {};
}

std::string OutputFile::Commit() {
    const int closed = close(fd_);
    fd_ = -1;
    if (closed != 0) {
        return std::strerror(errno);
    }
    if (partial_.empty()) {
        return {};
    }
    if (renameat(folder_, partial_.c_str(), folder_, target_.c_str()) != 0) {
        return std::strerror(errno);
    }
    partial_.clear();
    return {};
}

std::string WriteOutput(const std::string& path, std::string_view bytes) {
    if (path == "-") {
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
            std::fflush(stdout) != 0) {
            return std::string("standard output cannot be written: ") + std::strerror(errno);
        }
        return {};
    }
    OutputFile output;
    std::string error = output.Open(path);
    if (error.empty()) {
        error = output.Write(bytes);
    }
    return error.empty() ? output.Commit() : error;
}
