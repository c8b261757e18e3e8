/*
 * Turns the text of one image file into a list of 32-bit pixels, or throws CompileError with the
 * file and line at the first mistake. ReadImage goes through the text once, in two states: header
 * lines fill the size, the hotspot and a map from character to colour, and after the "pixels" line
 * the rest is looked up in that map row by row. ParseColor reads a colour and InPalette limits
 * icons to the table here. Checks that need the whole file, such as the row count and the
 * hotspot's position, come after the loop.
 */
#include "tools/rc/image.h"

#include <array>
#include <map>
#include <optional>
#include <sstream>

namespace rc {
namespace {

// The top byte is the alpha. Opaque colours carry FF there, so none of them, not even black, can
// equal kTransparent.
constexpr uint32_t kOpaque = 0xFF000000u;
constexpr uint32_t kTransparent = 0x00000000u;

struct NamedColor {
    const char* name;
    uint32_t rgb;
};

// The standard 16-colour palette of the display.
constexpr std::array<NamedColor, 16> kPalette = {{
    {"black", 0x000000},
    {"maroon", 0x800000},
    {"green", 0x008000},
    {"olive", 0x808000},
    {"navy", 0x000080},
    {"purple", 0x800080},
    {"teal", 0x008080},
    {"silver", 0xC0C0C0},
    {"gray", 0x808080},
    {"red", 0xFF0000},
    {"lime", 0x00FF00},
    {"yellow", 0xFFFF00},
    {"blue", 0x0000FF},
    {"fuchsia", 0xFF00FF},
    {"aqua", 0x00FFFF},
    {"white", 0xFFFFFF},
}};

// The table holds colours without alpha, so each is made opaque before the comparison. The test is
// by value: #808080 passes just as "gray" does.
bool InPalette(uint32_t argb) {
    for (const NamedColor& c : kPalette) {
        if ((kOpaque | c.rgb) == argb) {
            return true;
        }
    }
    return false;
}

// Names are matched in lower case only, while hex digits may have either case. Anything else gives
// nullopt, and the caller turns that into an error message.
std::optional<uint32_t> ParseColor(const std::string& value) {
    if (value == "transparent") {
        return kTransparent;
    }
    for (const NamedColor& c : kPalette) {
        if (value == c.name) {
            return kOpaque | c.rgb;
        }
    }
    if (value.size() == 7 && value[0] == '#') {
        uint32_t rgb = 0;
        for (size_t i = 1; i < 7; ++i) {
            const char d = value[i];
            int digit = -1;
            if (d >= '0' && d <= '9') {
                digit = d - '0';
            } else if (d >= 'a' && d <= 'f') {
                digit = d - 'a' + 10;
            } else if (d >= 'A' && d <= 'F') {
                digit = d - 'A' + 10;
            }
            if (digit < 0) {
                return std::nullopt;
            }
            // Each digit moves the earlier ones up by four bits: "#0A0000" gives 0xA after two
            // digits and 0x0A0000 after six, returned as 0xFF0A0000.
            rgb = rgb * 16 + static_cast<uint32_t>(digit);
        }
        return kOpaque | rgb;
    }
    return std::nullopt;
}

bool ReadInts(std::istringstream& words, int& a, int& b) {
    std::string rest;
    // The last read has to fail: "32 32" is accepted, "32 32 1" is not, because a third word could
    // still be read.
    return static_cast<bool>(words >> a >> b) && !(words >> rest);
}

} // namespace

Image ReadImage(const std::string& text, const std::string& file, ImageKind kind) {
    Image image;
    image.where = {file, 1};
    std::map<char, uint32_t> colors;
    std::optional<std::pair<int, int>> size;
    std::optional<std::pair<int, int>> hotspot;
    int hotspotLine = 1;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    bool inPixels = false;
    int row = 0;
    auto fail = [&](const std::string& message) {
        throw CompileError({file, lineNumber}, message);
    };

    while (std::getline(lines, line)) {
        ++lineNumber;
        // getline leaves the \r of a Windows line end in place. It would count as one more pixel
        // in a row.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // From here on nothing is a comment or a keyword, so '#' can serve as a pixel. The size
        // can no longer change either, and it is known to be set, because "pixels" is refused
        // without it.
        if (inPixels) {
            if (row == size->second) {
                if (line.find_first_not_of(" \t") != std::string::npos) {
                    fail("more rows than the size gives (" + std::to_string(size->second) + ")");
                }
                continue;
            }
            // A blank line between rows fails here too, as a row of 0 pixels. Only after the last
            // row are blank lines skipped.
            if (static_cast<int>(line.size()) != size->first) {
                fail("row " + std::to_string(row + 1) + " has " + std::to_string(line.size()) +
                     " pixels, not " + std::to_string(size->first));
            }
            for (char c : line) {
                auto color = colors.find(c);
                if (color == colors.end()) {
                    fail(std::string("pixel '") + c + "' has no color line");
                }
                image.pixels.push_back(color->second);
            }
            ++row;
            continue;
        }
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword[0] == '#') {
            continue;
        }
        if (keyword == "size") {
            int w = 0, h = 0;
            if (!ReadInts(words, w, h) || w < 1 || h < 1 || w > 256 || h > 256) {
                fail("size needs a width and a height from 1 to 256");
            }
            // The limit of 256 each way also lets both numbers fit the int16_t fields filled at
            // the end.
            size = {w, h};
        } else if (keyword == "hotspot") {
            int x = 0, y = 0;
            if (!ReadInts(words, x, y)) {
                fail("hotspot needs two numbers");
            }
            // Only stored for now: the size may follow on a later line, so the position is checked
            // once everything is read.
            hotspot = {x, y};
            hotspotLine = lineNumber;
        } else if (keyword == "color") {
            // "color C value": C is the character right after one blank.
            if (line.size() < 8 || line[5] != ' ' || line[6] == ' ' || line[7] != ' ') {
                fail("a color line reads: color <character> <color>");
            }
            const char c = line[6];
            std::istringstream rest(line.substr(8));
            std::string value, extra;
            rest >> value;
            const std::optional<uint32_t> argb = ParseColor(value);
            if (!argb || (rest >> extra)) {
                fail("unknown color '" + line.substr(8) + "'");
            }
            if (kind == ImageKind::Cursor && *argb != kTransparent && *argb != (kOpaque | 0) &&
                *argb != (kOpaque | 0xFFFFFF)) {
                fail("a cursor takes only black, white and transparent");
            }
            if (kind == ImageKind::Icon && *argb != kTransparent && !InPalette(*argb)) {
                fail("an icon takes only the 16 standard colors and transparent");
            }
            // emplace keeps the first entry and reports false for a character already in the map.
            if (!colors.emplace(c, *argb).second) {
                fail(std::string("color '") + c + "' is given twice");
            }
        } else if (keyword == "pixels") {
            if (!size) {
                fail("the size must come before the pixels");
            }
            inPixels = true;
        } else {
            fail("unknown line '" + keyword + "'");
        }
    }
    if (!inPixels) {
        fail("no pixels");
    }
    if (row < size->second) {
        fail("only " + std::to_string(row) + " of " + std::to_string(size->second) + " rows");
    }
    image.width = static_cast<int16_t>(size->first);
    image.height = static_cast<int16_t>(size->second);
    if (kind == ImageKind::Cursor) {
        if (!hotspot || hotspot->first < 0 || hotspot->second < 0 ||
            hotspot->first >= size->first || hotspot->second >= size->second) {
            throw CompileError({file, hotspotLine}, "a cursor needs a hotspot inside the image");
        }
        image.hotX = static_cast<int16_t>(hotspot->first);
        image.hotY = static_cast<int16_t>(hotspot->second);
    } else if (hotspot) {
        throw CompileError({file, hotspotLine}, "an icon has no hotspot");
    }
    return image;
}

} // namespace rc
