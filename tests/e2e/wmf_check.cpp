// Checks a placeable metafile that the program put on the clipboard against the galaxy it
// shows: our reader finds the headers and records sound and the picture 8 twips a galaxy
// unit, and wmf2svg shows each planet's square and label in place.
//
// With a third file, zenorama-galaxy's picture of the same galaxy, the two must draw the
// same lines, squares and texts in the same places (the texts' alignments may differ:
// each run places the names afresh).
//
// Usage: wmf_check PICTURE.wmf GALAXY-DIR [SAME.wmf]. Prints what is wrong and exits 1,
// or exits 0.
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_tables.h"
#include "platform/null/headless.h"
#include "tests/support/pictured_planets.h"
#include "tests/support/wmf_reader.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr int32_t kZoom = 8;

int Fail(const std::string& what) {
    std::fprintf(stderr, "wmf_check: %s\n", what.c_str());
    return 1;
}

std::vector<uint8_t> ReadBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Empty when both draw the same, else the first difference.
std::string Compare(const wmf::File& a, const wmf::File& b) {
    if (a.lines.size() != b.lines.size() || a.rectangles.size() != b.rectangles.size() ||
        a.texts.size() != b.texts.size()) {
        return "they draw different numbers of lines, squares or texts";
    }
    for (size_t i = 0; i < a.lines.size(); ++i) {
        const wmf::Line &p = a.lines[i], &q = b.lines[i];
        if (p.x1 != q.x1 || p.y1 != q.y1 || p.x2 != q.x2 || p.y2 != q.y2) {
            return "line " + std::to_string(i) + " differs";
        }
    }
    for (size_t i = 0; i < a.rectangles.size(); ++i) {
        const wmf::Rectangle &p = a.rectangles[i], &q = b.rectangles[i];
        if (p.left != q.left || p.top != q.top || p.right != q.right || p.bottom != q.bottom) {
            return "square " + std::to_string(i) + " differs";
        }
    }
    for (size_t i = 0; i < a.texts.size(); ++i) {
        const wmf::Text &p = a.texts[i], &q = b.texts[i];
        if (p.text != q.text || p.x != q.x || p.y != q.y) {
            return "text " + std::to_string(i) + " (" + p.text + ") differs";
        }
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        return Fail("usage: wmf_check PICTURE.wmf GALAXY-DIR [SAME.wmf]");
    }
    platform::HeadlessServices services; // memory blocks for the galaxy's tables
    const std::vector<uint8_t> bytes = ReadBytes(argv[1]);
    std::string error;
    const std::optional<wmf::File> file = wmf::Read(bytes, error);
    if (!file) {
        return Fail(error);
    }
    GalaxyTables tables;
    if (!tables.ok() || ReadPlanetsIn(argv[2], hPlanets) != 0) {
        return Fail(std::string("cannot read the galaxy: ") + GetGalaxyFileError());
    }
    const int32_t cx = (wGalaxyXTo - wGalaxyXFrom) * kZoom,
                  cy = (wGalaxyYTo - wGalaxyYFrom) * kZoom;
    if (file->right != cx || file->bottom != cy || file->inch != 1440) {
        return Fail("the picture is " + std::to_string(file->right) + " by " +
                    std::to_string(file->bottom) + " units at " + std::to_string(file->inch) +
                    " an inch, not " + std::to_string(cx) + " by " + std::to_string(cy) + " twips");
    }
    const std::vector<wmf::Planet> planets = PicturedPlanets(hPlanets, kZoom);
    if (file->rectangles.size() != planets.size()) {
        return Fail(std::to_string(file->rectangles.size()) + " squares for " +
                    std::to_string(planets.size()) + " planets");
    }
    const std::optional<wmf::Svg> svg = wmf::Wmf2Svg(bytes, error);
    if (!svg) {
        return Fail(error);
    }
    if (const std::string wrong = wmf::CheckPlanets(*svg, planets); !wrong.empty()) {
        return Fail(wrong);
    }
    if (argc == 4) {
        const std::optional<wmf::File> same = wmf::Read(ReadBytes(argv[3]), error);
        if (!same) {
            return Fail(std::string(argv[3]) + ": " + error);
        }
        if (const std::string wrong = Compare(*file, *same); !wrong.empty()) {
            return Fail(std::string(argv[3]) + ": " + wrong);
        }
    }
    return 0;
}
