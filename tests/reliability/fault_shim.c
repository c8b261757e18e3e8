/* The fault shim, loaded with LD_PRELOAD into zenorama-galaxy or the program: it fails a
 * chosen file-system call of the galaxy's save, counts the calls, or slows them down.
 * Only calls on the galaxy's folder count: paths under ZENORAMA_FAULT_DIR, and the file
 * descriptors opened on them.
 *
 *   ZENORAMA_FAULT_DIR=/abs/folder   the galaxy's folder (required)
 *   ZENORAMA_FAULT=KIND:N            fail the N-th call of KIND (open write fchmod fchown
 *                                    fsync rename link unlink close ftruncate stat lstat
 *                                    read, the last also for pread); it fails with the
 *                                    error such a call gets (EIO, ENOSPC for write, EXDEV
 *                                    for rename) and has no effect, but for close, which
 *                                    releases the descriptor as Linux does
 *   ZENORAMA_FAULT_STOP=KIND:N       stop the process (SIGSTOP) at the N-th call of KIND,
 *                                    before it is made, until it is continued
 *   ZENORAMA_FAULT_COUNT=/file       at exit, write "KIND COUNT" lines
 *   ZENORAMA_FAULT_SLOW_US=N         sleep N microseconds before each call that counts
 *   ZENORAMA_FAULT_ARMED=0           count nothing until the program calls
 *                                    zenorama_fault_arm() (the program's own start-up
 *                                    load is then left alone)
 * The first call that counts writes "zenorama-fault: armed" to stderr, so that a test
 * can kill the process at a chosen time into its save. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

enum {
    OPEN,
    WRITE,
    FCHMOD,
    FCHOWN,
    FSYNC,
    RENAME,
    LINK,
    UNLINK,
    CLOSE,
    FTRUNCATE,
    STAT,
    LSTAT,
    READ,
    KINDS
};
static const char* const kind_names[KINDS] = {"open",   "write", "fchmod", "fchown", "fsync",
                                              "rename", "link",  "unlink", "close",  "ftruncate",
                                              "stat",   "lstat", "read"};
static const int kind_errors[KINDS] = {EIO, ENOSPC, EIO, EIO, EIO, EXDEV, EIO,
                                       EIO, EIO,    EIO, EIO, EIO, EIO};

static char folder[4096];
static size_t folder_length;
static int fail_kind = -1;
static long fail_at;
static int stop_kind = -1;
static long stop_at;
static long counts[KINDS];
static long slow_us;
static int armed = 1;
static int announced;
static const char* count_file;
static unsigned char tracked[65536]; /* descriptors opened on the folder */

static void report_counts(void) {
    if (!count_file) {
        return;
    }
    FILE* out = fopen(count_file, "w");
    if (!out) {
        return;
    }
    for (int k = 0; k < KINDS; ++k) {
        fprintf(out, "%s %ld\n", kind_names[k], counts[k]);
    }
    fclose(out);
}

/* "KIND:N" into the kind's number and N. */
static void parse_call(const char* text, int* kind, long* at) {
    const char* colon = text ? strchr(text, ':') : NULL;
    for (int k = 0; colon && k < KINDS; ++k) {
        if (strlen(kind_names[k]) == (size_t)(colon - text) &&
            strncmp(text, kind_names[k], (size_t)(colon - text)) == 0) {
            *kind = k;
            *at = atol(colon + 1);
        }
    }
}

__attribute__((constructor)) static void start(void) {
    const char* dir = getenv("ZENORAMA_FAULT_DIR");
    if (dir && strlen(dir) < sizeof folder) {
        strcpy(folder, dir);
        folder_length = strlen(folder);
        while (folder_length > 1 && folder[folder_length - 1] == '/') {
            folder[--folder_length] = '\0';
        }
    }
    parse_call(getenv("ZENORAMA_FAULT"), &fail_kind, &fail_at);
    parse_call(getenv("ZENORAMA_FAULT_STOP"), &stop_kind, &stop_at);
    const char* slow = getenv("ZENORAMA_FAULT_SLOW_US");
    slow_us = slow ? atol(slow) : 0;
    const char* arm = getenv("ZENORAMA_FAULT_ARMED");
    armed = !(arm && strcmp(arm, "0") == 0);
    count_file = getenv("ZENORAMA_FAULT_COUNT");
    atexit(report_counts);
}

void zenorama_fault_arm(void) {
    armed = 1;
}

void zenorama_fault_disarm(void) {
    armed = 0;
}

static int under_folder(const char* path) {
    if (!path || folder_length == 0) {
        return 0;
    }
    char absolute[8192];
    if (path[0] != '/') {
        if (!getcwd(absolute, sizeof absolute / 2)) {
            return 0;
        }
        strcat(absolute, "/");
        strncat(absolute, path, sizeof absolute / 2 - 2);
        path = absolute;
    }
    return strncmp(path, folder, folder_length) == 0 &&
           (path[folder_length] == '\0' || path[folder_length] == '/');
}

static int is_tracked(int fd) {
    return fd >= 0 && fd < (int)sizeof tracked && tracked[fd];
}

