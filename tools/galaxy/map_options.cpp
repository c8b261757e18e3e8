/*
 * Turns switches and option values into the settings and numbers that the map commands work with.
 * Text that is no valid number comes back as an empty optional, for which BadValue can word the
 * usage error.
 */
#include "map_options.h"

#include "command.h"
#include "toolbox/field_text.h"

const CommandOption kNoNames("no-names", "Leave out the planet names.");
const CommandOption kNoNumbers("no-numbers", "Leave out the planet numbers.");
const CommandOption kNoGrid("no-grid", "Leave out the coordinate grid.");
const CommandOption kShips("ships",
                           "Draw the ships, coloured by owner, with a legend of the owners.");

// Sets all four fields whatever they held: without switches, names, numbers and grid are on and
// ships are off.
void ApplyDisplaySwitches(const OptionParser& parser, DISPLAY_OPTIONS& options) {
    options.bNames = parser.isSet(kNoNames) ? 0 : 1;
    options.bIDs = parser.isSet(kNoNumbers) ? 0 : 1;
    options.bGrid = parser.isSet(kNoGrid) ? 0 : 1;
    options.bShips = parser.isSet(kShips) ? 1 : 0;
}

std::optional<long> Number(std::string_view text, long min, long max) {
    // The upper bound is checked by OptionNumber and the lower one here. max has to be from 0 to
    // 4294967295, or the cast changes it.
    const std::optional<uint32_t> value = OptionNumber(text, uint32_t(max));
    if (!value || long(*value) < min) {
        return std::nullopt;
    }
    return long(*value);
}

std::optional<std::pair<long, long>> NumberPair(std::string_view text, char separator, long min,
                                                long max) {
    const size_t at = text.find(separator);
    // Exactly one separator is accepted: "10,20" gives 10 and 20, "10,20,30" nothing. The order is
    // not checked, so "9-4" gives 9 and 4.
    if (at == std::string_view::npos || text.find(separator, at + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    auto a = Number(text.substr(0, at), min, max);
    auto b = Number(text.substr(at + 1), min, max);
    if (!a || !b) {
        return std::nullopt;
    }
    return std::make_pair(*a, *b);
}

int BadValue(const CommandOption& option, const std::string& value, const char* expected) {
    return UsageError("invalid --" + option.names().front() + " value '" + value +
                      "': " + expected);
}
