// What check finds and diff tells apart: one line for people, one JSON object for
// scripts, made together so that the two always say the same.
#pragma once

#include "toolbox/json_output.h"

#include <cstdint>
#include <string>
#include <vector>

struct Finding {
    std::string text;            // one line, without its newline
    nlohmann::ordered_json json; // one object; its texts in UTF-8 (JsonText)
};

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
nlohmann::ordered_json FindingArray(const std::vector<Finding>& findings);
