// What check finds and diff tells apart: one line for people, one JSON object for
// scripts, made together so that the two always say the same.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Finding {
    std::string text; // one line, without its newline
    std::string json; // one JSON object
};

// A JSON object built field by field; text is 8-bit galaxy text (Windows-1252).
class JsonFields {
  public:
    JsonFields& text(std::string_view key, std::string_view ansi);
    JsonFields& number(std::string_view key, int64_t value);
    JsonFields& decimal(std::string_view key, double value); // one decimal place
    JsonFields& raw(std::string_view key, std::string_view json);
    std::string str() const { return "{" + body_ + "}"; }

  private:
    JsonFields& put(std::string_view key, const std::string& json);
    std::string body_;
};

// A galaxy name or other 8-bit text as a line shows it: quoted, in UTF-8, with quotes,
// backslashes and control characters escaped, so that no byte of it can act on a
// terminal.
std::string Quoted(std::string_view ansi);
// A signed change, with its sign: "+12", "-3", "+0".
std::string Signed(int64_t value);
// One decimal place: "10.0".
std::string OneDecimal(double value);

// The lines, each ended by a newline.
std::string FindingLines(const std::vector<Finding>& findings);
// The JSON objects as one array.
std::string FindingArray(const std::vector<Finding>& findings);
