/*
 * Takes a command line from its arguments to an exit status: finds the command's row in one table,
 * lets the row declare its options on a fresh parser, parses what is left and calls the row's run.
 * A row without functions borrows them from the list the caller passes; when that has none, the
 * caller gets nullopt and has to run the command another way. The general help is made from the
 * same table, and the commands share the error printing here. FinishStandardOutput comes last,
 * since it closes stdout.
 */
#include "command_line.h"

#include "check_command.h"
#include "diff_command.h"
#include "export_command.h"
#include "generate_command.h"
#include "import_command.h"
#include "info_command.h"
#include "model/galaxy_files.h"
#include "new_command.h"
#include "races_command.h"
#include "resources/version.h"
#include "ships_command.h"
#include "size_command.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// One row per command; render and print draw, and run where they are given.
const Command kCommands[] = {
    {"info", "[DIR]", "Show the galaxy in DIR: name, range, planets, ships and races.", DeclareInfo,
     RunInfo},
    {"new", "DIR", "Write a fresh sample galaxy of 500 planets into DIR.", DeclareNew, RunNew},
    {"races", "[DIR]", "List the race names in DIR, or rename races with --set and save.",
     DeclareRaces, RunRaces},
    {"ships", "[DIR]", "List the ships in DIR, one line each, or as CSV or JSON.", DeclareShips,
     RunShips},
    {"render", "[DIR] OUT", "Draw the map of the galaxy in DIR as OUT, a PNG, SVG or WMF picture.",
     nullptr, nullptr},
    {"print", "[DIR] OUT", "Print the map's sheets, as the print command cuts them, to OUT.pdf.",
     nullptr, nullptr},
    {"generate", "DIR PATTERN",
     "Lay out all 500 planets as a spiral, ellipses or a rectangle, and save.", DeclareGenerate,
     RunGenerate},
    {"size", "DIR", "Show the galaxy range, or set it with --x and --y, and save.", DeclareSize,
     RunSize},
    {"export", "DIR OUT", "Write the planets of DIR to OUT: a .csv table or the .json of info.",
     DeclareExport, RunExport},
    {"import", "DIR IN", "Set names, coordinates and placed flags of DIR's planets from IN.",
     DeclareImport, RunImport},
    {"check", "DIR", "Tell what is wrong with the galaxy in DIR: exit 0 nothing, 1 something.",
     DeclareCheck, RunCheck},
    {"diff", "DIR_A DIR_B", "Tell what differs between two galaxies: exit 0 equal, 1 different.",
     DeclareDiff, RunDiff},
};

std::string GeneralHelp() {
    std::string text = std::string("Usage: ") + kProgram + " COMMAND [OPTIONS] [ARGUMENTS]\n\n" +
                       "Reads and writes the four galaxy files (PLANET.NM, XYPLAN.DAT, RACE.NM,\n" +
                       "SHIP.HST) of a Quorvex 3.0 galaxy.\n\nCommands:\n";
    for (const Command& command : kCommands) {
        // snprintf cuts a row that does not fit, and its newline goes with the cut. With name and
        // arguments within their columns of 8 and 11, a summary may have up to 135 characters.
        char line[160];
        std::snprintf(line, sizeof line, "  %-8s %-11s %s\n", command.name, command.arguments,
                      command.summary);
        text += line;
    }
    return text + "\n" + kProgram + " COMMAND --help shows the options of a command; " + kProgram +
           " --version prints the version.\n";
}

// The name must match exactly, case included. The pointer leads into kCommands, so it stays valid
// until the program ends; null means an unknown name.
const Command* FindCommand(const std::string& name) {
    for (const Command& command : kCommands) {
        if (name == command.name) {
            return &command;
        }
    }
    return nullptr;
}

} // namespace

void PrintError(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
}

void PrintGalaxyNotices() {
    const std::string notices = GetGalaxyFileNotice();
    for (size_t at = 0; at < notices.size();) {
        // Without a newline left, find gives npos and min makes it the size, so the last message
        // is printed too: "a\nb" gives "a", then "b", and at ends at 4, past the size of 3.
        const size_t end = std::min(notices.find('\n', at), notices.size());
        PrintError(notices.substr(at, end - at));
        at = end + 1;
    }
}

