// The file-system steps that loading and saving the galaxy are made of. Each reports a
// failure with errno set (or a reason of its own), and none waits on anything that is
// not a regular file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace galaxy_disk {

using Bytes = std::vector<uint8_t>;

std::string JoinPath(const std::string& dir, const std::string& name);
std::string DirectoryOf(const std::string& path);
std::string NameOf(const std::string& path);

// Follows a chain of symbolic links from path to the file it ends at, which need not
// exist. False (errno ELOOP, ...) when the chain cannot be followed.
bool ResolveLinks(const std::string& path, std::string& resolved);

// Why a file that is there is not one the galaxy can be in ("Is a directory", "Is a FIFO,
// not a regular file"); "" for a regular file.
std::string NotRegularReason(const struct stat& st);

// Opens a regular file (or a link to one) with flags (O_RDONLY, O_WRONLY) without
// blocking on a FIFO or device. -1 with the reason on failure.
int OpenRegular(const std::string& path, int flags, std::string& reason);

// Reads up to size bytes from the file's start; a shorter file is filled with zeros.
bool ReadUpTo(int fd, size_t size, Bytes& out);
// Writes all bytes at the file position; written counts what reached the file.
bool WriteAll(int fd, const Bytes& bytes, size_t* written = nullptr);

// Makes a new file dir/prefix + six random letters and digits, mode 0600, open for
// writing; -1 on failure.
int CreateUnique(const std::string& dir, const std::string& prefix, std::string& path);
// Gives the file at existing a second name dir/prefix + six random letters and digits,
// or, where the file system has no hard links, a copy of it there (made durable).
bool LinkUnique(const std::string& existing, const std::string& dir, const std::string& prefix,
                std::string& path);
// True when name is prefix followed by six letters and digits, as CreateUnique makes it.
bool IsUniqueName(const std::string& name, const std::string& prefix);

// Makes the names in dir durable (fsync of the directory); true also where the file
// system has no such sync.
bool SyncDirectory(const std::string& dir);

// An advisory lock (flock) on a folder, held while the object lives.
class FolderLock {
  public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    enum Result { kLocked, kBusy, kFailed };
    // Takes the lock, shared or exclusive, waiting at most waitMs for another holder.
    // A file system without locks counts as locked. kFailed leaves errno.
    Result Take(const std::string& dir, bool exclusive, int waitMs);

  private:
    int fd_ = -1;
};

} // namespace galaxy_disk
