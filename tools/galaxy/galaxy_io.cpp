#include "galaxy_io.h"

#include "command.h"

#include <QFile>
#include <QSaveFile>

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
    QSaveFile file(path);
    const QByteArray bytes = QByteArray::fromStdString(text);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
        return {};
    }
    return file.errorString().toStdString();
}

std::string DirArgument(const QString& argument) {
    return QFile::encodeName(argument).toStdString();
}
