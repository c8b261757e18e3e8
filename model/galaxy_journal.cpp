/*
 * Records a save of the galaxy files in a journal and, when a save was cut off, brings the files
 * wholly to the new or wholly to the old bytes. Recover reads the journal, surveys the files it
 * names, decides on a direction, then runs a plan of single name changes that it can take back,
 * and removes the journal last. PathsAfterRecovery goes the same way as far as the decision, but
 * only tells where the right bytes lie. RemoveLeftovers deletes by name without looking at the
 * journal, so it must not run while a journal is still waiting for its files.
 */
#include "model/galaxy_journal.h"

#include "model/galaxy_targets.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace galaxy_store {

using namespace galaxy_disk;

namespace {

constexpr char kJournalName[] = ".zenorama-save";
// Journals still being written carry this prefix, by which RemoveLeftovers finds them after a
// crash. The finished journal lacks the final dot.
constexpr char kJournalTempPrefix[] = ".zenorama-save.";
constexpr char kJournalHeader[] = "zenorama interrupted save 2";
// Journals of earlier versions told each new file by its inode alone, which a copy of
// the folder or a mount under another device changes: such a journal is never acted on.
constexpr char kInodeJournalHeader[] = "zenorama interrupted save 1";

// Empty parts are kept, so n separators give n + 1 parts: "a\n" splits into "a" and "". Decode
// relies on that to see the final newline.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    for (size_t at = 0;;) {
        const size_t end = text.find(separator, at);
        parts.push_back(text.substr(at, end - at));
        if (end == std::string::npos) {
            return parts;
        }
        at = end + 1;
    }
}

// Each file gets one line of five fields: name, new file, old file or "-", content before, content
// after. Decode splits at every space, so no field may contain one.
std::string Encode(const GalaxyFolder& folder, const Journal& journal) {
    std::string text =
        std::string(kJournalHeader) + "\n" + (journal.undo ? "undo" : "commit") + "\n";
    for (int i = 0; i < kFileCount; ++i) {
        const JournalEntry& e = journal.entries[i];
        text += std::string(folder.names[i]) + " " + e.fresh + " " + (e.old.empty() ? "-" : e.old) +
                " " + ContentText(e.before) + " " + ContentText(e.after) + "\n";
    }
    return text;
}

// Only names of our own making are taken from the journal, so that a journal put into a
// folder by someone else can move nothing but a galaxy file's own temporary files.
bool Decode(const GalaxyFolder& folder, const std::string& text, Journal& journal) {
    std::vector<std::string> lines = Split(text, '\n');
    // The parts are the header, the direction, one line per file and the empty part after the last
    // newline: 7 for four files. A journal cut short fails here.
    if (lines.size() != 3 + kFileCount || !lines.back().empty() || lines[0] != kJournalHeader ||
        (lines[1] != "commit" && lines[1] != "undo")) {
        return false;
    }
    journal.undo = lines[1] == "undo";
    for (int i = 0; i < kFileCount; ++i) {
        const std::vector<std::string> fields = Split(lines[2 + i], ' ');
        const std::string name = folder.names[i];
        JournalEntry& e = journal.entries[i];
        // A save writes every file, so the content after it must exist. The last test ties the old
        // name to the old content: "-" is accepted only when there was no file before, and a name
        // only when there was one.
        if (fields.size() != 5 || fields[0] != name || !IsUniqueName(fields[1], NewPrefix(name)) ||
            (fields[2] != "-" && !IsUniqueName(fields[2], OldPrefix(name))) ||
            !ParseContent(fields[3], e.before) || !ParseContent(fields[4], e.after) ||
            !e.after.exists || (fields[2] == "-") == e.before.exists) {
            return false;
        }
        e.fresh = fields[1];
        e.old = fields[2] == "-" ? "" : fields[2];
    }
    return true;
}

} // namespace

