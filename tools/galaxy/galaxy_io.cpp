/*
 * Settles the format of a table and moves its text in or out. FormatOf prints its own usage error,
 * whereas ReadText and WriteText only hand the reason back for the caller to print.
 */
#include "galaxy_io.h"

#include "command.h"
#include "output_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

const CommandOption& FormatOption() {
    static const CommandOption option(
        "format", "csv or json: the table's format when its name does not tell (as for -).",
        "FORMAT");
    return option;
}

namespace {

// Only text is folded, so lower must be in lower case already: "CSV" matches "csv", but not the
// other way round.
bool SameLetters(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() &&
           std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) {
               // tolower is undefined for a negative char, which a byte beyond ASCII can be.
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

} // namespace

bool HasEnding(std::string_view name, std::string_view lowerEnding) {
    // The size is compared first, as the subtraction would wrap for a name shorter than the
    // ending.
    return name.size() >= lowerEnding.size() &&
           SameLetters(name.substr(name.size() - lowerEnding.size()), lowerEnding);
}

std::optional<TableFormat> FormatOf(const std::string& path, const std::string& formatOption) {
    // The option wins over the name: out.json with "--format csv" is CSV. An empty value counts as
    // not given.
    if (!formatOption.empty()) {
        if (SameLetters(formatOption, "csv")) {
            return TableFormat::Csv;
        }
        if (SameLetters(formatOption, "json")) {
            return TableFormat::Json;
        }
        UsageError("invalid --format value '" + formatOption + "': csv or json");
        return std::nullopt;
    }
    if (path == "-" || HasEnding(path, ".csv")) {
        return TableFormat::Csv;
    }
    if (HasEnding(path, ".json")) {
        return TableFormat::Json;
    }
    UsageError("'" + path + "' must end in .csv or .json, or give --format");
    return std::nullopt;
}

std::optional<std::string> ReadText(const std::string& path, std::string& error, size_t limit) {
    FILE* file = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
    if (!file) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    size_t n;
    while (text.size() < limit &&
           (n = std::fread(buffer, 1, std::min(sizeof buffer, limit - text.size()), file)) > 0) {
        text.append(buffer, n);
    }
    // fread stops short at the end and on an error alike; ferror tells which. The reason is
    // fetched before fclose can change errno.
    const bool failed = std::ferror(file) != 0;
    error = failed ? std::strerror(errno) : "";
    if (file != stdin) {
        std::fclose(file);
    }
    return failed ? std::nullopt : std::optional<std::string>(text);
}

std::string WriteText(const std::string& path, const std::string& text) {
    return WriteOutput(path, text);
}
