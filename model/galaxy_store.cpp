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
//     counts as made. It names, per file, the new file, the old file's second name and
//     the new file's inode.
//  3. Rename the four new files over their targets, fsync the folders (a failed fsync
//     fails the save: the journal stays and the next load finishes it), then remove the
//     second names and the journal.
//
// If a rename fails, the journal is first turned to "undo" and the renamed files are
// put back from their second names. After a crash or power cut at any instant the
// next load or save (ReadGalaxy in kRecover mode, SaveGalaxy) finds the journal and
// finishes its work: "commit" renames what is left to rename (when a new file is gone,
// it undoes instead), "undo" puts the old files back; which files are done is told by
// the targets' inodes, so recovering twice is as good as once. Then every leftover of
// ours (the names above, and the .NAME.XXXXXX of earlier versions) is removed, and the
// user is told what was found. kInspect reads the files as that will leave them.
//
// A folder that takes no new files (a read-only folder whose files are writable) gets
// the weaker save in place: only once all four images are made and all four files are
// open for writing are they overwritten. A failure before the first byte leaves all as
// it was; after it the old contents, read beforehand, are written back; where that
// fails too, or after a crash, the files may be part old, part new (the user is told).
//
// Kept: owner and group where the saver may set them (else the user is told), the
// permission bits, and the POSIX access control list (system.posix_acl_access); other
// extended attributes are not carried over. A file with other hard links is replaced by
// a new one, whole, and the user is told that the other names keep the former contents.
#include "model/galaxy_store.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace galaxy_store {

namespace {

using namespace galaxy_disk;

constexpr char kJournalName[] = ".zenorama-save";
constexpr char kJournalTempPrefix[] = ".zenorama-save.";
constexpr char kJournalHeader[] = "zenorama interrupted save 1";
constexpr char kAccessList[] = "system.posix_acl_access";
constexpr int kReadWaitMs = 5000;

std::string NewPrefix(const std::string& name) {
    return "." + name + ".zenorama-new.";
}
std::string OldPrefix(const std::string& name) {
    return "." + name + ".zenorama-old.";
}
// The temporary files of earlier versions of the program.
std::string EarlierPrefix(const std::string& name) {
    return "." + name + ".";
}

std::string Reason() {
    return std::strerror(errno);
}

bool Fail(Outcome& outcome, const std::string& subject, const std::string& reason) {
    outcome.error = subject + ": " + reason;
    return false;
}

// ---- The journal ----------------------------------------------------------------------

struct Entry {
    std::string fresh; // name of the new file, beside the target
    std::string old;   // second name of the old file, "" when there was none
    dev_t dev = 0;     // the new file's inode
    ino_t ino = 0;
};

struct Journal {
    bool undo = false;
    Entry entries[kFileCount];
};

std::string Encode(const GalaxyFolder& folder, const Journal& journal) {
    std::string text =
        std::string(kJournalHeader) + "\n" + (journal.undo ? "undo" : "commit") + "\n";
    for (int i = 0; i < kFileCount; ++i) {
        const Entry& e = journal.entries[i];
        text += std::string(folder.names[i]) + " " + e.fresh + " " + (e.old.empty() ? "-" : e.old) +
                " " + std::to_string(e.dev) + ":" + std::to_string(e.ino) + "\n";
    }
    return text;
}

bool Number(const std::string& text, unsigned long long& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    value = std::strtoull(text.c_str(), nullptr, 10);
    return true;
}

// Only names of our own making are taken from the journal, so that a journal put into a
// folder by someone else can move nothing but a galaxy file's own temporary files.
bool Decode(const GalaxyFolder& folder, const std::string& text, Journal& journal) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            return false;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    if (lines.size() != 2 + kFileCount || lines[0] != kJournalHeader ||
        (lines[1] != "commit" && lines[1] != "undo")) {
        return false;
    }
    journal.undo = lines[1] == "undo";
    for (int i = 0; i < kFileCount; ++i) {
        const std::string& line = lines[2 + i];
        std::vector<std::string> fields;
        for (size_t at = 0;;) {
            const size_t space = line.find(' ', at);
            fields.push_back(line.substr(at, space - at));
            if (space == std::string::npos) {
                break;
            }
            at = space + 1;
        }
        const std::string name = folder.names[i];
        Entry& e = journal.entries[i];
        const size_t colon = fields.size() == 4 ? fields[3].find(':') : std::string::npos;
        unsigned long long dev = 0, ino = 0;
        if (colon == std::string::npos || fields[0] != name ||
            !IsUniqueName(fields[1], NewPrefix(name)) ||
            (fields[2] != "-" && !IsUniqueName(fields[2], OldPrefix(name))) ||
            !Number(fields[3].substr(0, colon), dev) || !Number(fields[3].substr(colon + 1), ino)) {
            return false;
        }
        e.fresh = fields[1];
        e.old = fields[2] == "-" ? "" : fields[2];
        e.dev = dev_t(dev);
        e.ino = ino_t(ino);
    }
    return true;
}

