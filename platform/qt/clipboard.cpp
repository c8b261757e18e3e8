/*
 * Offers one picture to other programs in three encodings, making each on the first request and
 * keeping the bytes for later ones. PublishClipboard gives the clipboard a new PictureMimeData;
 * from then on that object is the only record of ownership, and OurPicture recognises it by its
 * type. PrepareClipboardForExit asks it for every form and so must run while encoding still works.
 */
#include "platform/qt/clipboard.h"

#include "platform/gdi/picture_formats.h"
#include "platform/qt/qt_backend.h"
#include "platform/wmf.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

PictureMimeData::PictureMimeData(TwipsPicture picture) : picture_(std::move(picture)) {}

QStringList PictureMimeData::formats() const {
    return {kWmfMime, kSvgMime, kPngMime};
}

bool PictureMimeData::hasFormat(const QString& mime) const {
    return formats().contains(mime);
}

void PictureMimeData::makeAll() const {
    for (const QString& mime : formats()) {
        bytes(mime);
    }
}

QVariant PictureMimeData::retrieveData(const QString& mime, QMetaType) const {
    return hasFormat(mime) ? QVariant(bytes(mime)) : QVariant();
}

// Anything that is neither WMF nor SVG falls through to PNG, so callers check the type first, as
// retrieveData does. The kept bytes stay valid because picture_ does not change after
// construction.
QByteArray PictureMimeData::bytes(const QString& mime) const {
    if (mime == kWmfMime) {
        if (!wmf_) {
            const std::vector<uint8_t> wmf = PlaceableMetaFile(picture_);
            wmf_ = QByteArray(reinterpret_cast<const char*>(wmf.data()), qsizetype(wmf.size()));
        }
        return *wmf_;
    }
    if (mime == kSvgMime) {
        if (!svg_) {
            svg_ = PictureSvg(picture_);
        }
        return *svg_;
    }
    if (!png_) {
        png_ = PicturePng(picture_);
    }
    return *png_;
}

namespace {

// The picture the system clipboard holds from this program, or nullptr. Looking costs no
// round trip to the X server: the data of another program is fetched only when read.
const PictureMimeData* OurPicture() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? dynamic_cast<const PictureMimeData*>(clipboard->mimeData()) : nullptr;
}

} // namespace

void PrepareClipboardForExit() {
    if (const PictureMimeData* picture = OurPicture()) {
        picture->makeAll();
    }
}

namespace backend {

void PublishClipboard(const std::optional<TwipsPicture>& picture) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (picture) {
        // QClipboard takes ownership and deletes the object when its contents are replaced.
        clipboard->setMimeData(new PictureMimeData(*picture));
    } else if (OurPicture()) {
        // Cleared only while the picture is ours, so another program's contents survive.
        clipboard->clear();
    }
}

bool OwnsClipboard() {
    return OurPicture() != nullptr;
}

} // namespace backend
} // namespace platform
