// The map picture as a PNG file, encoded for speed: maps are mostly white, so rows
// without a filter and zlib's fastest level give a smaller file than the usual adaptive
// filters at the default level, in a fraction of the time.
#pragma once

#include <QByteArray>

class QImage;

// The image's pixels as an 8-bit RGB PNG, with its resolution (the image's dots per
// metre) in a pHYs chunk. Empty if the image is null or zlib fails.
QByteArray EncodePng(const QImage& image);