// Writes the journal through a temporary name, so that it is there whole or not at all.
bool WriteJournal(const GalaxyFolder& folder, const Journal& journal) {
    std::string temp;
    const int fd = CreateUnique(folder.dir, kJournalTempPrefix, temp);
    if (fd < 0) {
        return false;
    }
    const std::string text = Encode(folder, journal);
    bool written = WriteAll(fd, Bytes(text.begin(), text.end())) && fsync(fd) == 0;
    int error = errno;
    written = close(fd) == 0 && written;
    if (written && rename(temp.c_str(), JoinPath(folder.dir, kJournalName).c_str()) == 0) {
        return SyncDirectory(folder.dir);
    }
    error = written ? errno : error;
    unlink(temp.c_str());
    errno = error;
    return false;
}

enum class Pending { kNone, kCommit, kUndo };

Pending ReadJournal(const GalaxyFolder& folder, Journal& journal, Outcome& outcome) {
    const std::string path = JoinPath(folder.dir, kJournalName);
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) {
        return Pending::kNone; // none, or a folder that cannot be looked into: no save of ours
    }
    std::string reason;
    const int fd = OpenRegular(path, O_RDONLY, reason);
    Bytes bytes;
    const bool read = fd >= 0 && ReadUpTo(fd, 4096, bytes);
    if (fd >= 0) {
        close(fd);
    }
    const std::string text(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
    if (!read || !Decode(folder, text, journal)) {
        Fail(outcome, "the galaxy",
             "an interrupted save left " + path +
                 ", which cannot be read; move it away to use the galaxy as it is");
        return Pending::kNone;
    }
    return journal.undo ? Pending::kUndo : Pending::kCommit;
}

// ---- Where the files are --------------------------------------------------------------

// A galaxy file as the save sees it: where it really is and what is there now.
struct Target {
    std::string name;
    std::string path; // the file a link ends at, or the galaxy's own name
    std::string folder;
    bool exists = false;
    struct stat st = {};
};

bool Locate(const GalaxyFolder& folder, int i, Target& target, Outcome& outcome) {
    target.name = folder.names[i];
    if (!ResolveLinks(JoinPath(folder.dir, target.name), target.path)) {
        return Fail(outcome, target.name, Reason());
    }
    target.folder = DirectoryOf(target.path);
    if (stat(target.path.c_str(), &target.st) == 0) {
        target.exists = true;
        const std::string reason = NotRegularReason(target.st);
        if (!reason.empty()) {
            return Fail(outcome, target.name, reason);
        }
    } else if (errno != ENOENT) {
        return Fail(outcome, target.name, Reason());
    }
    return true;
}

