// A race's new name as races --set gives it: "RACE,KIND,TEXT", the text everything after
// the second comma, stored as RACE.NM holds names.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// long, plural, adjective: the kinds of name in the order RACE.NM keeps them.
extern const char* const kRaceNameKinds[3];

struct RaceRename {
    int iRace;        // 1 to 11
    int iKind;        // RACE_LONG, RACE_PLURAL or RACE_ADJECTIVE
    std::string text; // Windows-1252
};

// The characters the text's bytes stand for.
using Characters = std::function<std::u32string(std::string_view)>;

// Reads one value into rename; nullopt when it is taken, else why it is refused.
std::optional<std::string> ReadRaceRename(std::string_view value, const Characters& characters,
                                          RaceRename& rename);
