// zenorama-galaxy-qt: the command-line companion of Zenorama with all its commands, on Qt.
// It reads and writes galaxies with the program's own model. Users run the front end,
// zenorama-galaxy (front_end.cpp), which hands every command line it does not draw itself
// over to this executable. Exit codes: 0 success, 1 a galaxy cannot be read or written,
// 2 usage error.
#include "check_command.h"
#include "command.h"
#include "diff_command.h"
#include "export_command.h"
#include "generate_command.h"
#include "import_command.h"
#include "info_command.h"
#include "new_command.h"
#include "print_command.h"
#include "races_command.h"
#include "render_command.h"
#include "ships_command.h"
#include "size_command.h"

#include "model/galaxy_files.h"
#include "platform/gdi/qt_start.h"
#include "platform/gdi/surfaces.h"
#include "platform/null/headless.h"
#include "resources/version.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// One row per command.
const Command kCommands[] = {
    {"info", "[DIR]", "Show the galaxy in DIR: name, range, planets, ships and races.", DeclareInfo,
     RunInfo},
    {"new", "DIR", "Write a fresh sample galaxy of 500 planets into DIR.", DeclareNew, RunNew},
    {"races", "[DIR]", "List the race names in DIR, or rename races with --set and save.",
     DeclareRaces, RunRaces},
    {"ships", "[DIR]", "List the ships in DIR, one line each, or as CSV or JSON.", DeclareShips,
     RunShips},
    {"render", "[DIR] OUT", "Draw the map of the galaxy in DIR as OUT, a PNG, SVG or WMF picture.",
     DeclareRender, RunRender},
    {"print", "[DIR] OUT", "Print the map's sheets, as the print command cuts them, to OUT.pdf.",
     DeclarePrint, RunPrint},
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
        char line[160];
        std::snprintf(line, sizeof line, "  %-8s %-11s %s\n", command.name, command.arguments,
                      command.summary);
        text += line;
    }
    return text + "\n" + kProgram + " COMMAND --help shows the options of a command; " + kProgram +
           " --version prints the version.\n";
}

const Command* FindCommand(const QString& name) {
    for (const Command& command : kCommands) {
        if (name == QLatin1String(command.name)) {
            return &command;
        }
    }
    return nullptr;
}

} // namespace

// An argument's bytes become text as UTF-8; a byte that is not part of valid UTF-8 becomes
// the lone surrogate U+DC00 + byte, which no text holds, so that ArgumentBytes gives the
// byte back (as Python's "surrogateescape" does).
QString ArgumentText(const char* argument) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(argument);
    QString text;
    for (size_t i = 0; bytes[i] != 0;) {
        const unsigned char lead = bytes[i];
        const int length = lead < 0x80                   ? 1
                           : lead >= 0xC2 && lead < 0xE0 ? 2
                           : lead >= 0xE0 && lead < 0xF0 ? 3
                           : lead >= 0xF0 && lead < 0xF5 ? 4
                                                         : 0;
        char32_t c = length == 1   ? lead
                     : length == 2 ? lead & 0x1F
                     : length == 3 ? lead & 0x0F
                                   : lead & 0x07;
        bool valid = length > 0;
        for (int k = 1; valid && k < length; ++k) {
            valid = (bytes[i + k] & 0xC0) == 0x80;
            c = (c << 6) | (bytes[i + k] & 0x3F);
        }
        // No overlong forms, no surrogates, nothing beyond U+10FFFF.
        valid = valid && !(length == 3 && c < 0x800) &&
                !(length == 4 && (c < 0x10000 || c > 0x10FFFF)) && !(c >= 0xD800 && c < 0xE000);
        if (valid) {
            const char32_t one[1] = {c};
            text += QString::fromUcs4(one, 1);
            i += size_t(length);
        } else {
            text += QChar(char16_t(0xDC00 + lead));
            ++i;
        }
    }
    return text;
}

std::string ArgumentBytes(const QString& argument) {
    std::string bytes;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const char16_t unit = argument[i].unicode();
        const bool pair = QChar::isHighSurrogate(unit) && i + 1 < argument.size() &&
                          argument[i + 1].isLowSurrogate();
        if (!pair && unit >= 0xDC80 && unit <= 0xDCFF) {
            bytes += char(unit - 0xDC00);
        } else {
            bytes += argument.mid(i, pair ? 2 : 1).toUtf8().toStdString();
            i += pair ? 1 : 0;
        }
    }
    return bytes;
}

