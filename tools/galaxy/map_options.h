// What the commands that draw the map share: the display switches, and reading numbers
// from option values.
#pragma once

#include "view/display_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <optional>
#include <utility>

extern const QCommandLineOption kNoNames;
extern const QCommandLineOption kNoNumbers;
extern const QCommandLineOption kNoGrid;
extern const QCommandLineOption kShips;

// Names, numbers, grid and ships as the switches say.
void ApplyDisplaySwitches(const QCommandLineParser& parser, DISPLAY_OPTIONS& options);

// A number from min to max (written as every number of the command line is), or nothing.
std::optional<long> Number(const QString& text, long min, long max);
// Two such numbers with separator between them: "X,Y", "F-T".
std::optional<std::pair<long, long>> NumberPair(const QString& text, char separator, long min,
                                                long max);
// The usage error for an option's value: what was given and what is expected.
int BadValue(const QCommandLineOption& option, const QString& value, const char* expected);
