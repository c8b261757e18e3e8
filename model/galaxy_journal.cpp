/*
 * Keeps the record that lets a save of the galaxy files be finished or undone after a crash. The
 * journal holds, per file, the new file's name, the old file's second name and the new file's
 * device and inode. FindInterruptedSave decodes it, compares those numbers with the targets on
 * disk and decides between completing and undoing. Recover acts on that decision;
 * PathsAfterRecovery only turns it into paths to read. RemoveLeftovers must come after a
 * successful Recover, because a pending journal still needs the files it deletes.
 */
#include "model/galaxy_journal.h"

#include "model/galaxy_targets.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace galaxy_store {

using namespace galaxy_disk;

namespace {

constexpr char kJournalName[] = ".zenorama-save";
constexpr char kJournalTempPrefix[] = ".zenorama-save.";
// First line of the journal, which Decode compares whole. With any other text there the journal
// counts as unreadable, and the load or save fails.
constexpr char kJournalHeader[] = "zenorama interrupted save 1";

// The temporary files of earlier versions of the program.
std::string EarlierPrefix(const std::string& name) {
    return "." + name + ".";
}

// Decode reads exactly this layout, so the two must change together. A file without an old one
// gets "-" in the third field, for example "PLANET.NM .PLANET.NM.zenorama-new.Ab12Cd - 2049:131"
// for device 2049 and inode 131.
std::string Encode(const GalaxyFolder& folder, const Journal& journal) {
    std::string text =
        std::string(kJournalHeader) + "\n" + (journal.undo ? "undo" : "commit") + "\n";
    for (int i = 0; i < kFileCount; ++i) {
        const JournalEntry& e = journal.entries[i];
        text += std::string(folder.names[i]) + " " + e.fresh + " " + (e.old.empty() ? "-" : e.old) +
                " " + std::to_string(e.dev) + ":" + std::to_string(e.ino) + "\n";
    }
    return text;
}

// Takes digits only: strtoull alone would also accept leading spaces, a sign or trailing text.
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
        // Encode ends each line with a newline, so text that stops without one was cut short and
        // is refused.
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
            // For the last field space is npos, and the huge count makes substr take the rest of
            // the line. Two spaces in a row give an empty field, which pushes the count past four
            // and gets the line refused below.
            fields.push_back(line.substr(at, space - at));
            if (space == std::string::npos) {
                break;
            }
            at = space + 1;
        }
        const std::string name = folder.names[i];
        JournalEntry& e = journal.entries[i];
        // A wrong field count also leaves colon at npos, so the first test below stops the
        // evaluation before fields[1] to fields[3] are touched.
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

} // namespace

// The text is synced before the rename, so the journal's final name never leads to half-written
// contents. The rename also replaces a journal already there, which is how UndoRenames turns
// "commit" into "undo".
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
        // When only this sync fails the result is false although the journal is already in place;
        // a caller that gives up the save must therefore remove it.
        return SyncDirectory(folder.dir);
    }
    // The unlink below may change errno, so the error that counts is kept: the rename's when the
    // text was written, else the earlier one. SaveGalaxy reads errno to choose whether to save in
    // place.
    error = written ? errno : error;
    unlink(temp.c_str());
    errno = error;
    return false;
}

// The removal lasts through a power cut only once the folder is synced, which is left to the
// caller.
void RemoveJournal(const GalaxyFolder& folder) {
    unlink(JoinPath(folder.dir, kJournalName).c_str());
}

