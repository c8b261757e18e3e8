// Files of the commands that are not galaxy files: the table a command reads or writes,
// where "-" stands for standard input or output.
#pragma once

#include "option_parser.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class TableFormat { Csv, Json };

// Whether the name ends in lowerEnding (".csv"), whatever the case of its letters.
bool HasEnding(std::string_view name, std::string_view lowerEnding);

// --format, for "-" and names without .csv or .json.
const CommandOption& FormatOption();
// The format of path: from --format when given, else from the name's ending; "-" is CSV
// without --format. Empty, with a usage error printed, when it cannot be told.
std::optional<TableFormat> FormatOf(const std::string& path, const std::string& formatOption);

// Reads the file, or standard input for "-", up to limit bytes: a longer one gives its
// first limit bytes, so that a reader can refuse it without holding all of it. path is
// the argument's bytes. Empty with the reason in error.
std::optional<std::string> ReadText(const std::string& path, std::string& error, size_t limit);
// Writes the text to the output at path as WriteOutput does (output_file.h): a file whole
// or not at all, a FIFO or device written into, standard output for "-". Returns the
// reason of a failure, empty on success.
std::string WriteText(const std::string& path, const std::string& text);
