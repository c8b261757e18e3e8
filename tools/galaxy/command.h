// One command of zenorama-galaxy: its options, and the function that runs it.
#pragma once

#include "program.h"

#include <QCommandLineParser>
#include <QStringList>

#include <string>

struct Command {
    const char* name;
    const char* arguments; // shown in the help, e.g. "[DIR]"
    const char* summary;
    // Adds the command's options and positional arguments to the parser.
    void (*declare)(QCommandLineParser& parser);
    // Runs the command with its positional arguments (the command name left out).
    int (*run)(const QCommandLineParser& parser, const QStringList& arguments);
};

// The bytes of an argument exactly as the shell passed them, for paths: the command line
// is read as UTF-8 with every other byte kept aside, so a path that is not UTF-8 stays
// itself, and text options still read as text.
std::string ArgumentBytes(const QString& argument);

// Messages go to stderr, prefixed with the program's name.
void PrintError(const std::string& message);
// The notices of the last load or save (GetGalaxyFileNotice), one message a line.
void PrintGalaxyNotices();
// A usage error: the message and a pointer to --help. Returns kExitUsage.
int UsageError(const std::string& message);
