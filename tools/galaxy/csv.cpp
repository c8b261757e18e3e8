/*
 * Writes and reads comma-separated text. The writing half quotes a field only when its content
 * calls for it and joins the fields into one record; the reading half walks the text once with a
 * single index, one record for each pass of its outer loop. A malformed text stops the reading at
 * once, and the records before the error stay in the vector.
 */
#include "csv.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool NeedsQuotes(std::string_view text) {
    return text.find_first_of(",\"\r\n") != std::string_view::npos ||
           (!text.empty() && (text.front() == ' ' || text.back() == ' '));
}

} // namespace

// A quote inside is doubled while copying, so a"b comes out as "a""b".
std::string CsvField(std::string_view text) {
    if (!NeedsQuotes(text)) {
        return std::string(text);
    }
    std::string out = "\"";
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

bool ParseCsv(std::string_view text, std::vector<CsvRecord>& records, CsvError& error) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    records.clear();
    int line = 1;
    size_t at = 0;
    while (at < text.size()) {
        CsvRecord record{line, {}};
        bool endOfRecord = false;
        while (!endOfRecord) {
            std::string field;
            if (at < text.size() && text[at] == '"') {
                // An unclosed quote runs to the end of the text, so the error names the line where
                // the field was opened.
                const int opened = line;
                ++at;
                for (;;) {
                    if (at == text.size()) {
                        error = {opened, "a quoted field is not closed"};
                        return false;
                    }
                    const char c = text[at++];
                    if (c == '"') {
                        if (at < text.size() && text[at] == '"') {
                            field += '"';
                            ++at;
                            continue;
                        }
                        break;
                    }
                    // Only LF counts here, so a CRLF inside quotes moves the line number by one,
                    // not two.
                    line += c == '\n' ? 1 : 0;
                    field += c;
                }
                if (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n') {
                    error = {line, "text after a closing quote"};
                    return false;
                }
            } else {
                while (at < text.size() && text[at] != ',' && text[at] != '\r' &&
                       text[at] != '\n') {
                    if (text[at] == '"') {
                        error = {line, "a quote inside a field that does not start with one"};
                        return false;
                    }
                    field += text[at++];
                }
            }
            record.fields.push_back(std::move(field));
            // After a comma another field is read even at the end of the text: "a," gives two
            // fields, the second empty.
            if (at < text.size() && text[at] == ',') {
                ++at;
                continue;
            }
            // The end of the record: CRLF, LF, a lone CR or the end of the text.
            if (at < text.size() && text[at] == '\r') {
                ++at;
            }
            if (at < text.size() && text[at] == '\n') {
                ++at;
            }
            ++line;
            endOfRecord = true;
        }
        // A line holding only "" also parses to one empty field and is skipped like a blank one.
        const bool blank = record.fields.size() == 1 && record.fields[0].empty();
        if (!blank) {
            records.push_back(std::move(record));
        }
    }
    return true;
}
