// wmf2svg (libwmf) as an independent reader of the metafiles we write: it converts one
// to SVG, and the check below finds the planets' squares and labels in what it drew.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wmf {

struct SvgText {
    double x, y;     // the start of the baseline
    double fontSize; // in SVG units
    std::string text;
};

struct SvgRect {
    double x, y, width, height;
};

struct Svg {
    std::vector<SvgText> texts;
    std::vector<SvgRect> rects;
};

bool HaveWmf2Svg();

// The texts and rectangles wmf2svg draws for the file; nothing, with `error` set, when
// the conversion fails.
std::optional<Svg> Wmf2Svg(const std::vector<uint8_t>& wmf, std::string& error);

// A planet as the file has it: the centre of its square in the file's units (y growing
// downwards from the picture's top-left corner) and its label ("" for none).
struct Planet {
    int32_t x, y;
    std::string label;
};

// The reader's squares are the planets' in order, mapped onto its picture by one scale
// and offset per axis; the picture is upright (both scales positive); each label stands
// by its own planet. The scales may differ: wmf2svg maps what is drawn, labels reaching
// past the edges included, onto a picture of the file's proportions. Empty when all
// holds, else what does not.
std::string CheckPlanets(const Svg& svg, const std::vector<Planet>& planets);

} // namespace wmf
