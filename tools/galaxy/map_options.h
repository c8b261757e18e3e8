// What the commands that draw the map share: the display switches, and reading numbers
// from option values.
#pragma once

#include "option_parser.h"

#include "view/display_options.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

extern const CommandOption kNoNames;
extern const CommandOption kNoNumbers;
extern const CommandOption kNoGrid;
extern const CommandOption kShips;

// What to do about a range that holds nothing to draw, where no part can be given instead.
inline constexpr char kSetTheRange[] = "set it with the size command";

// Names, numbers, grid and ships as the switches say.
void ApplyDisplaySwitches(const OptionParser& parser, DISPLAY_OPTIONS& options);

// A number from min to max (written as every number of the command line is), or nothing.
std::optional<long> Number(std::string_view text, long min, long max);
// Two such numbers with separator between them: "X,Y", "F-T".
std::optional<std::pair<long, long>> NumberPair(std::string_view text, char separator, long min,
                                                long max);
// The usage error for an option's value: what was given and what is expected.
int BadValue(const CommandOption& option, const std::string& value, const char* expected);
