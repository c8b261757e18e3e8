// PNG files of images, written for speed: a picture of the galaxy is mostly white, so
// rows without a filter at zlib's fastest level give a smaller file than the usual
// adaptive filters at the default level, in a fraction of the time. The rows are cut
// into bands, each compressed on a thread of its own and joined into one zlib stream.
#pragma once

#include <QByteArray>

class QImage;

namespace platform {

// The image as an 8-bit RGB PNG (the alpha is not kept) with its resolution in a pHYs
// chunk; empty for a null image.
QByteArray WritePng(const QImage& image);

} // namespace platform
