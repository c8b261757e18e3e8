/*
 * Makes SVG or PNG bytes from a twips picture by replaying its recorded calls on a new context of
 * the matching size. Play also deletes the context, and the output is complete only after that.
 */
#include "platform/gdi/picture_formats.h"

#include "platform/gdi/png_writer.h"
#include "platform/gdi/surfaces.h"
#include "platform/win.h"

#include <QImage>

#include <cmath>

namespace platform {
namespace {

// Plays the picture in MM_TWIPS with the viewport origin at the surface's top-left
// corner, where the picture's window origin goes.
void Play(HDC hdc, const TwipsPicture& picture) {
    SetMapMode(hdc, MM_TWIPS);
    PlayCalls(hdc, picture.calls);
    DeleteDC(hdc);
}

} // namespace

// Rounds to the nearest pixel: 16000 twips at 96 dpi are 1066.67, so 1067. The double keeps the
// product from overflowing.
int32_t PicturePixels(int16_t twips, int16_t dpi) {
    return int32_t(std::lround(double(twips) * dpi / 1440));
}

QByteArray PictureSvg(const TwipsPicture& picture) {
    SvgDocument document{PicturePixels(picture.xExt, kPictureSvgDpi),
                         PicturePixels(picture.yExt, kPictureSvgDpi),
                         kPictureSvgDpi,
                         {}};
    QByteArray bytes;
    Play(CreateSvgDC(document, &bytes), picture);
    return bytes;
}

QByteArray PicturePng(const TwipsPicture& picture) {
    QImage image(PicturePixels(picture.xExt, kPicturePngDpi),
                 PicturePixels(picture.yExt, kPicturePngDpi), QImage::Format_RGB32);
    // An extent that rounds to 0 pixels, such as 5 twips at 120 dpi, gives a null image too.
    if (image.isNull()) {
        return {};
    }
    // A new QImage holds uninitialised pixels, so the white must be laid before the picture is
    // played.
    image.fill(Qt::white);
    const int dotsPerMeter = int(std::lround(kPicturePngDpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    Play(CreateImageDC(&image, kPicturePngDpi), picture);
    return WritePng(image);
}

} // namespace platform
