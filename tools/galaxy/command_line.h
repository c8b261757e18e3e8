// The command line of zenorama-galaxy, alike in both executables: the general help and
// the version, finding the command, reading its options, and the end of standard output.
// No Qt: the front end runs here every command that draws nothing.
#pragma once

#include "command.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The commands that draw (render, print): their declare and run, found by name, are given
// by the executable that can draw them.
// Returns the exit status of the command line (the program's name left out), every
// message printed; nullopt, having done nothing, for a drawing command not in drawing.
// command is the command run, if any.
std::optional<int> RunCommandLine(const std::vector<std::string>& arguments,
                                  std::span<const Command> drawing, const Command*& command);

// Output that did not reach standard output (a full disk, a closed pipe's end) fails the
// command, as its own errors do. Returns the exit status to end with.
int FinishStandardOutput(int status, const Command* command);
