// PNG files of images, written for speed: a picture of the galaxy is mostly white, so
// each row is stored with the Sub filter (a run of one colour becomes zeros) and packed
// at zlib's fastest level, several times faster than a general writer that tries every
// filter on every row at a stronger level.
#pragma once

#include <QByteArray>

class QImage;

namespace platform {

// The image as an 8-bit RGB PNG with its resolution; empty for a null image.
QByteArray WritePng(const QImage& image);

} // namespace platform
