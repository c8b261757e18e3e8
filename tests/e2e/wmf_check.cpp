// Checks a placeable metafile that the program put on the clipboard against the galaxy it
// shows: our reader finds the headers and records sound and the picture 8 twips a galaxy
// unit, and wmf2svg shows each planet's square and label in place.
//
// Usage: wmf_check PICTURE.wmf GALAXY-DIR. Prints what is wrong and exits 1, or exits 0.
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_tables.h"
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

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        return Fail("usage: wmf_check PICTURE.wmf GALAXY-DIR");
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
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
    const std::string wrong = wmf::CheckPlanets(*svg, planets);
    return wrong.empty() ? 0 : Fail(wrong);
}
