/*
 * Parses one "RACE,KIND,TEXT" value into a race number, a kind index and a name in Windows-1252.
 * The checks run from left to right and the first failure is returned as the reason. The text is
 * decoded by the caller's function, tested for characters the code page lacks, and only then
 * converted, so that the byte and length checks see what would be stored.
 */
#include "toolbox/race_rename.h"

#include "model/galaxy.h"
#include "platform/codepage.h"
#include "toolbox/field_text.h"
#include "toolbox/output_text.h"

#include <cstdio>

namespace {

const char* const kKindNouns[3] = {"a long name", "a plural name", "an adjective"};

// The first character of text that Windows-1252 lacks, or 0 when it holds them all.
char32_t MissingCharacter(const std::u32string& text) {
    for (char32_t c : text) {
        const std::u32string one(1, c);
        // A character counts as held only if it survives the trip to Windows-1252 and back, which
        // also catches one replaced by a lookalike.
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

} // namespace

const char* const kRaceNameKinds[3] = {"long", "plural", "adjective"};

std::optional<std::string> ReadRaceRename(std::string_view value, const Characters& characters,
                                          RaceRename& rename) {
    const size_t first = value.find(',');
    // When the first comma is missing, npos is passed on, so the one test below covers both
    // commas.
    const size_t second = first == std::string_view::npos ? first : value.find(',', first + 1);
    if (second == std::string_view::npos) {
        return "expected RACE,KIND,TEXT";
    }
    const std::optional<uint32_t> race = OptionNumber(value.substr(0, first), NUM_RACES);
    if (!race || *race < 1) {
        return "RACE must be a number from 1 to 11";
    }
    const std::string_view kind = value.substr(first + 1, second - first - 1);
    int iKind = -1;
    for (int k = 0; k < 3; ++k) {
        if (kind == kRaceNameKinds[k]) {
            iKind = k;
        }
    }
    if (iKind < 0) {
        return "KIND must be long, plural or adjective";
    }
    // Later commas belong to the name: "3,long,A, B" gives the text "A, B".
    const std::u32string unicode = characters(value.substr(second + 1));
    if (char32_t missing = MissingCharacter(unicode)) {
        return "the character " + CodePoint(missing) +
               " cannot be stored: race names hold Windows-1252 text";
    }
    if (unicode.find(U'\0') != std::u32string::npos) {
        return "a name cannot hold a NUL character";
    }
    std::string stored = platform::UnicodeToAnsi(unicode);
    if (const auto byte = ControlByte(stored)) {
        return std::string(kKindNouns[iKind]) + " cannot hold " + ControlByteText(*byte);
    }
    if (stored.size() > size_t(RACE_NAME_MAX[iKind])) {
        return std::string(kKindNouns[iKind]) + " holds at most " +
               std::to_string(RACE_NAME_MAX[iKind]) + " characters, not " +
               std::to_string(stored.size());
    }
    // rename is written only here, so a refused value leaves it as it was.
    rename = {int(*race), iKind, std::move(stored)};
    return std::nullopt;
}
