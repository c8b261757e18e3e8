// One command of zenorama-galaxy: its options, and the function that runs it.
#pragma once

#include "option_parser.h"
#include "program.h"

#include <string>
#include <vector>

struct Command {
    const char* name;
    const char* arguments; // shown in the help, e.g. "[DIR]"
    const char* summary;
    // Adds the command's options and positional arguments to the parser.
    void (*declare)(OptionParser& parser);
    // Runs the command with its positional arguments (the command name left out), each
    // the bytes the shell passed.
    int (*run)(const OptionParser& parser, const std::vector<std::string>& arguments);
};

// Messages go to stderr, prefixed with the program's name.
void PrintError(const std::string& message);
// The notices of the last load or save (GetGalaxyFileNotice), one message a line.
void PrintGalaxyNotices();
// A usage error: the message and a pointer to --help. Returns kExitUsage.
int UsageError(const std::string& message);
