// How the four galaxy files are saved, all four or none.
//
// A save holds an advisory lock (flock) on the galaxy's folder from start to end; a
// second saver is refused and told, a reader waits a moment for it. Each file is saved
// where it really is: for a symbolic link, beside the file the link ends at.
//
//  1. Prepare, changing nothing the user sees: write each new file beside its target as
//     .NAME.zenorama-new.XXXXXX with the old file's owner, group, mode and access list,
//     and fsync it; give each old file a second name .NAME.zenorama-old.XXXXXX (a hard
//     link, or a copy where the file system has none); fsync the folders. A failure
//     here removes those files again: the galaxy is as it was.
//  2. Commit: write the journal .zenorama-save into the galaxy's folder (through a
//     temporary name, fsynced, renamed, folder fsynced). From this moment the save
//     counts as made. It names, per file, the new file and the old file's second name,
//     and gives the size and SHA-256 of the old file's bytes and of the new file's.
//  3. Rename the four new files over their targets, fsync the folders (a failed fsync
//     fails the save: the journal stays and the next load finishes it), then remove the
//     second names and the journal.
//
// If a rename fails, the journal is first turned to "undo" and the renamed files are
// put back from their second names. After a crash or power cut at any instant the
// next load or save (ReadGalaxy in kRecover mode, SaveGalaxy) finds the journal and
// finishes its work: "commit" renames what is left to rename (when a new file is gone,
// it undoes instead), "undo" puts the old files back. Which files are done is told by
// what they hold, never by inode (a copy of the folder, a disk mounted again, keep the
// bytes and change the inodes), so recovering twice is as good as once. A file that
// holds what the journal does not know, or any call that fails, stops the recovery with
// every name taken back as it was, and the user is told which files to keep; the
// copies are removed only once the recovery has read back the galaxy it leaves. Then
// every leftover of ours (the names above) is removed, and the user is told what was
// found. kInspect reads the files as that will leave them.
//
// A folder that takes no new files (a read-only folder whose files are writable) gets
// the weaker save in place: only once all four images are made and all four files are
// open for writing are they overwritten. A failure before the first byte leaves all as
// it was; after it the old contents, read beforehand, are written back; where that
// fails too, or after a crash, the files may be part old, part new (the user is told).
// The mark such a save leaves until the files are whole again (galaxy_in_place.h) lets
// every later load tell the user so, and which files hold what.
//
// Kept: owner and group where the saver may set them (else the user is told), the
// permission bits, and the POSIX access control list (system.posix_acl_access); other
// extended attributes are not carried over. A file with other hard links is replaced by
// a new one, whole, and the user is told that the other names keep the former contents.
#include "model/galaxy_store.h"

#include "model/galaxy_in_place.h"
#include "model/galaxy_journal.h"
#include "model/galaxy_targets.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace galaxy_store {

