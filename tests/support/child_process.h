// One of our programs run as a child, as a user or a script runs it, with its standard
// output and error read back through pipes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

struct ChildProcess {
    pid_t pid = -1; // -1 when it could not be started
    int out = -1;   // the read ends of its stdout and stderr; -1 once closed
    int err = -1;
};

// Starts arguments[0] (a path, not looked up) with arguments; in folder unless that is
// empty, and with settings ("NAME=value") put into the environment it inherits.
ChildProcess StartChild(std::vector<std::string> arguments, std::vector<std::string> settings = {},
                        const std::string& folder = {});

// Appends what the child writes to out and err, closing each pipe as it ends. True when
// both have ended or, given enough, as soon as enough() holds; false when the time is up
// first (the child is left running) or both ended without enough().
bool ReadChild(ChildProcess& child, std::string& out, std::string& err, int timeLimitMs,
               const std::function<bool()>& enough = {});

// Runs arguments as StartChild does, without settings, to its end, reading what it writes
// into out and err; its exit code, -1 when it did not end by itself within the time (it
// is killed then).
int RunChild(const std::vector<std::string>& arguments, std::string& out, std::string& err,
             int timeLimitMs);