bool WriteJournal(const GalaxyFolder& folder, const Journal& journal) {
    std::string temp;
    const int fd = CreateUnique(folder.dir, kJournalTempPrefix, temp);
    if (fd < 0) {
        return false;
    }
    const std::string text = Encode(folder, journal);
    bool written = WriteAll(fd, Bytes(text.begin(), text.end())) && fsync(fd) == 0;
    // Taken before close, which may replace the errno of a failed write or fsync.
    int error = errno;
    written = close(fd) == 0 && written;
    // Renaming only after the fsync means that the journal's name never stands for a half-written
    // text, and the folder sync then makes the name itself last.
    if (written && rename(temp.c_str(), JoinPath(folder.dir, kJournalName).c_str()) == 0) {
        return SyncDirectory(folder.dir);
    }
    // After a failed rename, errno is the reason to report; otherwise it is the one kept above. It
    // is set again after the unlink, which can change it.
    error = written ? errno : error;
    unlink(temp.c_str());
    errno = error;
    return false;
}

// Does not sync the folder, which is left to the caller, as Recover does. A failed removal is not
// reported.
void RemoveJournal(const GalaxyFolder& folder) {
    unlink(JoinPath(folder.dir, kJournalName).c_str());
}

namespace {

// What to keep when the recovery stops before it knows the save's files.
std::string KeepEverything(const GalaxyFolder& folder) {
    return "nothing was changed: keep the galaxy files in " + folder.dir +
           " and every file beside them whose name begins with " + kJournalName + " or with ." +
           folder.names[0] +
           ".zenorama- (and so for the other files): together they hold the "
           "galaxy from before the save and the one it saved";
}

// What ReadJournal found: kNone lets the caller go on as usual, while kFailed stops it, since a
// journal is there or may be there and cannot be followed.
enum class Pending { kNone, kCommit, kUndo, kFailed };

Pending ReadJournal(const GalaxyFolder& folder, Journal& journal, Outcome& outcome) {
    const std::string path = JoinPath(folder.dir, kJournalName);
    struct stat st;
    // lstat does not follow links, so even a dangling link under this name counts as a journal.
    // Any error but ENOENT stops the recovery, because taking it for "no journal" could let a
    // half-finished save pass as whole.
    if (lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) {
            return Pending::kNone;
        }
        Fail(outcome, "the galaxy",
             "cannot look for the journal of an interrupted save, " + path + ": " + Reason() +
                 "; " + KeepEverything(folder));
        return Pending::kFailed;
    }
    std::string reason;
    const int fd = OpenRegular(path, O_RDONLY, reason);
    Bytes bytes;
    const bool read = fd >= 0 && ReadUpTo(fd, 4096, bytes);
    if (fd >= 0) {
        reason = read ? "" : Reason();
        close(fd);
    }
    // The text ends at the first zero byte. Zeros after the final newline do no harm, while one
    // further forward cuts lines off and Decode refuses the rest.
    const std::string text(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
    // Decode would refuse this header as well; the test comes first only to give the user the
    // particular reason.
    if (read && text.rfind(std::string(kInodeJournalHeader) + "\n", 0) == 0) {
        reason = "it was written by an earlier version of the program, which cannot tell "
                 "by their bytes which files it saved";
    } else if (read && Decode(folder, text, journal)) {
        return journal.undo ? Pending::kUndo : Pending::kCommit;
    }
    Fail(outcome, "the galaxy",
         "an interrupted save left " + path + ", which cannot be acted on" +
             (reason.empty() ? "" : " (" + reason + ")") + "; " + KeepEverything(folder) +
             ". Move " + kJournalName + " away to use the galaxy as it is");
    return Pending::kFailed;
}

// One journal entry on disk: the paths of its files, what the journal says they held
// and what they hold now.
struct Recorded {
    std::string name;
    std::string target, folder; // the file a link ends at, and its folder
    std::string fresh, old;     // paths; old "" when there was no old file
    Content before, after;      // from the journal
    // Filled once by Survey, before any step runs, and not updated afterwards. Plan, Decide and
    // the messages all work from this picture. atOld is not read when old is "".
    Content atTarget, atFresh, atOld;
    // When the save left a file's bytes the same, TargetNew and TargetOld both hold, and Plan has
    // nothing to do for it in either direction.
    bool TargetNew() const { return atTarget.exists && atTarget == after; }
    // With no old file, a target that is not there is as it was before the save.
    bool TargetOld() const { return atTarget == before; }
};

// The files of the save that are there, for the user to keep.
std::string KeepList(const GalaxyFolder& folder, const Recorded* files) {
    // Names in the galaxy's folder are given bare, others, reached through links, by their path.
    // The targets are listed whether they are there or not, the copies only when Survey found
    // them.
    std::vector<std::string> names;
    auto name = [&](const std::string& path) {
        return DirectoryOf(path) == folder.dir ? NameOf(path) : path;
    };
    for (int i = 0; i < kFileCount; ++i) {
        names.push_back(name(files[i].target));
    }
    for (int i = 0; i < kFileCount; ++i) {
        if (files[i].atFresh.exists) {
            names.push_back(name(files[i].fresh));
        }
        if (files[i].atOld.exists) {
            names.push_back(name(files[i].old));
        }
    }
    std::string list;
    for (const std::string& n : names) {
        list += n + ", ";
    }
    return list + kJournalName;
}

std::string KeepRecorded(const GalaxyFolder& folder, const Recorded* files) {
    return "keep " + KeepList(folder, files) + " in " + folder.dir +
           ": together they hold the galaxy from before the save and the one it saved";
}

// Finds the journal's files and reads what they hold; fails on a file that holds what
// the journal does not know.
bool Survey(const GalaxyFolder& folder, const Journal& journal, Recorded* files, Outcome& outcome) {
    for (int i = 0; i < kFileCount; ++i) {
        Recorded& f = files[i];
        const JournalEntry& e = journal.entries[i];
        f.name = folder.names[i];
        if (!ResolveLinks(JoinPath(folder.dir, f.name), f.target)) {
            return Fail(outcome, f.name,
                        "an interrupted save cannot be recovered: " + Reason() + "; " +
                            KeepEverything(folder));
        }
        // The save's files are looked for beside the file a link ends at, not beside the link: a
        // rename works only within one file system, and renaming over the link would replace the
        // link itself.
        f.folder = DirectoryOf(f.target);
        f.fresh = JoinPath(f.folder, e.fresh);
        f.old = e.old.empty() ? "" : JoinPath(f.folder, e.old);
        f.before = e.before;
        f.after = e.after;
    }
    for (int i = 0; i < kFileCount; ++i) {
        Recorded& f = files[i];
        for (auto [path, content] :
             {std::pair{&f.target, &f.atTarget}, {&f.fresh, &f.atFresh}, {&f.old, &f.atOld}}) {
            std::string reason;
            if (!path->empty() && !ReadContent(*path, *content, reason)) {
                return Fail(outcome, f.name,
                            "an interrupted save cannot be recovered: cannot read " + *path + ": " +
                                reason + "; " + KeepEverything(folder));
            }
        }
    }
    // A pass of its own, because the message lists the copies of all files and so needs every one
    // of them read first.
    for (int i = 0; i < kFileCount; ++i) {
        const Recorded& f = files[i];
        std::string odd;
        // A target that is not there passes; Decide judges whether a copy can replace it. Once
        // this test is through, an existing target holds the old or the new bytes, an existing
        // fresh the new ones and an existing old the old ones, so the later code need only ask
        // whether a copy exists.
        if (f.atTarget.exists && !f.TargetNew() && !f.TargetOld()) {
            odd = f.target + " holds neither its bytes from before the save nor the saved ones";
        } else if (f.atFresh.exists && f.atFresh != f.after) {
            odd = f.fresh + " holds other bytes than the save wrote";
        } else if (f.atOld.exists && f.atOld != f.before) {
            odd = f.old + " holds other bytes than the file had before the save";
        }
        if (!odd.empty()) {
            return Fail(outcome, f.name,
                        "an interrupted save cannot be recovered: " + odd +
                            "; nothing was changed: " + KeepRecorded(folder, files));
        }
    }
    return true;
}

// Whether the save is completed (else undone): when the journal says commit and the new
// bytes of every file are there, in place or beside it.
bool Decide(const GalaxyFolder& folder, const Journal& journal, const Recorded* files,
            bool& complete, Outcome& outcome) {
    // Completing is preferred when both ways are open. Example: a commit journal with two of four
    // files renamed has two new targets and two fresh files, so it is completed. Were one of those
    // fresh files gone, allNew would fail, and the save would be undone if each old content is
    // still in place or beside it. A file that did not exist before needs no old copy.
    bool allNew = !journal.undo, allOld = true;
    for (int i = 0; i < kFileCount; ++i) {
        const Recorded& f = files[i];
        allNew = allNew && (f.TargetNew() || f.atFresh.exists);
        allOld = allOld && (f.TargetOld() || f.atOld.exists || !f.before.exists);
    }
    complete = allNew;
    if (!allNew && !allOld) {
        return Fail(outcome, "the galaxy",
                    "an interrupted save cannot be recovered: neither the galaxy from before it "
                    "nor the saved one is there whole; nothing was changed: " +
                        KeepRecorded(folder, files));
    }
    return true;
}

enum class Found { kNone, kPending, kFailed };

// Reads the journal of an interrupted save, if there is one, and what its files hold;
// complete tells whether the save will be completed, else undone.
Found FindInterruptedSave(const GalaxyFolder& folder, Recorded* files, bool& complete,
                          Outcome& outcome) {
    Journal journal;
    switch (ReadJournal(folder, journal, outcome)) {
    case Pending::kNone:
        return Found::kNone;
    case Pending::kFailed:
        return Found::kFailed;
    case Pending::kCommit:
    // Both go on alike: journal.undo carries the direction, and Decide may still undo a save whose
    // journal says commit.
    case Pending::kUndo:
        break;
    }
    // The order matters: Decide trusts copies by their mere existence, which holds only after
    // Survey has compared their bytes.
    return Survey(folder, journal, files, outcome) &&
                   Decide(folder, journal, files, complete, outcome)
               ? Found::kPending
               : Found::kFailed;
}

// A change of one name, which the recovery can take back.
struct Op {
    enum Kind { kRename, kLink, kUnlink } kind;
    // For kUnlink only from is used, and to is "".
    std::string from, to;
    // rename replaces an existing file at to without a word, while link fails when that name is
    // taken. Plan therefore gives the bytes at a target a second name before it renames over them.
    bool Do() const {
        switch (kind) {
        case kRename:
            return rename(from.c_str(), to.c_str()) == 0;
        case kLink:
            return link(from.c_str(), to.c_str()) == 0;
        case kUnlink:
            break;
        }
        return unlink(from.c_str()) == 0;
    }
    // To be called straight after Do has failed, before another call changes errno.
    std::string Failed() const {
        const char* verb = kind == kRename ? "rename " : kind == kLink ? "link " : "remove ";
        return "cannot " + std::string(verb) + from + (to.empty() ? "" : " to " + to) + ": " +
               Reason();
    }
};

// A forward change with its reverse. The reverse can take two operations, run in the order listed:
// a rename over an existing file moves one name and drops another, and both have to come back.
struct Step {
    Op forward;
    std::vector<Op> back; // puts the names as they were before forward
};

// The steps that bring every target to the new bytes (complete) or the old. None
// overwrites the only copy of anything before the recovery has verified its result: the
// bytes a step replaces keep a name of their own, so that every step can be taken back.
std::vector<Step> Plan(const Recorded* files, bool complete) {
    std::vector<Step> steps;
    for (int i = 0; i < kFileCount; ++i) {
        const Recorded& f = files[i];
        using K = Op::Kind;
        // Example: the target holds the old bytes and old is not there yet. The first step links
        // the target to old, the second renames fresh over the target. Taken back, the target is
        // renamed to fresh, old is linked to the target, and then the extra name old is removed.
        if (complete && !f.TargetNew()) {
            const bool replaces = f.atTarget.exists;
            // An existing target that is not new holds the old bytes, as Survey has checked, so
            // there was a file before and f.old is not empty. When old is already there, linking
            // would only fail.
            if (replaces && !f.atOld.exists) {
                steps.push_back({{K::kLink, f.target, f.old}, {{K::kUnlink, f.old, ""}}});
            }
            Step put{{K::kRename, f.fresh, f.target}, {{K::kRename, f.target, f.fresh}}};
            if (replaces) {
                put.back.push_back({K::kLink, f.old, f.target});
            }
            steps.push_back(put);
        } else if (!complete && !f.TargetOld()) {
            // The mirror image: an existing target that is not old holds the new bytes, which keep
            // the name fresh while the old ones return. Decide has made sure that old is there
            // wherever a file existed before.
            const bool replaces = f.atTarget.exists;
            if (replaces && !f.atFresh.exists) {
                steps.push_back({{K::kLink, f.target, f.fresh}, {{K::kUnlink, f.fresh, ""}}});
            }
            if (f.before.exists) {
                Step put{{K::kRename, f.old, f.target}, {{K::kRename, f.target, f.old}}};
                if (replaces) {
                    put.back.push_back({K::kLink, f.fresh, f.target});
                }
                steps.push_back(put);
            } else {
                // There was no file before the save, so undoing it means removing the target. Its
                // bytes stay under fresh until the result is verified, and the way back links them
                // in again.
                steps.push_back({{K::kUnlink, f.target, ""}, {{K::kLink, f.fresh, f.target}}});
            }
        }
    }
    return steps;
}

// Takes back the first count steps, the last first; false when a name could not be put
// back.
bool TakeBack(const std::vector<Step>& steps, size_t count) {
    bool all = true;
    // Runs from count - 1 down to 0, since later steps build on the names earlier ones made: with
    // count 3, steps 2, 1, 0. A failure ends only its own step, and the earlier ones are still
    // tried.
    for (size_t k = count; k-- > 0;) {
        for (const Op& op : steps[k].back) {
            if (!op.Do()) {
                all = false;
                break;
            }
        }
    }
    return all;
}

std::string InterruptedSave(const GalaxyFolder& folder) {
    return "An interrupted save of the galaxy in " + folder.dir;
}

} // namespace

