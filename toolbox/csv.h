// Comma-separated values as RFC 4180 writes them: fields that hold a comma, a quote, a
// line break or outer spaces are quoted, quotes inside doubled; records end in CRLF.
#pragma once

#include <cstdint>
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

// The dialect read: a UTF-8 byte order mark at the start is skipped, records may end in
// CRLF, LF or a lone CR, quoted fields may hold commas, quotes ("") and line breaks.
// Blank lines are skipped.
struct CsvError {
    int line = 0;
    std::string reason;
};

// Reads CSV text one record at a time, so that a table costs the memory of its longest
// record, not of all of them.
class CsvReader {
  public:
    explicit CsvReader(std::string_view text);
    enum class Result { kRecord, kEnd, kMalformed };
    // The next record. Fields past the first maxFields are read but not kept: fieldCount
    // says how many the record has. kMalformed gives the line and the reason in error.
    Result Next(CsvRecord& record, size_t& fieldCount, CsvError& error,
                size_t maxFields = SIZE_MAX);

  private:
    std::string_view text_;
    size_t at_ = 0;
    int line_ = 1;
};

// Every record at once. On a malformed text returns false with the line and the reason
// in error.
bool ParseCsv(std::string_view text, std::vector<CsvRecord>& records, CsvError& error);
