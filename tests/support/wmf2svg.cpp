/*
 * Runs the external wmf2svg program on a metafile and checks the picture it draws. Wmf2Svg goes
 * through a temporary folder and picks texts and rectangles out of the SVG with regular
 * expressions. CheckPlanets then works out the mapping from file units to SVG units from the
 * squares themselves, and uses it to judge the squares' places and then the labels'.
 */
#include "tests/support/wmf2svg.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <unistd.h>

namespace wmf {
namespace {

// Maps a file unit u to scale * u + offset.
struct Axis {
    double scale, offset;
};

// Least squares over the pairs (file unit, SVG unit).
Axis Fit(const std::vector<std::pair<double, double>>& pairs) {
    // Needs at least one pair, as n divides below. For (0, 5) and (10, 25): d = 2 * 100 - 10 * 10
    // = 100, scale = (2 * 250 - 10 * 30) / 100 = 2, offset = (30 - 2 * 10) / 2 = 5.
    double n = double(pairs.size()), sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (auto [u, v] : pairs) {
        sx += u;
        sy += v;
        sxx += u * u;
        sxy += u * v;
    }
    double d = n * sxx - sx * sx;
    // d is zero when all file units are equal; the scale of 0 then makes CheckPlanets report a
    // failure.
    double scale = d != 0 ? (n * sxy - sx * sy) / d : 0;
    return {scale, (sy - scale * sx) / n};
}

// The ampersand comes last, so that "&amp;lt;" ends as "&lt;" and is not unescaped twice. The
// search resumes after the character just put in for the same reason.
std::string Unescape(std::string s) {
    for (auto [from, to] : {std::pair{"&lt;", "<"},
                            {"&gt;", ">"},
                            {"&quot;", "\""},
                            {"&apos;", "'"},
                            {"&amp;", "&"}}) {
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1)) {
            s.replace(at, std::strlen(from), to);
        }
    }
    return s;
}

} // namespace

bool HaveWmf2Svg() {
    return std::system("command -v wmf2svg >/dev/null 2>&1") == 0;
}

std::optional<Svg> Wmf2Svg(const std::vector<uint8_t>& wmf, std::string& error) {
    namespace fs = std::filesystem;
    // rand repeats its sequence in each unseeded process, so the process id keeps parallel test
    // binaries apart.
    const fs::path dir = fs::temp_directory_path() / ("wmf2svg_" + std::to_string(::getpid()) +
                                                      "_" + std::to_string(std::rand()));
    fs::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // command reads it.
    std::ofstream(dir / "in.wmf", std::ios::binary)
        .write(reinterpret_cast<const char*>(wmf.data()), std::streamsize(wmf.size()));
    const std::string command = "wmf2svg -o '" + (dir / "out.svg").string() + "' '" +
                                (dir / "in.wmf").string() + "' >'" + (dir / "log").string() +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    std::stringstream svg, log;
    // If there is no output file nothing is inserted, and the empty string counts as a failure
    // below. Both files must be read before the folder is removed.
    svg << std::ifstream(dir / "out.svg").rdbuf();
    log << std::ifstream(dir / "log").rdbuf();
    fs::remove_all(dir);
    if (status != 0 || svg.str().empty()) {
        error = "wmf2svg failed: " + log.str();
        return std::nullopt;
    }
    Svg out;
    const std::string s = svg.str();
    // Groups: font size, the matrix's last two numbers (its translation, x and y), and the text.
    // SvgText wants the position first, hence the order 2, 3, 1, 4 below.
    static const std::regex text(
        R"re(<text[^>]*font-size:([0-9.]+)[^>]*matrix\([-0-9. ]+ ([-0-9.]+) ([-0-9.]+)\)"\s*>([^<]*)</text>)re");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), text); it != std::sregex_iterator();
         ++it) {
        out.texts.push_back(
            {std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[1]), Unescape((*it)[4])});
    }
    static const std::regex rect(
        R"re(<rect x="([-0-9.]+)" y="([-0-9.]+)" width="([-0-9.]+)" height="([-0-9.]+)")re");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), rect); it != std::sregex_iterator();
         ++it) {
        out.rects.push_back(
            {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    }
    return out;
}

std::string CheckPlanets(const Svg& svg, const std::vector<Planet>& planets) {
    // One planet could not fix both a scale and an offset, so at least two are required.
    if (svg.rects.size() != planets.size() || planets.size() < 2) {
        return "wmf2svg drew " + std::to_string(svg.rects.size()) + " squares for " +
               std::to_string(planets.size()) + " planets";
    }
    std::vector<std::pair<double, double>> xs, ys;
    // Squares and planets are paired by index, so the drawing order matters.
    for (size_t i = 0; i < planets.size(); ++i) {
        const SvgRect& r = svg.rects[i];
        xs.push_back({planets[i].x, r.x + r.width / 2});
        ys.push_back({planets[i].y, r.y + r.height / 2});
    }
    const Axis ax = Fit(xs), ay = Fit(ys);
    if (ax.scale <= 0 || ay.scale <= 0) {
        return "the picture is mirrored or turned: scales " + std::to_string(ax.scale) + ", " +
               std::to_string(ay.scale);
    }
    // The smaller scale gives the stricter limit. At 0.05 SVG units per file unit a centre may be
    // off by 10 * 0.05 + 0.5 = 1 SVG unit.
    const double unit = std::min(ax.scale, ay.scale); // SVG units per file unit
    for (size_t i = 0; i < planets.size(); ++i) {
        const double dx = xs[i].second - (ax.scale * xs[i].first + ax.offset);
        const double dy = ys[i].second - (ay.scale * ys[i].first + ay.offset);
        // A square is 40 units across; its centre may move by a unit's rounding.
        if (std::hypot(dx, dy) > 10 * unit + 0.5) {
            return "the square of planet " + std::to_string(i) + " is off its place by " +
                   std::to_string(std::hypot(dx, dy) / unit) + " units";
        }
    }
    for (const Planet& p : planets) {
        if (p.label.empty()) {
            continue;
        }
        const double px = ax.scale * p.x + ax.offset, py = ay.scale * p.y + ay.offset;
        bool found = false;
        for (const SvgText& t : svg.texts) {
            // The reader aligns with its own font: the text starts within its own width
            // of the planet and its baseline lies within two of its heights.
            const double width = double(t.text.size()) * t.fontSize;
            // Width is estimated as one font size per byte. A label of 4 bytes at size 10 may
            // start from 50 left of the planet to 10 right of it, with its baseline within 20
            // above or below.
            if (t.text == p.label && t.x >= px - width - t.fontSize && t.x <= px + t.fontSize &&
                std::abs(t.y - py) <= 2 * t.fontSize) {
                found = true;
                break;
            }
        }
        if (!found) {
            return "no text \"" + p.label + "\" by its planet at (" + std::to_string(p.x) + ", " +
                   std::to_string(p.y) + ")";
        }
    }
    return {};
}

} // namespace wmf