namespace {

using namespace galaxy_disk;

constexpr char kAccessList[] = "system.posix_acl_access";
constexpr int kReadWaitMs = 5000;

// A file of the save in progress: its target, and the files made for it.
struct Replacement {
    Target target;
    std::string fresh; // the new file, written and synced
    std::string old;   // the old file's second name
    Content before, after;
};

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Gives the new file what the old one had: owner and group (as far as the saver may),
// permission bits and access list.
bool KeepAttributes(int fd, const Target& target, Outcome& outcome) {
    if (!target.exists) {
        return fchmod(fd, NewFileMode()) == 0;
    }
    const struct stat& st = target.st;
    if (fchown(fd, st.st_uid, st.st_gid) != 0) {
        if (errno != EPERM || (fchown(fd, uid_t(-1), st.st_gid) != 0 && errno != EPERM)) {
            return false;
        }
        struct stat now;
        if (fstat(fd, &now) == 0 && (now.st_uid != st.st_uid || now.st_gid != st.st_gid)) {
            const bool owner = now.st_uid != st.st_uid, group = now.st_gid != st.st_gid;
            outcome.notices.push_back(target.name + " could not keep its " +
                                      (owner && group ? "owner and group"
                                       : owner        ? "owner"
                                                      : "group") +
                                      " (user " + std::to_string(st.st_uid) + ", group " +
                                      std::to_string(st.st_gid) + "): the saved file is yours.");
        }
    }
    if (fchmod(fd, st.st_mode & 07777) != 0) {
        return false;
    }
    const ssize_t size = getxattr(target.path.c_str(), kAccessList, nullptr, 0);
    if (size > 0) {
        std::vector<char> acl(static_cast<size_t>(size));
        const ssize_t got = getxattr(target.path.c_str(), kAccessList, acl.data(), acl.size());
        if (got < 0 || fsetxattr(fd, kAccessList, acl.data(), size_t(got), 0) != 0) {
            outcome.notices.push_back(target.name + " lost its access control list: " + Reason() +
                                      ".");
        }
    }
    return true;
}

// Writes the image as a new file beside the target, with the target's attributes, synced.
// A folder that refuses new files sets refused instead of failing.
bool WriteNewFile(Replacement& r, const Bytes& image, bool& refused, Outcome& outcome) {
    const int fd = CreateUnique(r.target.folder, NewPrefix(r.target.name), r.fresh);
    if (fd < 0) {
        r.fresh.clear();
        refused = errno == EACCES || errno == EPERM;
        return Fail(outcome, r.target.name, Reason());
    }
    bool written = WriteAll(fd, image) && KeepAttributes(fd, r.target, outcome) && fsync(fd) == 0;
    const int error = errno;
    written = close(fd) == 0 && written;
    if (!written) {
        errno = error != 0 ? error : errno;
        return Fail(outcome, r.target.name, Reason());
    }
    r.after = ContentOf(image);
    return true;
}

void RemoveMade(Replacement* files) {
    for (int i = 0; i < kFileCount; ++i) {
        for (std::string* made : {&files[i].fresh, &files[i].old}) {
            if (!made->empty()) {
                unlink(made->c_str());
                made->clear();
            }
        }
    }
}

Journal JournalOf(const Replacement* files, bool undo) {
    Journal journal;
    journal.undo = undo;
    for (int i = 0; i < kFileCount; ++i) {
        journal.entries[i] = {NameOf(files[i].fresh),
                              files[i].old.empty() ? "" : NameOf(files[i].old), files[i].before,
                              files[i].after};
    }
    return journal;
}

const char kNotUndone[] = "The save could not be undone: the galaxy files may be part old, part "
                          "new until the next load or save of this galaxy finishes it.";

// After the rename of file `failed` was refused: puts back the files renamed before it.
void UndoRenames(const GalaxyFolder& folder, Replacement* files, int failed,
                 const std::vector<std::string>& folders, Outcome& outcome) {
    if (!WriteJournal(folder, JournalOf(files, true))) {
        outcome.unchanged = false;
        outcome.notices.push_back(kNotUndone);
        return;
    }
    for (int i = 0; i < kFileCount; ++i) {
        Replacement& r = files[i];
        bool ok = true;
        if (i < failed) {
            ok = r.old.empty() ? unlink(r.target.path.c_str()) == 0
                               : rename(r.old.c_str(), r.target.path.c_str()) == 0;
            if (ok) {
                r.old.clear();
            }
            r.fresh.clear();
        }
        std::string unsynced;
        if (!ok || (i == kFileCount - 1 && !SyncFolders(folders, unsynced))) {
            outcome.unchanged = false;
            outcome.notices.push_back(kNotUndone);
            return;
        }
    }
    RemoveMade(files);
    RemoveJournal(folder);
    SyncDirectory(folder.dir);
}

// Overwrites the file with bytes from its start, synced.
bool Overwrite(int fd, const Bytes& bytes, size_t* written = nullptr) {
    return lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes, written) &&
           ftruncate(fd, off_t(bytes.size())) == 0 && fsync(fd) == 0;
}