/* Counts a call of kind that concerns the folder; nonzero when it is to fail. */
static int fails(int kind, int concerns) {
    if (!concerns || !armed) {
        return 0;
    }
    if (!announced) {
        announced = 1;
        static const char line[] = "zenorama-fault: armed\n";
        if (write(2, line, sizeof line - 1) < 0) {
            /* nothing to do */
        }
    }
    if (slow_us > 0) {
        usleep((useconds_t)slow_us);
    }
    ++counts[kind];
    if (kind == stop_kind && counts[kind] == stop_at) {
        raise(SIGSTOP);
    }
    if (kind == fail_kind && counts[kind] == fail_at) {
        errno = kind_errors[kind];
        return 1;
    }
    return 0;
}

/* real_NAME: the C library's own function. */
#define REAL(name)                                                                                 \
    static __typeof__(&name) real_##name;                                                          \
    if (!real_##name)                                                                              \
    real_##name = (__typeof__(&name))dlsym(RTLD_NEXT, #name)

static int do_open(const char* name, int dirfd, const char* path, int flags, mode_t mode) {
    typedef int (*open_t)(const char*, int, ...);
    typedef int (*openat_t)(int, const char*, int, ...);
    const int concerns = (dirfd == AT_FDCWD || path[0] == '/') && under_folder(path);
    if (fails(OPEN, concerns)) {
        return -1;
    }
    int fd;
    if (dirfd == -1000) {
        open_t real = (open_t)dlsym(RTLD_NEXT, name);
        fd = real(path, flags, mode);
    } else {
        openat_t real = (openat_t)dlsym(RTLD_NEXT, name);
        fd = real(dirfd, path, flags, mode);
    }
    if (fd >= 0 && fd < (int)sizeof tracked) {
        tracked[fd] = (unsigned char)concerns;
    }
    return fd;
}

static mode_t mode_of(int flags, va_list args) {
    return (flags & (O_CREAT | __O_TMPFILE)) ? (mode_t)va_arg(args, int) : 0;
}

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = mode_of(flags, args);
    va_end(args);
    return do_open("open", -1000, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = mode_of(flags, args);
    va_end(args);
    return do_open("open64", -1000, path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = mode_of(flags, args);
    va_end(args);
    return do_open("openat", dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = mode_of(flags, args);
    va_end(args);
    return do_open("openat64", dirfd, path, flags, mode);
}

ssize_t write(int fd, const void* data, size_t size) {
    REAL(write);
    if (fails(WRITE, is_tracked(fd))) {
        return -1;
    }
    return real_write(fd, data, size);
}

int fchmod(int fd, mode_t mode) {
    REAL(fchmod);
    return fails(FCHMOD, is_tracked(fd)) ? -1 : real_fchmod(fd, mode);
}

int fchown(int fd, uid_t owner, gid_t group) {
    REAL(fchown);
    return fails(FCHOWN, is_tracked(fd)) ? -1 : real_fchown(fd, owner, group);
}

int fsync(int fd) {
    REAL(fsync);
    return fails(FSYNC, is_tracked(fd)) ? -1 : real_fsync(fd);
}

int ftruncate(int fd, off_t length) {
    REAL(ftruncate);
    return fails(FTRUNCATE, is_tracked(fd)) ? -1 : real_ftruncate(fd, length);
}

int ftruncate64(int fd, off_t length) {
    return ftruncate(fd, length);
}

int rename(const char* from, const char* to) {
    REAL(rename);
    return fails(RENAME, under_folder(from) || under_folder(to)) ? -1 : real_rename(from, to);
}

int link(const char* from, const char* to) {
    REAL(link);
    return fails(LINK, under_folder(from) || under_folder(to)) ? -1 : real_link(from, to);
}

int unlink(const char* path) {
    REAL(unlink);
    return fails(UNLINK, under_folder(path)) ? -1 : real_unlink(path);
}

int close(int fd) {
    REAL(close);
    const int concerns = is_tracked(fd);
    if (fd >= 0 && fd < (int)sizeof tracked) {
        tracked[fd] = 0;
    }
    if (fails(CLOSE, concerns)) {
        const int error = errno;
        real_close(fd); /* Linux releases the descriptor even when close reports an error */
        errno = error;
        return -1;
    }
    return real_close(fd);
}

int stat(const char* path, struct stat* st) {
    REAL(stat);
    return fails(STAT, under_folder(path)) ? -1 : real_stat(path, st);
}

int stat64(const char* path, struct stat64* st) {
    return stat(path, (struct stat*)st);
}

int lstat(const char* path, struct stat* st) {
    REAL(lstat);
    return fails(LSTAT, under_folder(path)) ? -1 : real_lstat(path, st);
}

int lstat64(const char* path, struct stat64* st) {
    return lstat(path, (struct stat*)st);
}

ssize_t read(int fd, void* data, size_t size) {
    REAL(read);
    return fails(READ, is_tracked(fd)) ? -1 : real_read(fd, data, size);
}

ssize_t pread(int fd, void* data, size_t size, off_t at) {
    REAL(pread);
    return fails(READ, is_tracked(fd)) ? -1 : real_pread(fd, data, size, at);
}

ssize_t pread64(int fd, void* data, size_t size, off_t at) {
    return pread(fd, data, size, at);
}
