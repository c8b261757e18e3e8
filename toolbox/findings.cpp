/*
 * Words the pieces that findings are made of, and joins finished findings into lines or a JSON
 * array in the order given.
 */
#include "toolbox/findings.h"

#include "toolbox/output_text.h"

#include <cmath>
#include <cstdio>

std::string Signed(int64_t value) {
    // to_string writes the minus itself, so a sign is added from zero up.
    return (value < 0 ? "" : "+") + std::to_string(value);
}

std::string OneDecimal(double value) {
    char text[32];
    // Halves are rounded away from zero before printing: 0.25 gives "0.3", where printing alone
    // may round the tie to 0.2.
    std::snprintf(text, sizeof text, "%.1f", std::round(value * 10) / 10);
    return text;
}

std::string PlanetLabel(int16_t id, const char* name) {
    return "planet " + std::to_string(id) + " " + Quoted(name);
}

std::string PointText(uint16_t x, uint16_t y) {
    return std::to_string(x) + "," + std::to_string(y);
}

std::string RangeText(uint16_t xFrom, uint16_t xTo, uint16_t yFrom, uint16_t yTo) {
    return "x " + std::to_string(xFrom) + " to " + std::to_string(xTo) + ", y " +
           std::to_string(yFrom) + " to " + std::to_string(yTo);
}

std::string FindingLines(const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& finding : findings) {
        text += finding.text + "\n";
    }
    return text;
}

nlohmann::ordered_json FindingArray(const std::vector<Finding>& findings) {
    // Starts as an array, so that no findings give [] and not null.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const Finding& finding : findings) {
        array.push_back(finding.json);
    }
    return array;
}
