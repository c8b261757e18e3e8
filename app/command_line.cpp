/*
 * Turns the program's arguments into a COMMAND_LINE and supplies the help and version texts;
 * nothing is printed or opened here, so the caller acts on the result. One pass runs from left to
 * right, and the first help, version or usage error ends it with later arguments unread.
 */
#include "app/command_line.h"

#include "model/galaxy_files.h"
#include "resources/version.h"

#include <filesystem>
#include <string_view>

namespace {

// The galaxy's folder from the argument: a folder itself, or the folder of one of the four
// galaxy files (as a desktop entry passes the file that was opened).
std::string FolderOf(std::string_view arg) {
    const std::filesystem::path path(arg);
    const std::string name = path.filename().string();
    for (const char* file : {szNamesFile, szCoordsFile, szRaceFile, szShipFile}) {
        // Only the last part of the path is compared, case and all, and the disk is not consulted.
        // "/g/RACE.NM" gives "/g"; a bare "RACE.NM" has no parent and gives ".".
        if (name == file) {
            return path.has_parent_path() ? path.parent_path().string() : ".";
        }
    }
    return std::string(arg);
}

} // namespace

COMMAND_LINE ParseCommandLine(int argc, const char* const* argv) {
    COMMAND_LINE line;
    bool bOptions = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (bOptions && arg == "--") {
            bOptions = false;
        } else if (bOptions && arg == "--help") {
            line.action = COMMAND_LINE::Action::Help;
            return line;
        } else if (bOptions && arg == "--version") {
            line.action = COMMAND_LINE::Action::Version;
            return line;
        } else if (bOptions && arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is too short to count as an option and is taken as a folder.
            line.action = COMMAND_LINE::Action::UsageError;
            line.error = "unknown option '" + std::string(arg) + "'";
            return line;
        } else if (!line.folder.empty() || arg.empty()) {
            // An empty argument must be refused, since an empty folder in the result already means
            // the current one.
            line.action = COMMAND_LINE::Action::UsageError;
            line.error = arg.empty() ? "an empty folder name" : "more than one folder";
            return line;
        } else {
            line.folder = FolderOf(arg);
        }
    }
    return line;
}

const char* UsageText() {
    return "Usage: zenorama [--help] [--version] [FOLDER | FILE]\n"
           "Shows and edits the Quorvex 3.0 galaxy in FOLDER (PLANET.NM, XYPLAN.DAT, RACE.NM\n"
           "and SHIP.HST), in the folder of FILE, one of those four, or in the current\n"
           "folder. Started without FOLDER where none of the four files is, it asks for the\n"
           "galaxy's folder.\n"
           "\n"
           "  --help     show this help and exit\n"
           "  --version  show the program's version and exit\n"
           "  --         end of the options: what follows is the folder\n";
}

std::string VersionText() {
    return std::string("zenorama ") + szVersion;
}
