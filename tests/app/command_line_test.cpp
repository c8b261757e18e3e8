/*
 * Checks how a command line turns into an action, a folder and an error text. Parse puts the
 * program's name in front of a case's arguments and hands them to ParseCommandLine; one table
 * compares the three results for each case, and a last test fixes the version text.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Action = COMMAND_LINE::Action;

COMMAND_LINE Parse(std::vector<const char*> args) {
    // ParseCommandLine gets the usual argv, with the program's name at index 0, so the case
    // without arguments arrives with a count of 1, not 0.
    args.insert(args.begin(), "zenorama");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, OptionsFolderAndErrors) {
    struct Case {
        std::vector<const char*> args;
        Action action;
        std::string folder;
        std::string error;
    };
    // An unknown option ends the matter before a later --help counts, and a second folder is an
    // error that still leaves the first, "a", in folder. After "--" even "--help" is a folder.
    const Case cases[] = {
        {{}, Action::Run, "", ""},
        {{"/srv/galaxy"}, Action::Run, "/srv/galaxy", ""},
        {{"--help"}, Action::Help, "", ""},
        {{"galaxy", "--version"}, Action::Version, "galaxy", ""},
        {{"--", "--help"}, Action::Run, "--help", ""},
        {{"--", "-"}, Action::Run, "-", ""},
        {{"-"}, Action::Run, "-", ""},
        {{"--zoom"}, Action::UsageError, "", "unknown option '--zoom'"},
        {{"-x", "--help"}, Action::UsageError, "", "unknown option '-x'"},
        {{"a", "b"}, Action::UsageError, "a", "more than one folder"},
        {{""}, Action::UsageError, "", "an empty folder name"},
        // One of the four galaxy files stands for its folder.
        {{"/srv/galaxy/PLANET.NM"}, Action::Run, "/srv/galaxy", ""},
        {{"/srv/galaxy/XYPLAN.DAT"}, Action::Run, "/srv/galaxy", ""},
        {{"games/Thessar/RACE.NM"}, Action::Run, "games/Thessar", ""},
        {{"SHIP.HST"}, Action::Run, ".", ""},
        {{"--", "/srv/galaxy/SHIP.HST"}, Action::Run, "/srv/galaxy", ""},
        {{"/srv/galaxy/NOTES.TXT"}, Action::Run, "/srv/galaxy/NOTES.TXT", ""},
        {{"/srv/PLANET.NM/XYPLAN.DAT"}, Action::Run, "/srv/PLANET.NM", ""},
    };
    for (const Case& c : cases) {
        // The first case has no args[0] to show.
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
        const COMMAND_LINE line = Parse(c.args);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.folder, c.folder);
        EXPECT_EQ(line.error, c.error);
    }
}

TEST(CommandLineTest, VersionComesFromTheProject) {
    EXPECT_EQ(VersionText(), "zenorama 1.2");
}

} // namespace