// Returns true when there was nothing to recover or the recovery succeeded. On false the journal
// stays, so a later call meets the same save again.
bool Recover(const GalaxyFolder& folder, Outcome& outcome) {
    Recorded files[kFileCount];
    bool complete = false;
    const Found found = FindInterruptedSave(folder, files, complete, outcome);
    if (found != Found::kPending) {
        return found == Found::kNone;
    }
    const std::string what = complete ? "completed" : "undone";
    const std::vector<Step> steps = Plan(files, complete);
    Target targets[kFileCount];
    for (int i = 0; i < kFileCount; ++i) {
        targets[i].folder = files[i].folder;
    }
    const std::vector<std::string> folders = Folders(folder, targets);
    std::string failure;
    size_t done = 0;
    // done counts the steps that succeeded. The failing one is not among them, so TakeBack
    // reverses exactly what was changed.
    for (; done < steps.size(); ++done) {
        if (!steps[done].forward.Do()) {
            failure = steps[done].forward.Failed();
            break;
        }
    }
    std::string unsynced;
    // The new names have to be on disk before the spare copies are deleted further down; otherwise
    // a power cut could keep the deletions and lose the renames.
    if (failure.empty() && !SyncFolders(folders, unsynced)) {
        failure = "cannot sync the folder " + unsynced + ": " + Reason();
    }
    // Reads the targets again instead of trusting the steps, while every replaced content still
    // has a name to return to.
    for (int i = 0; i < kFileCount && failure.empty(); ++i) {
        const Recorded& f = files[i];
        Content now;
        std::string reason;
        if (!ReadContent(f.target, now, reason)) {
            failure = "cannot read " + f.target + " to check it: " + reason;
        } else if (now != (complete ? f.after : f.before)) {
            failure = f.target + " does not hold what it should after the recovery";
        }
    }
    if (!failure.empty()) {
        // After a failed sync or check, done equals steps.size(), so the whole plan is taken back.
        const bool restored = TakeBack(steps, done);
        SyncFolders(folders, unsynced);
        return Fail(outcome, "the galaxy",
                    "an interrupted save could not be " + what + ": " + failure + "; " +
                        (restored ? "nothing was changed: "
                                  : "not every file could be put back as it was: ") +
                        KeepRecorded(folder, files));
    }
    // Verified: the copies the galaxy no longer needs go, the journal last.
    std::string kept;
    for (const Recorded& f : files) {
        for (const std::string* path : {&f.fresh, &f.old}) {
            // ENOENT is expected: a rename in the plan has already used up one of the names, or
            // the copy was never there.
            if (!path->empty() && unlink(path->c_str()) != 0 && errno != ENOENT) {
                kept += (kept.empty() ? "" : ", ") + *path;
            }
        }
    }
    // The journal stays while a copy is left, and a crash before this point leaves it too. The
    // next recovery then finds every target already as wanted, so its plan is empty and only the
    // deletions remain.
    if (kept.empty()) {
        RemoveJournal(folder);
    }
    SyncDirectory(folder.dir);
    outcome.notices.push_back(InterruptedSave(folder) + " was " + what +
                              (complete ? ": the galaxy files are the ones it saved."
                                        : ": the galaxy files are as they were before it."));
    if (!kept.empty()) {
        outcome.notices.push_back("Its files " + kept +
                                  " could not be removed; the next load removes them.");
    }
    return true;
}