// The save over the old files, for a folder that takes no new ones. The old contents are
// read first, so that a failure can write them back, and the mark of the save is left
// until the files are whole again, so that a later load can tell a galaxy cut off here.
bool SaveInPlace(const GalaxyFolder& folder, const Target* targets, const Bytes* images,
                 const std::string& refusing, Outcome& outcome) {
    int fds[kFileCount];
    std::fill(std::begin(fds), std::end(fds), -1);
    auto closeAll = [&] {
        bool closed = true;
        for (int& fd : fds) {
            if (fd >= 0) {
                closed = close(fd) == 0 && closed;
                fd = -1;
            }
        }
        return closed;
    };
    Bytes before[kFileCount];
    for (int i = 0; i < kFileCount; ++i) {
        const Target& t = targets[i];
        if (!t.exists) {
            closeAll();
            return Fail(outcome, t.name,
                        "the folder " + t.folder + " does not take new files (" +
                            std::strerror(EACCES) + ")");
        }
        std::string reason;
        fds[i] = OpenRegular(t.path, O_RDWR, reason);
        if (fds[i] < 0 || !ReadUpTo(fds[i], size_t(t.st.st_size), before[i])) {
            closeAll();
            return Fail(outcome, t.name, fds[i] < 0 ? reason : Reason());
        }
    }
    Content oldContents[kFileCount], newContents[kFileCount];
    for (int i = 0; i < kFileCount; ++i) {
        oldContents[i] = ContentOf(before[i]);
        newContents[i] = ContentOf(images[i]);
    }
    WriteInPlaceMark(folder, oldContents, newContents);
    for (int i = 0; i < kFileCount; ++i) {
        size_t written = 0;
        if (Overwrite(fds[i], images[i], &written)) {
            continue;
        }
        Fail(outcome, targets[i].name, Reason());
        bool restored = true;
        for (int k = 0; k <= i; ++k) {
            restored = (k == i && written == 0) || (Overwrite(fds[k], before[k]) && restored);
        }
        closeAll();
        if (!restored) {
            outcome.unchanged = false;
            outcome.notices.push_back("The save was being made in place: the galaxy files may "
                                      "now be part old, part new.");
        } else {
            RemoveInPlaceMark(folder);
        }
        return false;
    }
    if (!closeAll()) {
        outcome.unchanged = false;
        return Fail(outcome, "the galaxy", Reason());
    }
    RemoveInPlaceMark(folder);
    outcome.notices.push_back("The folder " + refusing +
                              " does not take new files, so the galaxy was saved in place, "
                              "over the old files.");
    return true;
}

bool Commit(const GalaxyFolder& folder, Replacement* files, Outcome& outcome) {
    Target targets[kFileCount];
    for (int i = 0; i < kFileCount; ++i) {
        targets[i] = files[i].target;
    }
    const std::vector<std::string> folders = Folders(folder, targets);
    for (int i = 0; i < kFileCount; ++i) {
        if (rename(files[i].fresh.c_str(), files[i].target.path.c_str()) != 0) {
            Fail(outcome, files[i].target.name, Reason());
            UndoRenames(folder, files, i, folders, outcome);
            return false;
        }
    }
    std::string failed;
    if (!SyncFolders(folders, failed)) {
        Fail(outcome, "the galaxy", "cannot sync the folder " + failed + ": " + Reason());
        outcome.unchanged = false;
        outcome.notices.push_back("The new galaxy files are in place but may not last a power "
                                  "cut; the next load or save of this galaxy completes the save.");
        return false;
    }
    for (int i = 0; i < kFileCount; ++i) {
        if (!files[i].old.empty()) {
            unlink(files[i].old.c_str());
        }
    }
    RemoveJournal(folder);
    SyncDirectory(folder.dir);
    return true;
}

// Whether every file still holds what it held at the load; names in outcome.changed those
// that do not.
bool SameAsLoaded(const Target* targets, const FILE_STATE* loaded, Outcome& outcome) {
    for (int i = 0; i < kFileCount; ++i) {
        if (!targets[i].exists) {
            outcome.changed.push_back(targets[i].name);
            continue;
        }
        FILE_STATE now;
        std::string reason;
        const int fd = OpenRegular(targets[i].path, O_RDONLY, reason);
        if (fd < 0) {
            outcome.changed.clear();
            return Fail(outcome, targets[i].name, reason);
        }
        const bool read = ReadFileState(fd, now);
        const int error = errno;
        close(fd);
        if (!read) {
            outcome.changed.clear();
            return Fail(outcome, targets[i].name, std::strerror(error));
        }
        if (!SameContents(now, loaded[i])) {
            outcome.changed.push_back(targets[i].name);
        }
    }
    if (outcome.changed.empty()) {
        return true;
    }
    std::string names;
    for (const std::string& name : outcome.changed) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return Fail(outcome, names, "changed by another program since the galaxy was loaded");
}

bool TakeLock(FolderLock& lock, const GalaxyFolder& folder, bool exclusive, int waitMs,
              Outcome& outcome) {
    switch (lock.Take(folder.dir, exclusive, waitMs)) {
    case FolderLock::kLocked:
        return true;
    case FolderLock::kBusy:
        return Fail(outcome, "the galaxy", "another program is saving it now");
    case FolderLock::kFailed:
        break;
    }
    return Fail(outcome, folder.names[0], Reason());
}

} // namespace

