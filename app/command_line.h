// The program's command line: zenorama [--help] [--version] [FOLDER | FILE].
#pragma once

#include <string>

struct COMMAND_LINE {
    enum class Action { Run, Help, Version, UsageError } action = Action::Run;
    // The galaxy's folder, that of a galaxy file named instead; empty for the current one.
    std::string folder;
    std::string error; // what was wrong, for UsageError
};

// Reads the arguments after the program's name. "--" ends the options; an argument that
// starts with "-" before it is an option, and an unknown one a usage error, as is a
// second folder.
COMMAND_LINE ParseCommandLine(int argc, const char* const* argv);

// The usage text that --help prints and a usage error follows with.
const char* UsageText();
// "zenorama 1.2": the program's name and version, for --version.
std::string VersionText();
