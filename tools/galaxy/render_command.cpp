#include "render_command.h"

#include "app/clipboard_picture.h"
#include "load_galaxy.h"
#include "map_options.h"
#include "map_picture.h"
#include "model/galaxy.h"
#include "model/galaxy_name.h"
#include "picture_file.h"
#include "platform/codepage.h"
#include "platform/gdi/png_writer.h"
#include "platform/gdi/surfaces.h"
#include "platform/win.h"
#include "platform/wmf.h"
#include "printer/label_font.h"
#include "view/display_options.h"

#include <QImage>

#include <filesystem>
#include <optional>

namespace {

// SVG coordinates are CSS pixels.
constexpr int16_t kSvgDpi = 96;

const QCommandLineOption kZoom(
    "zoom",
    "Zoom level, as the program's Zoom command sets it: 1 (the smallest map) to 36 (default 8).",
    "N", "8");
const QCommandLineOption kFrom("from",
                               "Galaxy point at the bottom-left corner (default: the galaxy "
                               "range's bottom-left corner).",
                               "X,Y");
const QCommandLineOption kSize("size", "Width and height in galaxy units (default: the range).",
                               "W,H");
const QCommandLineOption kDpi("dpi", "Pixels per inch of a PNG: 24 to 1200 (default 96).", "N",
                              "96");

// The clipboard's picture as a placeable metafile.
int WriteClipboardPicture(const DISPLAY_OPTIONS& options, const std::string& out) {
    METAFILEPICT mfp{};
    if (RecordGalaxyPicture(&options, &mfp) != PICTURE_DONE) {
        PrintError("cannot make the picture of the galaxy range " + std::to_string(wGalaxyXFrom) +
                   ".." + std::to_string(wGalaxyXTo) + " by " + std::to_string(wGalaxyYFrom) +
                   ".." + std::to_string(wGalaxyYTo));
        return kExitGalaxyError;
    }
    const std::vector<uint8_t> wmf = platform::PlaceableMetaFile(*platform::TwipsPictureOf(mfp));
    DeleteMetaFile(mfp.hMF);
    const std::string error =
        WritePicture(out, std::string_view(reinterpret_cast<const char*>(wmf.data()), wmf.size()));
    if (!error.empty()) {
        PrintError("cannot write " + out + ": " + error);
        return kExitGalaxyError;
    }
    return kExitOk;
}

} // namespace

void DeclareRender(QCommandLineParser& parser) {
    parser.addOptions({kZoom, kFrom, kSize, kNoNames, kNoNumbers, kNoGrid, kDpi});
    parser.addPositionalArgument("DIR", "Galaxy directory (default: the current directory).",
                                 "[DIR]");
    parser.addPositionalArgument(
        "OUT",
        "Picture to write: a .png or .svg file, or a .wmf file with the picture that Copy to "
        "clipboard makes (the whole range at its own scale; no --zoom, --from or --size).",
        "OUT");
}

int RunRender(const QCommandLineParser& parser, const QStringList& arguments) {
    if (arguments.isEmpty() || arguments.size() > 2) {
        return UsageError("render takes an optional directory and the picture to write");
    }
    const std::string dir = arguments.size() == 2 ? ArgumentBytes(arguments[0]) : ".";
    const QString out = arguments.back();
    const std::string outPath = ArgumentBytes(out);
    const bool svg = out.endsWith(".svg", Qt::CaseInsensitive);
    const bool wmf = out.endsWith(".wmf", Qt::CaseInsensitive);
    if (!svg && !wmf && !out.endsWith(".png", Qt::CaseInsensitive)) {
        if (arguments.size() == 1 && std::filesystem::is_directory(outPath)) {
            return UsageError("the picture to write, OUT, is missing: render [DIR] OUT");
        }
        return UsageError("the picture '" + outPath + "' must end in .png, .svg or .wmf");
    }
    for (const QCommandLineOption* option : {&kZoom, &kFrom, &kSize}) {
        if (wmf && parser.isSet(*option)) {
            return UsageError("--" + option->names().first().toStdString() +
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

    GalaxyTables tables;
    if (!LoadGalaxy(tables, dir)) {
        return kExitGalaxyError;
    }
    if (!size && !RangeIsDrawable()) {
        PrintError(UndrawableRangeMessage());
        return kExitGalaxyError;
    }
    const DISPLAY_OPTIONS options = PrepareMapOptions(request);
    if (wmf) {
        const int status = WriteClipboardPicture(options, outPath);
        DeleteLabelFont();
        return status;
    }
    const MapArea area = MapAreaOf(request);
    if (!MapAreaFits(area)) {
        return UsageError(MapTooLargeMessage(request));
    }

    const int16_t pictureDpi = svg ? kSvgDpi : int16_t(*dpi);
    const int32_t widthPx = PicturePixels(area.width, pictureDpi);
    const int32_t heightPx = PicturePixels(area.height, pictureDpi);
    QByteArray bytes;
    if (svg) {
        char szName[GALAXY_NAME_BUFFER];
        HDC hdc = platform::CreateSvgDC(
            {widthPx, heightPx, kSvgDpi, platform::AnsiToUtf8(GetGalaxyName(szName))}, &bytes);
        DrawMap(hdc, kSvgDpi, options, area, widthPx, heightPx);
        DeleteDC(hdc);
    } else {
        QImage image(widthPx, heightPx, QImage::Format_RGB32);
        if (image.isNull()) {
            PrintError("cannot make a picture of " + std::to_string(widthPx) + " by " +
                       std::to_string(heightPx) + " pixels");
            return kExitGalaxyError;
        }
        const int32_t dotsPerMeter = DotsPerMeter(*dpi);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        HDC hdc = platform::CreateImageDC(&image, pictureDpi);
        DrawMap(hdc, pictureDpi, options, area, widthPx, heightPx);
        DeleteDC(hdc);
        bytes = platform::WritePng(image);
    }
    DeleteLabelFont();
    const std::string error =
        bytes.isEmpty()
            ? "the picture could not be encoded"
            : WritePicture(outPath, std::string_view(bytes.constData(), size_t(bytes.size())));
    if (!error.empty()) {
        PrintError("cannot write " + outPath + ": " + error);
        return kExitGalaxyError;
    }
    return kExitOk;
}
