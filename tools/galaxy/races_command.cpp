#include "races_command.h"

#include "argument_text.h"

#include "load_galaxy.h"
#include "model/galaxy.h"
#include "platform/codepage.h"
#include "save_galaxy.h"
#include "toolbox/field_text.h"
#include "toolbox/output_text.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const CommandOption kSet("set",
                         "Rename race RACE (1 to 11): KIND is long, plural or adjective, "
                         "TEXT the new name (everything after the second comma, commas "
                         "included; at most 30, 20 or 12 characters). Repeatable.",
                         "RACE,KIND,TEXT");

const char* const kKindNames[3] = {"long", "plural", "adjective"};
const char* const kKindNouns[3] = {"a long name", "a plural name", "an adjective"};

struct Rename {
    int iRace;        // 1 to 11
    int iKind;        // RACE_LONG, RACE_PLURAL or RACE_ADJECTIVE
    std::string text; // Windows-1252, as RACE.NM stores it
};

int Refuse(const std::string& value, const std::string& reason) {
    return UsageError("invalid --set value '" + TerminalUtf8(ArgumentShown(value)) +
                      "': " + reason);
}

// The first character of text that Windows-1252 lacks, or 0 when it holds them all.
char32_t MissingCharacter(const std::u32string& text) {
    for (char32_t c : text) {
        const std::u32string one(1, c);
        if (platform::AnsiToUnicode(platform::UnicodeToAnsi(one)) != one) {
            return c;
        }
    }
    return 0;
}

std::string CodePoint(char32_t c) {
    char szCode[16];
    std::snprintf(szCode, sizeof szCode, "U+%04X", static_cast<unsigned>(c));
    return szCode;
}

// Parses one --set value into rename; on a refusal says why and returns kExitUsage.
int ParseRename(const std::string& value, Rename* rename) {
    const size_t first = value.find(',');
    const size_t second = first == std::string::npos ? first : value.find(',', first + 1);
    if (second == std::string::npos) {
        return Refuse(value, "expected RACE,KIND,TEXT");
    }
    const std::optional<uint32_t> race =
        OptionNumber(std::string_view(value).substr(0, first), NUM_RACES);
    if (!race || *race < 1) {
        return Refuse(value, "RACE must be a number from 1 to 11");
    }
    const int iRace = int(*race);
    const std::string kind = value.substr(first + 1, second - first - 1);
    int iKind = -1;
    for (int k = 0; k < 3; ++k) {
        if (kind == kKindNames[k]) {
            iKind = k;
        }
    }
    if (iKind < 0) {
        return Refuse(value, "KIND must be long, plural or adjective");
    }
    const std::u32string unicode = ArgumentCharacters(std::string_view(value).substr(second + 1));
    if (char32_t missing = MissingCharacter(unicode)) {
        return Refuse(value, "the character " + CodePoint(missing) +
                                 " cannot be stored: race names hold Windows-1252 text");
    }
    if (unicode.find(U'\0') != std::u32string::npos) {
        return Refuse(value, "a name cannot hold a NUL character");
    }
    std::string stored = platform::UnicodeToAnsi(unicode);
    if (const auto byte = ControlByte(stored)) {
        return Refuse(value,
                      std::string(kKindNouns[iKind]) + " cannot hold " + ControlByteText(*byte));
    }
    if (stored.size() > size_t(RACE_NAME_MAX[iKind])) {
        return Refuse(value, std::string(kKindNouns[iKind]) + " holds at most " +
                                 std::to_string(RACE_NAME_MAX[iKind]) + " characters, not " +
                                 std::to_string(stored.size()));
    }
    *rename = {iRace, iKind, std::move(stored)};
    return kExitOk;
}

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
    std::vector<Rename> renames;
    for (const std::string& value : parser.values(kSet)) {
        Rename rename;
        if (int refused = ParseRename(value, &rename); refused != kExitOk) {
            return refused;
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
    for (const Rename& rename : renames) {
        std::strcpy(szRaceNames[rename.iRace - 1][rename.iKind], rename.text.c_str());
    }
    if (!SaveGalaxy(dir, CHECKSUM_RULE::KEEP_CHANGE)) {
        return kExitGalaxyError;
    }
    for (const Rename& rename : renames) {
        std::printf("Race %d %s: %s\n", rename.iRace, kKindNames[rename.iKind],
                    TerminalText(rename.text).c_str());
    }
    std::printf("Saved the galaxy in %s.\n", dir.c_str());
    return kExitOk;
}
