// The front end's own render: a PNG map drawn on the raster surface, which draws as the
// full tool's image surface does without loading Qt. It takes only the plain case: a
// command line of render's own options, a galaxy that loads without a word to say, a
// picture the raster surface draws faithfully and a file that can be written. Anything
// else goes to the full tool, which says what there is to say; nothing is printed here.
#include "quick_render.h"

#include "map_picture.h"
#include "model/galaxy_files.h"
#include "model/galaxy_tables.h"
#include "picture_file.h"
#include "platform/null/headless.h"
#include "platform/raster/face_choice.h"
#include "platform/raster/raster_surface.h"
#include "platform/win.h"
#include "png_file.h"
#include "printer/label_font.h"
#include "program.h"
#include "toolbox/number_text.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <strings.h>
#include <vector>

namespace {

// A number from min to max, written as every number of the command line is.
std::optional<long> Number(std::string_view text, long min, long max) {
    const std::optional<uint32_t> value = ReadNumber(text, uint32_t(max));
    return value && long(*value) >= min ? std::optional<long>(*value) : std::nullopt;
}

std::optional<std::pair<long, long>> Pair(std::string_view text, long min, long max) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    auto a = Number(text.substr(0, comma), min, max);
    auto b = Number(text.substr(comma + 1), min, max);
    return a && b ? std::optional(std::make_pair(*a, *b)) : std::nullopt;
}

struct QuickRender {
    MapRequest request;
    std::string dir = ".";
    std::string out;
};

// The command line read as render reads it, when it is made only of render's options,
// each given once with a plain value, and a directory and a .png picture.
std::optional<QuickRender> ReadCommandLine(int argc, char** argv) {
    if (argc < 3 || std::strcmp(argv[1], "render") != 0) {
        return std::nullopt;
    }
    QuickRender render;
    MapRequest& request = render.request;
    std::vector<std::string> seen, positional;
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.empty() || argument[0] != '-') {
            positional.emplace_back(argument);
            continue;
        }
        if (argument.substr(0, 2) != "--") {
            return std::nullopt;
        }
        const size_t equals = argument.find('=');
        const std::string name(
            argument.substr(2, equals == std::string_view::npos ? equals : equals - 2));
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
            return std::nullopt;
        }
        seen.push_back(name);
        if (name == "no-names" || name == "no-numbers" || name == "no-grid") {
            if (equals != std::string_view::npos) {
                return std::nullopt;
            }
            (name == "no-names"     ? request.names
             : name == "no-numbers" ? request.numbers
                                    : request.grid) = false;
            continue;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            return std::nullopt;
        }
        bool ok = false;
        if (name == "zoom") {
            auto zoom = Number(value, ZOOM_MIN, ZOOM_MAX);
            ok = zoom.has_value();
            request.zoom = zoom.value_or(request.zoom);
        } else if (name == "dpi") {
            auto dpi = Number(value, kMinDpi, kMaxDpi);
            ok = dpi.has_value();
            request.dpi = dpi.value_or(request.dpi);
        } else if (name == "from") {
            request.from = Pair(value, 0, kMaxGalaxyUnit);
            ok = request.from.has_value();
        } else if (name == "size") {
            request.size = Pair(value, 1, kMaxGalaxyUnit);
            ok = request.size.has_value();
        }
        if (!ok) {
            return std::nullopt;
        }
    }
    if (positional.empty() || positional.size() > 2) {
        return std::nullopt;
    }
    render.out = positional.back();
    if (positional.size() == 2) {
        render.dir = positional.front();
    }
    if (render.out.size() < 4 ||
        strcasecmp(render.out.c_str() + render.out.size() - 4, ".png") != 0) {
        return std::nullopt;
    }
    return render;
}

// The PNG of the map, or "" when it cannot be drawn here as the full tool draws it.
std::string DrawPng(const MapRequest& request) {
    if (!request.size && !RangeIsDrawable()) {
        return {};
    }
    const DISPLAY_OPTIONS options = PrepareMapOptions(request);
    const MapArea area = MapAreaOf(request);
    std::string png;
    if (MapAreaFits(area)) {
        const auto dpi = int16_t(request.dpi);
        std::optional<platform::PixelImage> image = platform::PixelImage::White(
            PicturePixels(area.width, dpi), PicturePixels(area.height, dpi));
        HDC hdc = image ? platform::CreateRasterDC(&*image, dpi) : 0;
        if (hdc) {
            DrawMap(hdc, dpi, options, area, image->width(), image->height());
            const bool faithful = platform::DrewFaithfully(hdc);
            DeleteDC(hdc);
            const int32_t dotsPerMeter = DotsPerMeter(request.dpi);
            if (faithful) {
                png = EncodePng(PngRows{image->rows(), image->width(), image->height(),
                                        dotsPerMeter, dotsPerMeter});
            }
        }
    }
    DeleteLabelFont();
    return png;
}

} // namespace

std::optional<int> RenderPngQuickly(int argc, char** argv) {
    std::optional<QuickRender> render = ReadCommandLine(argc, argv);
    if (!render) {
        return std::nullopt;
    }
    // Fontconfig reads its files while the galaxy loads and the picture is made.
    platform::FontconfigPreload fonts;
    platform::HeadlessServices services;
    GalaxyTables tables;
    if (!tables.ok() || InspectPlanetsIn(render->dir.c_str(), hPlanets) != 0 ||
        GetGalaxyFileNotice()[0] != '\0') {
        return std::nullopt;
    }
    const std::string png = DrawPng(render->request);
    if (png.empty() || !WritePicture(render->out, png).empty()) {
        return std::nullopt;
    }
    return kExitOk;
}