bool IsFile(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The folders that hold the galaxy's files, the galaxy's own first.
std::vector<std::string> Folders(const GalaxyFolder& folder, const Target* targets) {
    std::vector<std::string> folders = {folder.dir};
    for (int i = 0; i < kFileCount; ++i) {
        if (std::find(folders.begin(), folders.end(), targets[i].folder) == folders.end()) {
            folders.push_back(targets[i].folder);
        }
    }
    return folders;
}

// fsyncs every folder; the name of one that fails is left in failed.
bool SyncFolders(const std::vector<std::string>& folders, std::string& failed) {
    for (const std::string& dir : folders) {
        if (!SyncDirectory(dir)) {
            failed = dir;
            return false;
        }
    }
    return true;
}

// ---- Recovery -------------------------------------------------------------------------

// One journal entry on disk: the target and the paths of the entry's files.
struct Recorded {
    Target target;
    std::string fresh, old; // paths; old "" when there was no old file
    bool done = false;      // the target is the new file
};

bool LocateRecorded(const GalaxyFolder& folder, const Journal& journal, Recorded* files,
                    Outcome& outcome) {
    for (int i = 0; i < kFileCount; ++i) {
        Recorded& f = files[i];
        const Entry& e = journal.entries[i];
        if (!ResolveLinks(JoinPath(folder.dir, folder.names[i]), f.target.path)) {
            return Fail(outcome, folder.names[i], Reason());
        }
        f.target.name = folder.names[i];
        f.target.folder = DirectoryOf(f.target.path);
        f.fresh = JoinPath(f.target.folder, e.fresh);
        f.old = e.old.empty() ? "" : JoinPath(f.target.folder, e.old);
        struct stat st;
        f.done = stat(f.target.path.c_str(), &st) == 0 && st.st_dev == e.dev && st.st_ino == e.ino;
    }
    return true;
}

// Whether the journal's save will be completed (else undone): it can be while every file
// is either in place or still waiting beside its target.
bool WillComplete(const Journal& journal, const Recorded* files) {
    if (journal.undo) {
        return false;
    }
    for (int i = 0; i < kFileCount; ++i) {
        if (!files[i].done && !IsFile(files[i].fresh)) {
            return false;
        }
    }
    return true;
}

std::string InterruptedSave(const GalaxyFolder& folder) {
    return "An interrupted save of the galaxy in " + folder.dir;
}

// Carries out the journal's save to its end, or undoes it; nothing to do without one.
bool Recover(const GalaxyFolder& folder, Outcome& outcome) {
    Journal journal;
    const Pending pending = ReadJournal(folder, journal, outcome);
    if (!outcome.error.empty()) {
        return false;
    }
    if (pending == Pending::kNone) {
        return true;
    }
    Recorded files[kFileCount];
    if (!LocateRecorded(folder, journal, files, outcome)) {
        return false;
    }
    const bool complete = WillComplete(journal, files);
    const char* what = complete ? "completed" : "undone";
    for (Recorded& f : files) {
        bool ok = true;
        if (complete && !f.done) {
            ok = rename(f.fresh.c_str(), f.target.path.c_str()) == 0;
        } else if (!complete && f.done) {
            ok = f.old.empty() ? unlink(f.target.path.c_str()) == 0
                               : rename(f.old.c_str(), f.target.path.c_str()) == 0;
        }
        if (!ok) {
            return Fail(outcome, f.target.name,
                        std::string("an interrupted save could not be ") + what + ": " + Reason());
        }
    }
    Target targets[kFileCount];
    for (int i = 0; i < kFileCount; ++i) {
        targets[i] = files[i].target;
    }
    std::string failed;
    if (!SyncFolders(Folders(folder, targets), failed)) {
        return Fail(outcome, "the galaxy",
                    std::string("an interrupted save could not be ") + what +
                        ": cannot sync the folder " + failed + ": " + Reason());
    }
    for (const Recorded& f : files) {
        unlink(f.fresh.c_str()); // what is left of them; not an error when gone
        if (!f.old.empty()) {
            unlink(f.old.c_str());
        }
    }
    unlink(JoinPath(folder.dir, kJournalName).c_str());
    SyncDirectory(folder.dir);
    outcome.notices.push_back(InterruptedSave(folder) + " was " + what +
                              (complete ? ": the galaxy files are the ones it saved."
                                        : ": the galaxy files are as they were before it."));
    return true;
}

// The paths to read the galaxy from as the recovery will leave it, writing nothing.
bool PathsAfterRecovery(const GalaxyFolder& folder, std::string* paths, Outcome& outcome) {
    for (int i = 0; i < kFileCount; ++i) {
        paths[i] = JoinPath(folder.dir, folder.names[i]);
    }
    Journal journal;
    const Pending pending = ReadJournal(folder, journal, outcome);
    if (!outcome.error.empty()) {
        return false;
    }
    if (pending == Pending::kNone) {
        return true;
    }
    Recorded files[kFileCount];
    if (!LocateRecorded(folder, journal, files, outcome)) {
        return false;
    }
    const bool complete = WillComplete(journal, files);
    for (int i = 0; i < kFileCount; ++i) {
        if (complete && !files[i].done) {
            paths[i] = files[i].fresh;
        } else if (!complete && files[i].done) {
            if (files[i].old.empty()) {
                return Fail(outcome, folder.names[i], std::strerror(ENOENT));
            }
            paths[i] = files[i].old;
        }
    }
    outcome.notices.push_back(InterruptedSave(folder) + " is pending: the next load or save will " +
                              (complete ? "complete" : "undo") +
                              " it, and the galaxy is shown as that will leave it.");
    return true;
}

// A temporary file of an earlier version, which named them .NAME.XXXXXX (six random
// letters and digits, as mkstemp makes them). Such a name could also be the user's own
// (".PLANET.NM.backup"), so it counts as ours only when its six characters mix at least
// two of capitals, small letters and digits and the file is no larger than the galaxy
// file it was to replace.
bool IsEarlierTemporary(const std::string& dir, const std::string& name,
                        const std::string& galaxyName, size_t galaxySize) {
    const std::string prefix = EarlierPrefix(galaxyName);
    if (!IsUniqueName(name, prefix)) {
        return false;
    }
    bool upper = false, lower = false, digit = false;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        upper = upper || std::isupper(static_cast<unsigned char>(name[i]));
        lower = lower || std::islower(static_cast<unsigned char>(name[i]));
        digit = digit || std::isdigit(static_cast<unsigned char>(name[i]));
    }
    struct stat st;
    return int(upper) + int(lower) + int(digit) >= 2 &&
           lstat(JoinPath(dir, name).c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           size_t(st.st_size) <= galaxySize;
}

// Whether name in dir is a file that an interrupted save of ours left.
bool IsLeftover(const GalaxyFolder& folder, const size_t* sizes, const std::string& dir,
                const std::string& name) {
    if (IsUniqueName(name, kJournalTempPrefix)) {
        return IsFile(JoinPath(dir, name));
    }
    for (int i = 0; i < kFileCount; ++i) {
        if (IsUniqueName(name, NewPrefix(folder.names[i])) ||
            IsUniqueName(name, OldPrefix(folder.names[i]))) {
            return IsFile(JoinPath(dir, name));
        }
        if (IsEarlierTemporary(dir, name, folder.names[i], sizes[i])) {
            return true;
        }
    }
    return false;
}

// Removes what an interrupted save of ours left in the folders of the galaxy's files,
// and nothing else. sizes are the galaxy files' sizes.
void RemoveLeftovers(const GalaxyFolder& folder, const size_t* sizes, Outcome& outcome) {
    std::vector<std::string> folders = {folder.dir};
    for (int i = 0; i < kFileCount; ++i) {
        std::string path;
        if (ResolveLinks(JoinPath(folder.dir, folder.names[i]), path) &&
            std::find(folders.begin(), folders.end(), DirectoryOf(path)) == folders.end()) {
            folders.push_back(DirectoryOf(path));
        }
    }
    int removed = 0;
    for (const std::string& dir : folders) {
        DIR* listing = opendir(dir.c_str());
        if (!listing) {
            continue;
        }
        std::vector<std::string> ours;
        while (const dirent* entry = readdir(listing)) {
            if (IsLeftover(folder, sizes, dir, entry->d_name)) {
                ours.push_back(entry->d_name);
            }
        }
        closedir(listing);
        for (const std::string& name : ours) {
            removed += unlink(JoinPath(dir, name).c_str()) == 0 ? 1 : 0;
        }
    }
    if (removed > 0) {
        outcome.notices.push_back(
            "Removed " + std::to_string(removed) + (removed == 1 ? " file" : " files") +
            " that an interrupted save of the galaxy in " + folder.dir + " left behind.");
    }
}

// ---- Saving ---------------------------------------------------------------------------

// A file of the save in progress: its target, and the files made for it.
struct Replacement {
    Target target;
    std::string fresh; // the new file, written and synced
    std::string old;   // the old file's second name
    dev_t dev = 0;
    ino_t ino = 0;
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
    struct stat st;
    bool written = WriteAll(fd, image) && KeepAttributes(fd, r.target, outcome) && fsync(fd) == 0 &&
                   fstat(fd, &st) == 0;
    const int error = errno;
    written = close(fd) == 0 && written;
    if (!written) {
        errno = error != 0 ? error : errno;
        return Fail(outcome, r.target.name, Reason());
    }
    r.dev = st.st_dev;
    r.ino = st.st_ino;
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
                              files[i].old.empty() ? "" : NameOf(files[i].old), files[i].dev,
                              files[i].ino};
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
    unlink(JoinPath(folder.dir, kJournalName).c_str());
    SyncDirectory(folder.dir);
}

