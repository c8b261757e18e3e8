#include "model/file_state.h"

#include <cerrno>

#include <nettle/sha2.h>
#include <sys/stat.h>
#include <unistd.h>

bool ReadFileState(int fd, FILE_STATE& state) {
    struct stat st;
    if (fstat(fd, &st) != 0) {
        return false;
    }
    sha256_ctx context;
    sha256_init(&context);
    uint8_t buffer[65536];
    uint64_t size = 0;
    for (;;) {
        const ssize_t n = pread(fd, buffer, sizeof buffer, off_t(size));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            break;
        }
        sha256_update(&context, size_t(n), buffer);
        size += uint64_t(n);
    }
    state.size = size;
    state.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    sha256_digest(&context, state.sha256.size(), state.sha256.data());
    return true;
}

FILE_STATE StateOfBytes(const galaxy_disk::Bytes& bytes) {
    FILE_STATE state;
    state.size = bytes.size();
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), bytes.data());
    sha256_digest(&context, state.sha256.size(), state.sha256.data());
    return state;
}

bool SameContents(const FILE_STATE& a, const FILE_STATE& b) {
    return a.size == b.size && a.sha256 == b.sha256;
}