bool ReadGalaxy(const GalaxyFolder& folder, ReadMode mode, const size_t* sizes, Bytes* out,
                FILE_STATE* states, Outcome& outcome) {
    outcome = {};
    FolderLock lock;
    if (!TakeLock(lock, folder, mode == ReadMode::kRecover, kReadWaitMs, outcome)) {
        return false;
    }
    std::string paths[kFileCount];
    if (mode == ReadMode::kRecover) {
        if (!Recover(folder, outcome)) {
            return false;
        }
        RemoveLeftovers(folder, outcome);
        for (int i = 0; i < kFileCount; ++i) {
            paths[i] = JoinPath(folder.dir, folder.names[i]);
        }
    } else if (!PathsAfterRecovery(folder, paths, outcome)) {
        return false;
    }
    for (int i = 0; i < kFileCount; ++i) {
        std::string reason;
        const int fd = OpenRegular(paths[i], O_RDONLY, reason);
        if (fd < 0) {
            return Fail(outcome, folder.names[i], reason);
        }
        const bool read = ReadUpTo(fd, sizes[i], out[i]) && ReadFileState(fd, states[i]);
        const int error = errno;
        close(fd);
        if (!read) {
            return Fail(outcome, folder.names[i], std::strerror(error));
        }
    }
    CheckInPlaceMark(folder, mode == ReadMode::kRecover, outcome);
    return true;
}

bool SaveGalaxy(const GalaxyFolder& folder, const Bytes* images, const FILE_STATE* loaded,
                Outcome& outcome) {
    outcome = {};
    FolderLock lock;
    if (!TakeLock(lock, folder, true, 0, outcome) || !Recover(folder, outcome)) {
        return false;
    }
    RemoveLeftovers(folder, outcome);

    Replacement files[kFileCount];
    Target targets[kFileCount];
    for (int i = 0; i < kFileCount; ++i) {
        if (!Locate(folder, i, files[i].target, outcome)) {
            return false;
        }
        targets[i] = files[i].target;
        if (targets[i].exists && access(targets[i].path.c_str(), W_OK) != 0) {
            return Fail(outcome, targets[i].name, Reason());
        }
    }
    if (loaded && !SameAsLoaded(targets, loaded, outcome)) {
        return false;
    }
    // 1. Prepare.
    bool refused = false;
    for (int i = 0; i < kFileCount; ++i) {
        if (!WriteNewFile(files[i], images[i], refused, outcome)) {
            RemoveMade(files);
            return refused ? (outcome.error.clear(),
                              SaveInPlace(folder, targets, images, files[i].target.folder, outcome))
                           : false;
        }
    }
    for (Replacement& r : files) {
        if (!r.target.exists) {
            continue;
        }
        std::string reason;
        if (!LinkUnique(r.target.path, r.target.folder, OldPrefix(r.target.name), r.old)) {
            r.old.clear();
            reason = Reason();
        } else if (!ReadContent(r.old, r.before, reason) || !r.before.exists) {
            reason = reason.empty() ? std::strerror(ENOENT) : reason;
        }
        if (!reason.empty()) {
            Fail(outcome, r.target.name, reason);
            RemoveMade(files);
            return false;
        }
    }
    std::string failed;
    if (!SyncFolders(Folders(folder, targets), failed)) {
        Fail(outcome, "the galaxy", "cannot sync the folder " + failed + ": " + Reason());
        RemoveMade(files);
        return false;
    }
    // 2. Commit.
    if (!WriteJournal(folder, JournalOf(files, false))) {
        const bool journalRefused = errno == EACCES || errno == EPERM;
        Fail(outcome, "the galaxy", "cannot write the journal in " + folder.dir + ": " + Reason());
        RemoveJournal(folder); // in case only its sync failed
        RemoveMade(files);
        return journalRefused ? (outcome.error.clear(),
                                 SaveInPlace(folder, targets, images, folder.dir, outcome))
                              : false;
    }
    // 3. Put the new files in place.
    if (!Commit(folder, files, outcome)) {
        return false;
    }
    RemoveInPlaceMark(folder); // of an earlier save in place cut off: the galaxy is whole
    for (const Target& t : targets) {
        if (t.exists && t.st.st_nlink > 1) {
            outcome.notices.push_back(t.name +
                                      " had other hard links: they keep the former contents, "
                                      "and " +
                                      t.name + " is now a file of its own.");
        }
    }
    return true;
}

} // namespace galaxy_store