namespace {

enum class Pending { kNone, kCommit, kUndo };

// Returns what the journal asks for, which WillComplete may still turn from commit into undo. An
// unreadable journal also gives kNone, but with outcome.error set.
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
    // The text ends at the first zero byte; whatever follows it is not shown to Decode.
    const std::string text(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
    if (!read || !Decode(folder, text, journal)) {
        Fail(outcome, "the galaxy",
             "an interrupted save left " + path +
                 ", which cannot be read; move it away to use the galaxy as it is");
        return Pending::kNone;
    }
    return journal.undo ? Pending::kUndo : Pending::kCommit;
}

// One journal entry on disk: the target and the paths of the entry's files.
struct Recorded {
    Target target;
    std::string fresh, old; // paths; old "" when there was no old file
    bool done = false;      // the target is the new file
};

// Fills only the path, name and folder of each target; its other fields keep their initial values.
// The recorded names have no folder, so they are looked up beside the file a symbolic link ends
// at, where the save made them.
bool LocateRecorded(const GalaxyFolder& folder, const Journal& journal, Recorded* files,
                    Outcome& outcome) {
    for (int i = 0; i < kFileCount; ++i) {
        Recorded& f = files[i];
        const JournalEntry& e = journal.entries[i];
        if (!ResolveLinks(JoinPath(folder.dir, folder.names[i]), f.target.path)) {
            return Fail(outcome, folder.names[i], Reason());
        }
        f.target.name = folder.names[i];
        f.target.folder = DirectoryOf(f.target.path);
        f.fresh = JoinPath(f.target.folder, e.fresh);
        f.old = e.old.empty() ? "" : JoinPath(f.target.folder, e.old);
        struct stat st;
        // A rename keeps the inode, so a target with the recorded device and inode is the new file
        // already in place. A missing target counts as not done.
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

enum class Found { kNone, kPending, kFailed };

// Reads the journal of an interrupted save, if there is one, and finds its files; complete
// tells whether the save will be completed, else undone.
Found FindInterruptedSave(const GalaxyFolder& folder, Recorded* files, bool& complete,
                          Outcome& outcome) {
    Journal journal;
    const Pending pending = ReadJournal(folder, journal, outcome);
    // This must come before the test for kNone, which ReadJournal also returns for a journal it
    // could not read.
    if (!outcome.error.empty()) {
        return Found::kFailed;
    }
    if (pending == Pending::kNone) {
        return Found::kNone;
    }
    if (!LocateRecorded(folder, journal, files, outcome)) {
        return Found::kFailed;
    }
    complete = WillComplete(journal, files);
    return Found::kPending;
}

std::string InterruptedSave(const GalaxyFolder& folder) {
    return "An interrupted save of the galaxy in " + folder.dir;
}

} // namespace

bool Recover(const GalaxyFolder& folder, Outcome& outcome) {
    Recorded files[kFileCount];
    bool complete = false;
    const Found found = FindInterruptedSave(folder, files, complete, outcome);
    if (found != Found::kPending) {
        return found == Found::kNone;
    }
    const char* what = complete ? "completed" : "undone";
    // Files already in the wanted state are skipped, so a recovery that was itself interrupted
    // goes on where it stopped: if it had renamed one of three waiting files, the next run finds
    // two.
    for (Recorded& f : files) {
        bool ok = true;
        if (complete && !f.done) {
            ok = rename(f.fresh.c_str(), f.target.path.c_str()) == 0;
        } else if (!complete && f.done) {
            // Without an old file the target did not exist before the save, so undoing means
            // deleting it.
            ok = f.old.empty() ? unlink(f.target.path.c_str()) == 0
                               : rename(f.old.c_str(), f.target.path.c_str()) == 0;
        }
        if (!ok) {
            // The journal stays in place on this path, so the next load or save tries again.
            return Fail(outcome, f.target.name,
                        std::string("an interrupted save could not be ") + what + ": " + Reason());
        }
    }
    Target targets[kFileCount];
    for (int i = 0; i < kFileCount; ++i) {
        targets[i] = files[i].target;
    }
    std::string failed;
    // The renames must be durable before the second names and the journal go; otherwise a power
    // cut could bring back the half-done state with nothing left to repair it from.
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
    // The journal goes after the files it names. A crash in between leads to the same decision
    // again: either all targets are done, or none is and a new file is missing or the journal says
    // undo.
    RemoveJournal(folder);
    SyncDirectory(folder.dir);
    outcome.notices.push_back(InterruptedSave(folder) + " was " + what +
                              (complete ? ": the galaxy files are the ones it saved."
                                        : ": the galaxy files are as they were before it."));
    return true;
}

bool PathsAfterRecovery(const GalaxyFolder& folder, std::string* paths, Outcome& outcome) {
    // These paths stand when no save is pending, and for each file that the recovery would leave
    // alone.
    for (int i = 0; i < kFileCount; ++i) {
        paths[i] = JoinPath(folder.dir, folder.names[i]);
    }
    Recorded files[kFileCount];
    bool complete = false;
    const Found found = FindInterruptedSave(folder, files, complete, outcome);
    if (found != Found::kPending) {
        return found == Found::kNone;
    }
    for (int i = 0; i < kFileCount; ++i) {
        if (complete && !files[i].done) {
            paths[i] = files[i].fresh;
        } else if (!complete && files[i].done) {
            // The undo will delete this file, so reading it fails here just as it would after the
            // recovery.
            if (files[i].old.empty()) {
                return Fail(outcome, folder.names[i], std::strerror(ENOENT));
            }
            paths[i] = files[i].old;
        }
    }
    outcome.pending = complete ? Outcome::Pending::kComplete : Outcome::Pending::kUndo;
    outcome.notices.push_back(InterruptedSave(folder) + " is pending: the next load or save will " +
                              (complete ? "complete" : "undo") +
                              " it, and the galaxy is shown as that will leave it.");
    return true;
}

namespace {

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
    // ".PLANET.NM.aB3xYz" mixes all three kinds and passes, while ".PLANET.NM.backup" has small
    // letters only and is left alone.
    bool upper = false, lower = false, digit = false;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        upper = upper || std::isupper(static_cast<unsigned char>(name[i]));
        lower = lower || std::islower(static_cast<unsigned char>(name[i]));
        digit = digit || std::isdigit(static_cast<unsigned char>(name[i]));
    }
    struct stat st;
    // lstat does not follow links, so a symbolic link with such a name is not taken for a
    // temporary file.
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

} // namespace

// The caller must hold the exclusive folder lock, as ReadGalaxy (in kRecover mode) and SaveGalaxy
// do: the files of a save in progress have the same kinds of names and would be deleted too.
void RemoveLeftovers(const GalaxyFolder& folder, const size_t* sizes, Outcome& outcome) {
    // A galaxy file that is a symbolic link has its temporary files in another folder, so each
    // distinct target folder is searched once.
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
        // A folder that can't be listed is skipped without an error, since leftovers don't hinder
        // a load or save.
        if (!listing) {
            continue;
        }
        // The names are collected first and deleted after closedir, because what readdir returns
        // for entries removed during a listing is unspecified.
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

} // namespace galaxy_store
