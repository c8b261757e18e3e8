#include "map_options.h"

#include "command.h"
#include "field_text.h"

const QCommandLineOption kNoNames("no-names", "Leave out the planet names.");
const QCommandLineOption kNoNumbers("no-numbers", "Leave out the planet numbers.");
const QCommandLineOption kNoGrid("no-grid", "Leave out the coordinate grid.");
const QCommandLineOption kShips("ships",
                                "Draw the ships, coloured by owner, with a legend of the owners.");

void ApplyDisplaySwitches(const QCommandLineParser& parser, DISPLAY_OPTIONS& options) {
    options.bNames = parser.isSet(kNoNames) ? 0 : 1;
    options.bIDs = parser.isSet(kNoNumbers) ? 0 : 1;
    options.bGrid = parser.isSet(kNoGrid) ? 0 : 1;
    options.bShips = parser.isSet(kShips) ? 1 : 0;
}

std::optional<long> Number(const QString& text, long min, long max) {
    const std::optional<uint32_t> value = OptionNumber(text, uint32_t(max));
    if (!value || long(*value) < min) {
        return std::nullopt;
    }
    return long(*value);
}

std::optional<std::pair<long, long>> NumberPair(const QString& text, char separator, long min,
                                                long max) {
    const QStringList parts = text.split(QLatin1Char(separator));
    if (parts.size() != 2) {
        return std::nullopt;
    }
    auto a = Number(parts[0], min, max);
    auto b = Number(parts[1], min, max);
    if (!a || !b) {
        return std::nullopt;
    }
    return std::make_pair(*a, *b);
}

int BadValue(const QCommandLineOption& option, const QString& value, const char* expected) {
    return UsageError("invalid --" + option.names().first().toStdString() + " value '" +
                      ArgumentBytes(value) + "': " + expected);
}
