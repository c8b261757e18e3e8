#include "galaxy_io.h"

#include "command.h"
#include "output_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

const QCommandLineOption& FormatOption() {
    static const QCommandLineOption option(
        "format", "csv or json: the table's format when its name does not tell (as for -).",
        "FORMAT");
    return option;
}

std::optional<TableFormat> FormatOf(const QString& path, const QString& formatOption) {
    if (!formatOption.isEmpty()) {
        if (formatOption.compare("csv", Qt::CaseInsensitive) == 0) {
            return TableFormat::Csv;
        }
        if (formatOption.compare("json", Qt::CaseInsensitive) == 0) {
            return TableFormat::Json;
        }
        UsageError("invalid --format value '" + ArgumentBytes(formatOption) + "': csv or json");
        return std::nullopt;
    }
    if (path == "-" || path.endsWith(".csv", Qt::CaseInsensitive)) {
        return TableFormat::Csv;
    }
    if (path.endsWith(".json", Qt::CaseInsensitive)) {
        return TableFormat::Json;
    }
    UsageError("'" + ArgumentBytes(path) + "' must end in .csv or .json, or give --format");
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
