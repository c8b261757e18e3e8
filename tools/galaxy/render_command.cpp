/*
 * Turns the render command's arguments into one picture file. RunRender picks the format from the
 * ending of OUT, checks the options, gathers them in a MapRequest and only then loads the galaxy.
 * PrepareMapOptions needs the loaded galaxy, and the PNG, SVG and metafile writers share the
 * display options it returns. A writer hands back an error text, empty on success, and mistakes in
 * the arguments are kept apart from galaxy and writing failures by the exit code.
 */
#include "render_command.h"

#include "galaxy_io.h"
#include "load_galaxy.h"
#include "map_options.h"
#include "map_pictures.h"
#include "printer/label_font.h"

#include <filesystem>
#include <optional>

namespace {

const CommandOption kZoom(
    "zoom",
    "Zoom level, as the program's Zoom command sets it: 1 (the smallest map) to 36 (default 8).",
    "N", "8");
const CommandOption kFrom("from",
                          "Galaxy point at the bottom-left corner (default: the galaxy "
                          "range's bottom-left corner).",
                          "X,Y");
const CommandOption kSize("size", "Width and height in galaxy units (default: the range).", "W,H");
const CommandOption kDpi("dpi", "Pixels per inch of a PNG: 24 to 1200 (default 96).", "N", "96");

} // namespace

void DeclareRender(OptionParser& parser) {
    parser.addOptions({kZoom, kFrom, kSize, kNoNames, kNoNumbers, kNoGrid, kShips, kDpi});
    parser.addPositionalArgument("DIR", "Galaxy directory (default: the current directory).",
                                 "[DIR]");
    parser.addPositionalArgument(
        "OUT",
        "Picture to write: a .png or .svg file, or a .wmf file with the picture that Copy to "
        "clipboard makes (the whole range at its own scale; no --zoom, --from or --size).",
        "OUT");
}

int RunRender(const OptionParser& parser, const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments.size() > 2) {
        return UsageError("render takes an optional directory and the picture to write");
    }
    // With a single argument front and back are the same element, so it is the picture, and the
    // directory falls back to the current one.
    const std::string dir = arguments.size() == 2 ? arguments[0] : ".";
    const std::string outPath = arguments.back();
    const bool svg = HasEnding(outPath, ".svg");
    const bool wmf = HasEnding(outPath, ".wmf");
    if (!svg && !wmf && !HasEnding(outPath, ".png")) {
        // A lone directory means that OUT was forgotten: "render maps" gets this message, not the
        // one about file endings.
        if (arguments.size() == 1 && std::filesystem::is_directory(outPath)) {
            return UsageError("the picture to write, OUT, is missing: render [DIR] OUT");
        }
        return UsageError("the picture '" + outPath + "' must end in .png, .svg or .wmf");
    }
    for (const CommandOption* option : {&kZoom, &kFrom, &kSize}) {
        if (wmf && parser.isSet(*option)) {
            return UsageError("--" + option->names().front() +
                              " does not go with a .wmf picture, which always shows the whole "
                              "range at the clipboard's scale");
        }
    }
    auto zoom = Number(parser.value(kZoom), ZOOM_MIN, ZOOM_MAX);
    if (!zoom) {
        return BadValue(kZoom, parser.value(kZoom), "a zoom level from 1 to 36");
    }
    auto dpi = Number(parser.value(kDpi), kMinDpi, kMaxDpi);
    if (!dpi) {
        return BadValue(kDpi, parser.value(kDpi), "pixels per inch from 24 to 1200");
    }
    std::optional<std::pair<long, long>> from, size;
    // The pair stays empty unless the option is given, which is how the request tells a default
    // from a value. A corner may be 0, while a width or height starts at 1.
    if (parser.isSet(kFrom) && !(from = NumberPair(parser.value(kFrom), ',', 0, kMaxGalaxyUnit))) {
        return BadValue(kFrom, parser.value(kFrom), "two galaxy coordinates X,Y from 0 to 65535");
    }
    if (parser.isSet(kSize) && !(size = NumberPair(parser.value(kSize), ',', 1, kMaxGalaxyUnit))) {
        return BadValue(kSize, parser.value(kSize), "a width and height W,H in galaxy units");
    }

    MapRequest request;
    request.zoom = *zoom;
    request.dpi = *dpi;
    request.from = from;
    request.size = size;
    request.names = !parser.isSet(kNoNames);
    request.numbers = !parser.isSet(kNoNumbers);
    request.grid = !parser.isSet(kNoGrid);
    request.ships = parser.isSet(kShips);

    GalaxyTables tables;
    if (!LoadGalaxy(tables, dir)) {
        return kExitGalaxyError;
    }
    // A given size makes this check unnecessary, as the picture's extent no longer comes from the
    // range. For a metafile size is always empty here, because --size was refused above.
    if (!size && !RangeIsDrawable()) {
        // A metafile always covers the whole range.
        PrintError(UndrawableRangeMessage(wmf ? kSetTheRange
                                              : "give the part to draw with --from and --size"));
        return kExitGalaxyError;
    }
    const DISPLAY_OPTIONS options = PrepareMapOptions(request);
    std::string error;
    if (wmf) {
        // The metafile takes no MapArea, so the size limit tested in the next branch does not
        // apply to it.
        error = WriteClipboardPicture(options, outPath);
    } else if (const MapArea area = MapAreaOf(request); !MapAreaFits(area)) {
        // This return leaves before the common clean-up below, so the label font has to be deleted
        // here as well.
        DeleteLabelFont();
        return UsageError(MapTooLargeMessage(request));
    } else {
        error =
            svg ? WriteMapSvg(options, area, outPath) : WriteMapPng(options, area, *dpi, outPath);
    }
    DeleteLabelFont();
    if (!error.empty()) {
        PrintError(error);
        return kExitGalaxyError;
    }
    return kExitOk;
}
