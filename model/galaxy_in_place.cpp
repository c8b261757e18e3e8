/*
 * Keeps a small text mark in the user's state folder while galaxy files are overwritten in place,
 * so that a later check can tell whether the overwriting reached its end. WriteInPlaceMark stores
 * what each file held and what it is to hold, and for that it has to come before the first
 * overwrite; RemoveInPlaceMark takes the mark away. CheckInPlaceMark compares both records with
 * the files as they are now. All three find the mark through MarkPath, and Encode and Decode share
 * its format.
 */
#include "model/galaxy_in_place.h"

#include "model/galaxy_targets.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace galaxy_store {

using namespace galaxy_disk;

namespace {

// Decode wants exactly this first line, so marks written with another text are ignored instead of
// misread.
constexpr char kMarkHeader[] = "zenorama save in place 1";

// The galaxy's folder by its full name, so that every way of naming it finds one mark.
std::string FullName(const std::string& dir) {
    char full[PATH_MAX];
    return realpath(dir.c_str(), full) ? std::string(full) : dir;
}

std::string StateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // A relative path is passed over: it would depend on the current directory, and a later run
    // could look elsewhere. With neither variable usable the result is "", which means there is no
    // place for a mark.
    if (state && state[0] == '/') {
        return JoinPath(state, "zenorama");
    }
    const char* home = std::getenv("HOME");
    return home && home[0] == '/' ? JoinPath(home, ".local/state/zenorama") : "";
}

std::string MarkPath(const GalaxyFolder& folder) {
    const std::string state = StateFolder();
    if (state.empty()) {
        return "";
    }
    const std::string full = FullName(folder.dir);
    // Folders whose keys agree in the characters taken here would share one mark file, so the mark
    // also holds the full folder name and Decode compares it.
    const std::string key = ContentText(ContentOf(Bytes(full.begin(), full.end())));
    return JoinPath(state, "save-in-place." + key.substr(key.find(':') + 1, 32));
}

// Makes the folder and those above it that are missing, for the user alone.
bool MakeFolders(const std::string& dir) {
    if (mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST) {
        return true;
    }
    // Works upwards only while the parent is what is missing, and stops at the root, which is its
    // own parent. With ~/.local missing, the calls go up to ~/.local, make it, then make state and
    // zenorama on the way back.
    return errno == ENOENT && DirectoryOf(dir) != dir && MakeFolders(DirectoryOf(dir)) &&
           (mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST);
}

std::string Encode(const GalaxyFolder& folder, const Content* before, const Content* after) {
    std::string text = std::string(kMarkHeader) + "\n" + FullName(folder.dir) + "\n";
    for (int i = 0; i < kFileCount; ++i) {
        text += std::string(folder.names[i]) + " " + ContentText(before[i]) + " " +
                ContentText(after[i]) + "\n";
    }
    return text;
}

bool Decode(const GalaxyFolder& folder, const std::string& text, Content* before, Content* after) {
    size_t at = 0;
    auto line = [&](std::string& out) {
        // A last line without its newline counts as absent, so a mark cut short is rejected as a
        // whole.
        const size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            return false;
        }
        out = text.substr(at, end - at);
        at = end + 1;
        return true;
    };
    std::string header, dir;
    if (!line(header) || header != kMarkHeader || !line(dir) || dir != FullName(folder.dir)) {
        return false;
    }
    for (int i = 0; i < kFileCount; ++i) {
        std::string entry;
        const std::string name = std::string(folder.names[i]) + " ";
        if (!line(entry) || entry.rfind(name, 0) != 0) {
            return false;
        }
        const size_t space = entry.find(' ', name.size());
        if (space == std::string::npos ||
            !ParseContent(entry.substr(name.size(), space - name.size()), before[i]) ||
            !ParseContent(entry.substr(space + 1), after[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

bool WriteInPlaceMark(const GalaxyFolder& folder, const Content* before, const Content* after) {
    const std::string path = MarkPath(folder);
    if (path.empty() || !MakeFolders(DirectoryOf(path))) {
        return false;
    }
    std::string temp;
    const int fd = CreateUnique(DirectoryOf(path), ".save-in-place.", temp);
    if (fd < 0) {
        return false;
    }
    const std::string text = Encode(folder, before, after);
    bool written = WriteAll(fd, Bytes(text.begin(), text.end())) && fsync(fd) == 0;
    written = close(fd) == 0 && written;
    // The rename puts a finished, synced text under the final name in one step, so a crash leaves
    // the former mark or the whole new one. The folder is synced as well, because until then the
    // new name itself could be lost.
    if (written && rename(temp.c_str(), path.c_str()) == 0) {
        return SyncDirectory(DirectoryOf(path));
    }
    unlink(temp.c_str());
    return false;
}

void RemoveInPlaceMark(const GalaxyFolder& folder) {
    const std::string path = MarkPath(folder);
    if (!path.empty() && unlink(path.c_str()) == 0) {
        SyncDirectory(DirectoryOf(path));
    }
}

void CheckInPlaceMark(const GalaxyFolder& folder, bool remove, Outcome& outcome) {
    const std::string path = MarkPath(folder);
    std::string reason;
    const int fd = path.empty() ? -1 : OpenRegular(path, O_RDONLY, reason);
    if (fd < 0) {
        return; // no mark
    }
    Bytes bytes;
    const bool read = ReadUpTo(fd, 4096, bytes);
    close(fd);
    Content before[kFileCount], after[kFileCount];
    if (!read || !Decode(folder, std::string(bytes.begin(), bytes.end()), before, after)) {
        return; // not a mark of this galaxy
    }
    bool allBefore = true, allAfter = true;
    std::string saved, former, neither;
    for (int i = 0; i < kFileCount; ++i) {
        std::string target;
        Content now;
        const bool readable = ResolveLinks(JoinPath(folder.dir, folder.names[i]), target) &&
                              ReadContent(target, now, reason);
        // A file the save did not change matches both records, so it hinders neither verdict and
        // is listed with the saved ones. One that cannot be read matches neither.
        const bool isAfter = readable && now == after[i], isBefore = readable && now == before[i];
        allBefore = allBefore && isBefore;
        allAfter = allAfter && isAfter;
        std::string& list = isAfter ? saved : isBefore ? former : neither;
        list += (list.empty() ? "" : ", ") + std::string(folder.names[i]);
    }
    if (allBefore || allAfter) {
        if (remove) {
            RemoveInPlaceMark(folder);
        }
        return;
    }
    std::string which = saved.empty() ? "" : saved + " from that save";
    if (!former.empty()) {
        which += (which.empty() ? "" : "; ") + former + " from before it";
    }
    if (!neither.empty()) {
        which += (which.empty() ? "" : "; ") + neither + " from neither";
    }
    // The mark stays here, so later checks warn again until the files match one side in full or
    // the mark is replaced or removed.
    outcome.pending = Outcome::Pending::kMixed;
    outcome.notices.push_back("A save in place of the galaxy in " + folder.dir +
                              " was cut off: the galaxy may be mixed (" + which +
                              "). Check it, and save it again to make it whole.");
}

} // namespace galaxy_store
