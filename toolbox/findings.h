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

// The words every report uses for a planet, a point and a galaxy range:
// planet 12 "Name", 1500,1600 and x 1000 to 3000, y 1000 to 3000.
std::string PlanetLabel(int16_t id, const char* name);
std::string PointText(uint16_t x, uint16_t y);
std::string RangeText(uint16_t xFrom, uint16_t xTo, uint16_t yFrom, uint16_t yTo);

// The lines, each ended by a newline.
std::string FindingLines(const std::vector<Finding>& findings);
// The JSON objects as one array.
std::string FindingArray(const std::vector<Finding>& findings);
