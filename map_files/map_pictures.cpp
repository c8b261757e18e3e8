/*
 * Turns the prepared map into bytes held in memory and only then hands them to Written, so the
 * target is not opened until drawing and encoding are over. The PNG and SVG writers size their
 * surface with PicturePixels, draw through a device context with DrawMap and delete that context
 * before reading the result. The clipboard writer takes no area: it records a metafile of the
 * global galaxy range instead.
 */
#include "map_pictures.h"

#include "model/galaxy.h"
#include "model/galaxy_name.h"
#include "picture_file.h"
#include "platform/codepage.h"
#include "platform/gdi/png_writer.h"
#include "platform/gdi/surfaces.h"
#include "platform/win.h"
#include "platform/wmf.h"
#include "view/clipboard_picture.h"

#include <QImage>
#include <QString>

namespace {

// SVG coordinates are CSS pixels.
constexpr int16_t kSvgDpi = 96;

// Empty bytes mean that encoding failed; they are caught before WritePicture, which would
// otherwise replace an existing file with an empty one.
std::string Written(const std::string& out, std::string_view bytes) {
    const std::string error =
        bytes.empty() ? "the picture could not be encoded" : WritePicture(out, bytes);
    return error.empty() ? "" : "cannot write " + out + ": " + error;
}

} // namespace

std::string WriteMapPng(const DISPLAY_OPTIONS& options, const MapArea& area, long dpi,
                        const std::string& out) {
    // The cast needs a dpi that fits 16 bits, as kMaxDpi (1200) does.
    const auto pictureDpi = int16_t(dpi);
    const int32_t widthPx = PicturePixels(area.width, pictureDpi);
    const int32_t heightPx = PicturePixels(area.height, pictureDpi);
    QImage image(widthPx, heightPx, QImage::Format_RGB32);
    // QImage is null when its pixels cannot be allocated, which a large area at a high dpi can
    // cause.
    if (image.isNull()) {
        return "cannot make a picture of " + std::to_string(widthPx) + " by " +
               std::to_string(heightPx) + " pixels";
    }
    const int32_t dotsPerMeter = DotsPerMeter(dpi);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    HDC hdc = platform::CreateImageDC(&image, pictureDpi);
    DrawMap(hdc, pictureDpi, options, area, widthPx, heightPx);
    DeleteDC(hdc);
    const QByteArray png = platform::WritePng(image);
    return Written(out, std::string_view(png.constData(), size_t(png.size())));
}

std::string WriteMapSvg(const DISPLAY_OPTIONS& options, const MapArea& area,
                        const std::string& out) {
    const int32_t widthPx = PicturePixels(area.width, kSvgDpi);
    const int32_t heightPx = PicturePixels(area.height, kSvgDpi);
    QByteArray bytes;
    char szName[GALAXY_NAME_BUFFER];
    // The context writes into bytes, so bytes must outlive it and is read only after DeleteDC.
    HDC hdc = platform::CreateSvgDC(
        {widthPx, heightPx, kSvgDpi, platform::AnsiToUtf8(GetGalaxyName(szName))}, &bytes);
    DrawMap(hdc, kSvgDpi, options, area, widthPx, heightPx);
    DeleteDC(hdc);
    return Written(out, std::string_view(bytes.constData(), size_t(bytes.size())));
}

std::string WriteClipboardPicture(const DISPLAY_OPTIONS& options, const std::string& out) {
    METAFILEPICT mfp{};
    if (RecordGalaxyPicture(&options, &mfp) != PICTURE_DONE) {
        return "cannot make the picture of the galaxy range " + std::to_string(wGalaxyXFrom) +
               ".." + std::to_string(wGalaxyXTo) + " by " + std::to_string(wGalaxyYFrom) + ".." +
               std::to_string(wGalaxyYTo);
    }
    const std::vector<uint8_t> wmf = platform::PlaceableMetaFile(*platform::TwipsPictureOf(mfp));
    // The placeable copy in wmf is complete by now, so the metafile handle can go.
    DeleteMetaFile(mfp.hMF);
    return Written(out, std::string_view(reinterpret_cast<const char*>(wmf.data()), wmf.size()));
}
