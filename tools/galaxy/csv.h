// Comma-separated values as RFC 4180 writes them: fields that hold a comma, a quote, a
// line break or outer spaces are quoted, quotes inside doubled; records end in CRLF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CsvRecord {
    int line; // the line the record starts on, from 1
    std::vector<std::string> fields;
};

// One field, quoted when it must be.
std::string CsvField(std::string_view text);
// A record of fields with its CRLF.
std::string CsvLine(const std::vector<std::string>& fields);

// Reads CSV text: a UTF-8 byte order mark at the start is skipped, records may end in
// CRLF or LF, quoted fields may hold commas, quotes ("") and line breaks. Blank lines
// are skipped. On a malformed text returns false with the line and the reason in error.
struct CsvError {
    int line = 0;
    std::string reason;
};
bool ParseCsv(std::string_view text, std::vector<CsvRecord>& records, CsvError& error);