// Changes nothing on disk. A path stays the galaxy's own name unless the recovery would put
// another file's bytes there; then it names the copy that holds them.
bool PathsAfterRecovery(const GalaxyFolder& folder, std::string* paths, Outcome& outcome) {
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
        const Recorded& f = files[i];
        // Decide has found the new bytes for every file, so a target without them has its fresh
        // file.
        if (complete && !f.TargetNew()) {
            paths[i] = f.fresh;
        } else if (!complete && !f.TargetOld()) {
            // Undoing the save would remove this file, so there is nothing to read, and the load
            // fails as it would on a file that does not exist.
            if (!f.before.exists) {
                return Fail(outcome, folder.names[i], std::strerror(ENOENT));
            }
            paths[i] = f.old;
        }
    }
    outcome.pending = complete ? Outcome::Pending::kComplete : Outcome::Pending::kUndo;
    outcome.notices.push_back(InterruptedSave(folder) + " is pending: the next load or save will " +
                              (complete ? "complete" : "undo") +
                              " it, and the galaxy is shown as that will leave it.");
    return true;
}

namespace {

// Whether name in dir is a file that an interrupted save of ours left: one with a name
// this program gives the files it makes.
bool IsLeftover(const GalaxyFolder& folder, const std::string& dir, const std::string& name) {
    // The journal's own name is not among the patterns, so a journal that must still be acted on
    // is not taken for a leftover.
    bool ours = IsUniqueName(name, kJournalTempPrefix);
    for (int i = 0; i < kFileCount && !ours; ++i) {
        ours = IsUniqueName(name, NewPrefix(folder.names[i])) ||
               IsUniqueName(name, OldPrefix(folder.names[i]));
    }
    return ours && IsFile(JoinPath(dir, name));
}

} // namespace

void RemoveLeftovers(const GalaxyFolder& folder, Outcome& outcome) {
    std::vector<std::string> folders = {folder.dir};
    for (int i = 0; i < kFileCount; ++i) {
        std::string path;
        // Temporary files lie beside the file a link ends at, so those folders are searched too,
        // each once. A link that cannot be resolved is passed over.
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
        // The names are gathered first and deleted after the listing is closed, because what
        // readdir returns for entries removed while it runs is not specified.
        std::vector<std::string> ours;
        while (const dirent* entry = readdir(listing)) {
            if (IsLeftover(folder, dir, entry->d_name)) {
                ours.push_back(entry->d_name);
            }
        }
        closedir(listing);
        for (const std::string& name : ours) {
            // Only deletions that succeeded are counted, so the notice does not claim files that
            // are still there.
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
