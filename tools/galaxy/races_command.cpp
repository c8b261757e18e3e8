/*
 * Lists the race names of a galaxy, or changes some and saves it. The presence of --set values
 * decides which: with none the galaxy is loaded for reading and printed, otherwise it is loaded
 * for saving, the names are overwritten in the shared table szRaceNames, and the galaxy is written
 * back. The new names are reported only once the save has succeeded.
 */
#include "races_command.h"

#include "argument_text.h"
#include "load_galaxy.h"
#include "model/galaxy.h"
#include "save_galaxy.h"
#include "toolbox/output_text.h"
#include "toolbox/race_rename.h"
#include "toolbox/utf8.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

const CommandOption kSet("set",
                         "Rename race RACE (1 to 11): KIND is long, plural or adjective, "
                         "TEXT the new name (everything after the second comma, commas "
                         "included; at most 30, 20 or 12 characters). Repeatable.",
                         "RACE,KIND,TEXT");

// Numbers races from 1, as --set expects them. Tabs separate the fields, and since TerminalText
// escapes control characters, a tab or newline inside a name cannot pass for a separator.
void PrintRaces() {
    for (int race = 0; race < NUM_RACES; ++race) {
        // Escaped as info shows them, so that a name cannot act on the terminal.
        std::printf("%d\t%s\t%s\t%s\n", race + 1,
                    TerminalText(szRaceNames[race][RACE_LONG]).c_str(),
                    TerminalText(szRaceNames[race][RACE_PLURAL]).c_str(),
                    TerminalText(szRaceNames[race][RACE_ADJECTIVE]).c_str());
    }
}

} // namespace

void DeclareRaces(OptionParser& parser) {
    parser.addOption(kSet);
    parser.addPositionalArgument("DIR", "Galaxy directory (default: the current directory).",
                                 "[DIR]");
}

int RunRaces(const OptionParser& parser, const std::vector<std::string>& arguments) {
    if (arguments.size() > 1) {
        return UsageError("races takes at most one directory");
    }
    const std::string dir = arguments.empty() ? "." : arguments[0];

    // Every rename is checked before the galaxy is read, so a refusal writes nothing.
    std::vector<RaceRename> renames;
    // kSet has no default value, so without the option this loop does not run and renames stays
    // empty, which later selects the listing.
    for (const std::string& value : parser.values(kSet)) {
        RaceRename rename;
        // Bytes outside UTF-8 read as U+FFFD, which Windows-1252 lacks; a name typed on a
        // terminal of another encoding is told so instead.
        const std::optional<std::string> refused =
            DecodeUtf8(value) ? ReadRaceRename(value, ArgumentCharacters, rename)
                              : "the name is not valid UTF-8";
        if (refused) {
            return UsageError("invalid --set value '" + TerminalUtf8(ArgumentShown(value)) +
                              "': " + *refused);
        }
        renames.push_back(std::move(rename));
    }

    GalaxyTables tables;
    if (!LoadGalaxy(tables, dir, renames.empty() ? LoadFor::kReading : LoadFor::kSaving)) {
        return kExitGalaxyError;
    }
    if (renames.empty()) {
        PrintRaces();
        return kExitOk;
    }
    for (const RaceRename& rename : renames) {
        // strcpy checks no length, so the text must already keep to the limits of 30, 20 or 12
        // characters. Race 1 is row 0 of the table. Renames apply in the order given: if two name
        // the same race and kind, the later one stays.
        std::strcpy(szRaceNames[rename.iRace - 1][rename.iKind], rename.text.c_str());
    }
    if (!SaveGalaxy(dir, CHECKSUM_RULE::KEEP_CHANGE)) {
        return kExitGalaxyError;
    }
    for (const RaceRename& rename : renames) {
        std::printf("Race %d %s: %s\n", rename.iRace, kRaceNameKinds[rename.iKind],
                    TerminalText(rename.text).c_str());
    }
    std::printf("Saved the galaxy in %s.\n", dir.c_str());
    return kExitOk;
}
