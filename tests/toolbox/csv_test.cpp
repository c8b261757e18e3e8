// The CSV dialect of export and import: RFC 4180 with a byte order mark and LF line ends
// accepted, and the line every record starts on.
#include "toolbox/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Found by argument-dependent lookup, so beside CsvRecord in the global namespace.
bool operator==(const CsvRecord& a, const CsvRecord& b) {
    // The line is part of equality, so comparing whole vectors of records also checks where each
    // record starts, not only its fields.
    return a.line == b.line && a.fields == b.fields;
}

// GoogleTest finds this by argument-dependent lookup when an expectation fails. Brackets round
// each field keep empty fields and leading or trailing spaces visible in the message.
void PrintTo(const CsvRecord& r, std::ostream* os) {
    *os << "line " << r.line << ":";
    for (const std::string& f : r.fields) {
        *os << " [" << f << "]";
    }
}

namespace {

struct ParseCase {
    const char* what;
    std::string text;
    std::vector<CsvRecord> records;
};

TEST(Csv, ReadsTheDialect) {
    const ParseCase cases[] = {
        {"CRLF", "id,name\r\n1,Abel\r\n", {{1, {"id", "name"}}, {2, {"1", "Abel"}}}},
        {"LF", "id,name\n1,Abel\n", {{1, {"id", "name"}}, {2, {"1", "Abel"}}}},
        {"no line end at the end", "id\n7", {{1, {"id"}}, {2, {"7"}}}},
        {"byte order mark", "\xEF\xBB\xBFid,x\r\n3,4\r\n", {{1, {"id", "x"}}, {2, {"3", "4"}}}},
        {"empty fields", ",,\r\n", {{1, {"", "", ""}}}},
        {"comma and quotes in a quoted field",
         "1,\"a, \"\"b\"\"\",2\r\n",
         {{1, {"1", "a, \"b\"", "2"}}}},
        {"line breaks in a quoted field move the next record's line",
         "1,\"two\r\nlines\nhere\"\r\n2,x\r\n",
         {{1, {"1", "two\r\nlines\nhere"}}, {4, {"2", "x"}}}},
        {"blank lines are skipped but counted", "a\r\n\r\n\nb\r\n", {{1, {"a"}}, {4, {"b"}}}},
        {"a lone CR ends a record", "a\rb\r", {{1, {"a"}}, {2, {"b"}}}},
        {"spaces are kept", " a , b \r\n", {{1, {" a ", " b "}}}},
        {"an empty quoted field", "\"\",x\r\n", {{1, {"", "x"}}}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CsvRecord> records;
        CsvError error;
        ASSERT_TRUE(ParseCsv(c.text, records, error)) << error.reason;
        EXPECT_EQ(records, c.records);
    }
}

TEST(Csv, NamesTheLineOfAMalformedText) {
    const struct {
        std::string text;
        int line;
        const char* reason;
    } cases[] = {
        {"id\r\n1,\"open\r\nstill open\r\n", 2, "not closed"},
        {"id\r\n\"a\"b\r\n", 2, "after a closing quote"},
        {"id\r\n\r\n1,a\"b\r\n", 3, "a quote inside"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<CsvRecord> records;
        CsvError error;
        EXPECT_FALSE(ParseCsv(c.text, records, error));
        EXPECT_EQ(error.line, c.line);
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
    }
}

TEST(Csv, WritesWhatItReadsBack) {
    // Besides plain text, the list holds what could be lost or split on the way back: an empty
    // field, outer spaces, separators, quotes, each kind of line break and a byte sequence beyond
    // ASCII.
    const std::vector<std::string> fields = {"",         "plain",      " leading",     "trailing ",
                                             "a,b",      "say \"hi\"", "two\r\nlines", "x\ny",
                                             "lone\rCR", "\"",         "caf\xC3\xA9"};
    const std::string line = CsvLine(fields);
    EXPECT_TRUE(line.ends_with("\r\n"));
    EXPECT_EQ(CsvField("plain"), "plain");
    EXPECT_EQ(CsvField("a,b"), "\"a,b\"");
    EXPECT_EQ(CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    std::vector<CsvRecord> records;
    CsvError error;
    // Writing the record twice shows that its closing CR LF ends it and that the quoted breaks
    // inside leave the parser in step for the next one.
    ASSERT_TRUE(ParseCsv(line + line, records, error)) << error.reason;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields, fields);
    EXPECT_EQ(records[1].fields, fields);
    EXPECT_EQ(CsvField("a\rb"), "\"a\rb\"");
    EXPECT_EQ(records[1].line, 4); // two line breaks inside the first record
}

} // namespace
