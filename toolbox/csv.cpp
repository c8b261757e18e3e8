/*
 * Writes and reads comma-separated text, quoting fields on the way out and undoing it on the way
 * in. CsvReader walks a view of the text one record per Next call, keeping its position and line
 * number between calls, so the text must outlive the reader. ParseCsv drives it to the end and
 * collects the records; the first malformed one stops it.
 */
#include "toolbox/csv.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A space at either end also calls for quotes, though the reader here would keep it without them.
bool NeedsQuotes(std::string_view text) {
    return text.find_first_of(",\"\r\n") != std::string_view::npos ||
           (!text.empty() && (text.front() == ' ' || text.back() == ' '));
}

} // namespace

std::string CsvField(std::string_view text) {
    if (!NeedsQuotes(text)) {
        return std::string(text);
    }
    std::string out = "\"";
    // Each inner quote is doubled: a"b becomes "a""b".
    for (char c : text) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        line += (i ? "," : "") + CsvField(fields[i]);
    }
    return line + "\r\n";
}

CsvReader::CsvReader(std::string_view text) : text_(text) {
    if (text_.starts_with(kByteOrderMark)) {
        text_.remove_prefix(kByteOrderMark.size());
    }
}

// Fields beyond maxFields are still checked and counted but not stored, so fieldCount can exceed
// record.fields.size(). After kMalformed the position stays inside the bad record.
CsvReader::Result CsvReader::Next(CsvRecord& record, size_t& fieldCount, CsvError& error,
                                  size_t maxFields) {
    const std::string_view text = text_;
    size_t& at = at_;
    int& line = line_;
    while (at < text.size()) {
        record.line = line;
        record.fields.clear();
        fieldCount = 0;
        bool endOfRecord = false;
        while (!endOfRecord) {
            std::string field;
            const bool kept = fieldCount < maxFields;
            if (at < text.size() && text[at] == '"') {
                // An unclosed quote runs to the end of the text, so the error names the line where
                // it opened.
                const int opened = line;
                ++at;
                for (;;) {
                    if (at == text.size()) {
                        error = {opened, "a quoted field is not closed"};
                        return Result::kMalformed;
                    }
                    const char c = text[at++];
                    if (c == '"') {
                        // Two quotes in a row stand for one; a single one closes the field.
                        if (at < text.size() && text[at] == '"') {
                            field += kept ? "\"" : "";
                            ++at;
                            continue;
                        }
                        break;
                    }
                    // Line breaks inside quotes belong to the field, yet must count for later line
                    // numbers.
                    line += c == '\n' ? 1 : 0;
                    if (kept) {
                        field += c;
                    }
                }
                if (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n') {
                    error = {line, "text after a closing quote"};
                    return Result::kMalformed;
                }
            } else {
                while (at < text.size() && text[at] != ',' && text[at] != '\r' &&
                       text[at] != '\n') {
                    if (text[at] == '"') {
                        error = {line, "a quote inside a field that does not start with one"};
                        return Result::kMalformed;
                    }
                    if (kept) {
                        field += text[at];
                    }
                    ++at;
                }
            }
            ++fieldCount;
            if (kept) {
                record.fields.push_back(std::move(field));
            }
            if (at < text.size() && text[at] == ',') {
                // A comma always promises another field, so "a," at the end of the text gives two,
                // the second empty.
                ++at;
                continue;
            }
            // The end of the record: CRLF, LF, a lone CR or the end of the text.
            if (at < text.size() && text[at] == '\r') {
                // Taking CR and then LF makes CRLF one line end, counted once.
                ++at;
            }
            if (at < text.size() && text[at] == '\n') {
                ++at;
            }
            ++line;
            endOfRecord = true;
        }
        // A record whose only field is empty is skipped, and the outer loop goes on to the next.
        const bool blank = fieldCount == 1 && record.fields.size() == 1 && record.fields[0].empty();
        if (!blank) {
            return Result::kRecord;
        }
    }
    return Result::kEnd;
}

bool ParseCsv(std::string_view text, std::vector<CsvRecord>& records, CsvError& error) {
    records.clear();
    CsvReader reader(text);
    CsvRecord record;
    size_t fieldCount = 0;
    for (;;) {
        switch (reader.Next(record, fieldCount, error)) {
        case CsvReader::Result::kRecord:
            // The moved-from record can be reused because Next sets its line and clears its fields
            // first.
            records.push_back(std::move(record));
            break;
        case CsvReader::Result::kEnd:
            return true;
        case CsvReader::Result::kMalformed:
            // Records read before the error stay in the list.
            return false;
        }
    }
}