// Overwrites the file with bytes from its start, synced.
bool Overwrite(int fd, const Bytes& bytes, size_t* written = nullptr) {
    return lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes, written) &&
           ftruncate(fd, off_t(bytes.size())) == 0 && fsync(fd) == 0;
}

// The save over the old files, for a folder that takes no new ones. The old contents are
// read first, so that a failure can write them back.
bool SaveInPlace(const Target* targets, const Bytes* images, const std::string& refusing,
                 Outcome& outcome) {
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
        }
        return false;
    }
    if (!closeAll()) {
        outcome.unchanged = false;
        return Fail(outcome, "the galaxy", Reason());
    }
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
    unlink(JoinPath(folder.dir, kJournalName).c_str());
    SyncDirectory(folder.dir);
    return true;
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
                Outcome& outcome) {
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
        RemoveLeftovers(folder, sizes, outcome);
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
        const bool read = ReadUpTo(fd, sizes[i], out[i]);
        const int error = errno;
        close(fd);
        if (!read) {
            return Fail(outcome, folder.names[i], std::strerror(error));
        }
    }
    return true;
}

bool SaveGalaxy(const GalaxyFolder& folder, const Bytes* images, Outcome& outcome) {
    outcome = {};
    FolderLock lock;
    if (!TakeLock(lock, folder, true, 0, outcome) || !Recover(folder, outcome)) {
        return false;
    }
    size_t sizes[kFileCount];
    for (int i = 0; i < kFileCount; ++i) {
        sizes[i] = images[i].size();
    }
    RemoveLeftovers(folder, sizes, outcome);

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
    // 1. Prepare.
    bool refused = false;
    for (int i = 0; i < kFileCount; ++i) {
        if (!WriteNewFile(files[i], images[i], refused, outcome)) {
            RemoveMade(files);
            return refused ? (outcome.error.clear(),
                              SaveInPlace(targets, images, files[i].target.folder, outcome))
                           : false;
        }
    }
    for (Replacement& r : files) {
        if (r.target.exists &&
            !LinkUnique(r.target.path, r.target.folder, OldPrefix(r.target.name), r.old)) {
            r.old.clear();
            Fail(outcome, r.target.name, Reason());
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
        unlink(JoinPath(folder.dir, kJournalName).c_str()); // in case only its sync failed
        RemoveMade(files);
        return journalRefused
                   ? (outcome.error.clear(), SaveInPlace(targets, images, folder.dir, outcome))
                   : false;
    }
    // 3. Put the new files in place.
    if (!Commit(folder, files, outcome)) {
        return false;
    }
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
