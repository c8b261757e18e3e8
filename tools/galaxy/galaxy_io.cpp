#include "galaxy_io.h"

#include "command.h"
#include "picture_file.h"

#include <QFile>

#include <cstdio>
#include <iostream>
#include <iterator>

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
        UsageError("invalid --format value '" + formatOption.toStdString() + "': csv or json");
        return std::nullopt;
    }
    if (path == "-" || path.endsWith(".csv", Qt::CaseInsensitive)) {
        return TableFormat::Csv;
    }
    if (path.endsWith(".json", Qt::CaseInsensitive)) {
        return TableFormat::Json;
    }
    UsageError("'" + path.toStdString() + "' must end in .csv or .json, or give --format");
    return std::nullopt;
}

std::optional<std::string> ReadText(const QString& path, std::string& error) {
    if (path == "-") {
        std::string text(std::istreambuf_iterator<char>(std::cin), {});
        return text;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString().toStdString();
        return std::nullopt;
    }
    return file.readAll().toStdString();
}

std::string WriteText(const QString& path, const std::string& text) {
    if (path == "-") {
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
            std::fflush(stdout) != 0) {
            return "standard output cannot be written";
        }
        return {};
    }
    // A table, like a picture, can be made again from its galaxy at any time.
    return WritePicture(path, QByteArray::fromStdString(text));
}

std::string DirArgument(const QString& argument) {
    return QFile::encodeName(argument).toStdString();
}
