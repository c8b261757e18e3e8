/*
 * Builds file states from an open descriptor or from bytes in memory.
 */
#include "model/file_state.h"

#include <sys/stat.h>

bool ReadFileState(int fd, FILE_STATE& state) {
    struct stat st;
    galaxy_disk::Bytes bytes;
    if (fstat(fd, &st) != 0 || !galaxy_disk::ReadUpTo(fd, size_t(st.st_size), bytes)) {
        return false;
    }
    // StateOfBytes sets the time to 0, so the real one must follow: 2 s and 5 ns give 2000000005.
    state = StateOfBytes(bytes);
    state.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

FILE_STATE StateOfBytes(const galaxy_disk::Bytes& bytes) {
    return {galaxy_store::ContentOf(bytes), 0};
}

bool SameContents(const FILE_STATE& a, const FILE_STATE& b) {
    return a.content == b.content;
}