int UsageError(const std::string& message) {
    PrintError(message);
    std::fprintf(stderr, "Try '%s --help'.\n", kProgram);
    return kExitUsage;
}

std::optional<int> RunCommandLine(const std::vector<std::string>& arguments,
                                  std::span<const Command> drawing, const Command*& command) {
    // The command is the first argument that is not an option.
    const auto named = std::find_if(arguments.begin(), arguments.end(),
                                    [](const std::string& a) { return a.rfind('-', 0) != 0; });
    const auto given = [&](const char* option) {
        return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
    };
    // There are no arguments here, or each starts with '-'. Only then are --help and --version the
    // program's own; beside a command they go to that command's parser. command is left as the
    // caller set it.
    if (named == arguments.end()) {
        if (given("--help") || given("-h")) {
            std::fputs(GeneralHelp().c_str(), stdout);
            return kExitOk;
        }
        if (given("--version")) {
            std::printf("%s %s\n", kProgram, szVersion);
            return kExitOk;
        }
        return UsageError("no command given");
    }
    // Set before anything is parsed, so that the caller can pass the command to
    // FinishStandardOutput even when its options are refused.
    command = FindCommand(*named);
    if (!command) {
        return UsageError("unknown command '" + *named + "'");
    }
    auto declare = command->declare;
    auto run = command->run;
    // A row with no run takes both functions from the same entry of drawing, while summary and
    // usage still come from kCommands. The nullopt is returned before any parsing, so even --help
    // of such a command is left to the caller.
    if (!run) {
        const auto drawn = std::find_if(drawing.begin(), drawing.end(), [&](const Command& c) {
            return std::strcmp(c.name, command->name) == 0;
        });
        if (drawn == drawing.end()) {
            return std::nullopt;
        }
        declare = drawn->declare;
        run = drawn->run;
    }
    // Options may stand on either side of the command: "--json check DIR" leaves "--json DIR" for
    // the parser.
    std::vector<std::string> rest(arguments.begin(), named);
    rest.insert(rest.end(), named + 1, arguments.end());

    OptionParser parser;
    parser.setDescription(command->summary);
    const CommandOption help(std::vector<std::string>{"h", "help"}, "Show this help.");
    parser.addOption(help);
    declare(parser);
    if (!parser.parse(rest)) {
        return UsageError(parser.errorText());
    }
    // Asked before run, which would refuse missing arguments: "check --help" shows the help
    // although no DIR is given.
    if (parser.isSet(help)) {
        // The usage line as a shell user types it.
        std::fputs(parser
                       .helpText(std::string("Usage: ") + kProgram + " " + command->name +
                                 " [OPTIONS] " + command->arguments)
                       .c_str(),
                   stdout);
        return kExitOk;
    }
    return run(parser, parser.positionalArguments());
}

int FinishStandardOutput(int status, const Command* command) {
    // For these two a status other than kExitOk can be an answer, such as kExitFound, and not a
    // failure already explained.
    const bool answersQuestion = command && (std::strcmp(command->name, "check") == 0 ||
                                             std::strcmp(command->name, "diff") == 0);
    // Read before the flush: an earlier write may have failed and lost its bytes, and the flush of
    // what is left can still succeed.
    const bool failedBefore = std::ferror(stdout) != 0;
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    // Copied at once, since fclose may change errno.
    const int flushError = errno;
    const bool closed = std::fclose(stdout) == 0;
    const int closeError = errno;
    if (flushed && closed && !failedBefore) {
        return status;
    }
    // A command that failed has said why already.
    const bool reported = answersQuestion ? status == kExitTrouble : status != kExitOk;
    if (!reported) {
        // When only an earlier write failed, its errno is long gone, so the message gives no
        // reason.
        const int error = !flushed ? flushError : !closed ? closeError : 0;
        PrintError(std::string("cannot write to standard output") +
                   (error != 0 ? std::string(": ") + std::strerror(error) : ""));
    }
    // The given status is dropped: a check that found problems but could not print them ends with
    // kExitTrouble, so that a script does not take kExitFound for a report it never got.
    return answersQuestion ? kExitTrouble : kExitGalaxyError;
}