void PrintError(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
}

void PrintGalaxyNotices() {
    const std::string notices = GetGalaxyFileNotice();
    for (size_t at = 0; at < notices.size();) {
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

// The help of one command: its usage line as a shell user types it, then Qt's list of the
// command's options and arguments.
std::string CommandHelp(const Command& command, const QCommandLineParser& parser) {
    const QString listed = parser.helpText();
    return std::string("Usage: ") + kProgram + " " + command.name + " [OPTIONS] " +
           command.arguments + "\n" + listed.mid(listed.indexOf('\n') + 1).toStdString();
}

// Runs the command line (the program's name left out), with every message printed.
int RunCommandLine(QStringList args, const Command*& command) {
    // The command is the first argument that is not an option.
    qsizetype at = 0;
    while (at < args.size() && args[at].startsWith('-')) {
        ++at;
    }
    if (at == args.size()) {
        if (args.contains("--help") || args.contains("-h")) {
            std::fputs(GeneralHelp().c_str(), stdout);
            return kExitOk;
        }
        if (args.contains("--version")) {
            std::printf("%s %s\n", kProgram, szVersion);
            return kExitOk;
        }
        return UsageError("no command given");
    }
    command = FindCommand(args[at]);
    if (!command) {
        return UsageError("unknown command '" + ArgumentBytes(args[at]) + "'");
    }
    args.removeAt(at);

    QCommandLineParser parser;
    parser.setApplicationDescription(command->summary);
    const QCommandLineOption help(QStringList{"h", "help"}, "Show this help.");
    parser.addOption(help);
    command->declare(parser);
    // -platform is an unknown option, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The parser takes the first argument for the program's name.
    if (!parser.parse(QStringList{kProgram} + args)) {
        return UsageError(ArgumentBytes(parser.errorText()));
    }
    if (parser.isSet(help)) {
        std::fputs(CommandHelp(*command, parser).c_str(), stdout);
        return kExitOk;
    }
    return command->run(parser, parser.positionalArguments());
}

// Output that did not reach standard output (a full disk, a closed pipe's end) fails the
// command, as its own errors do. Returns the exit status to end with.
int FinishStandardOutput(int status, const Command* command) {
    const bool answersQuestion = command && (std::strcmp(command->name, "check") == 0 ||
                                             std::strcmp(command->name, "diff") == 0);
    const bool failedBefore = std::ferror(stdout) != 0;
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int flushError = errno;
    const bool closed = std::fclose(stdout) == 0;
    const int closeError = errno;
    if (flushed && closed && !failedBefore) {
        return status;
    }
    // A command that failed has said why already.
    const bool reported = answersQuestion ? status == kExitTrouble : status != kExitOk;
    if (!reported) {
        const int error = !flushed ? flushError : !closed ? closeError : 0;
        PrintError(std::string("cannot write to standard output") +
                   (error != 0 ? std::string(": ") + std::strerror(error) : ""));
    }
    return answersQuestion ? kExitTrouble : kExitGalaxyError;
}

int main(int argc, char** argv) {
    // Fonts for drawing maps need the GUI application; it never opens a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application wants a runtime directory of the user's own and complains on
    // stderr without one (as for root, or under a bare login); a private one for the run,
    // removed at the end, keeps the output of a command its own.
    std::optional<QTemporaryDir> runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeDir.emplace(QDir::tempPath() + "/zenorama-galaxy-XXXXXX");
        if (runtimeDir->isValid()) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
        }
    }
    // Qt sees only the program's name: every argument is the command's, so that none
    // (-platform, -style) is taken as Qt's.
    int qtArgc = 1;
    char qtName[sizeof kProgram];
    std::memcpy(qtName, kProgram, sizeof kProgram);
    char* qtArgv[] = {qtName, nullptr};
    std::optional<QGuiApplication> app;
    platform::StartQt(kProgram, [&] { app.emplace(qtArgc, qtArgv); });
    // Memory and drawing on images, without windows; the metafile of a .wmf picture
    // measures its text as the program's clipboard picture does.
    platform::HeadlessServices services(platform::MakePainterMeasuringSurface);
    QCoreApplication::setApplicationName(kProgram);
    // argv, not QCoreApplication::arguments(): those are decoded from the locale, and
    // bytes that are not UTF-8 would not come back.
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        args.append(ArgumentText(argv[i]));
    }
    const Command* command = nullptr;
    const int status = RunCommandLine(args, command);
    return FinishStandardOutput(status, command);
}
