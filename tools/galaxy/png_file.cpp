#include "png_file.h"

#include <QImage>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Bands of rows are compressed side by side, each on a thread of its own, and joined
// into one zlib stream. Fewer rows than this per band are not worth a thread.
constexpr int kMinRowsPerBand = 64;
constexpr int kMaxBands = 8;

void PutBigEndian(QByteArray& out, uint32_t value) {
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

// A chunk: length, type, data, and the CRC of type and data.
void PutChunk(QByteArray& out, const char (&type)[5], const QByteArray& data) {
    PutBigEndian(out, uint32_t(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* crcStart = reinterpret_cast<const Bytef*>(out.constData() + start);
    PutBigEndian(out, uint32_t(crc32(0, crcStart, uInt(out.size() - start))));
}

// Rows [first, end) as raw deflate data, each row as filter type 0 (none) and its red,
// green and blue bytes. A band that is not the last ends on a byte boundary without
// closing the stream (a sync flush), so the bands join end to end. The room for the
// deflate data is left uninitialised: zeroing deflateBound's worst case (about the size of
// the rows) would touch megabytes of fresh pages that the few hundred kilobytes a map
// compresses to never reach, and those page faults cost more than zlib's work on them.
struct Band {
    int first = 0, end = 0;
    bool last = false;
    std::unique_ptr<uint8_t[]> deflated;
    size_t deflatedSize = 0;
    uLong adler = 1;
    uLong rawSize = 0;
    bool ok = false;
};

void CompressBand(const QImage& image, Band& band) {
    const int width = image.width();
    std::vector<uint8_t> row(size_t(3 * width + 1));
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return;
    }
    const size_t room = deflateBound(&z, uLong(row.size()) * uLong(band.end - band.first)) + 16;
    band.deflated.reset(new uint8_t[room]);
    z.next_out = band.deflated.get();
    z.avail_out = uInt(room);
    int status = Z_OK;
    for (int y = band.first; y < band.end && status == Z_OK; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uint8_t* out = row.data();
        *out++ = 0;
        for (int x = 0; x < width; ++x) {
            *out++ = uint8_t(qRed(pixels[x]));
            *out++ = uint8_t(qGreen(pixels[x]));
            *out++ = uint8_t(qBlue(pixels[x]));
        }
        band.adler = adler32(band.adler, row.data(), uInt(row.size()));
        band.rawSize += uLong(row.size());
        z.next_in = row.data();
        z.avail_in = uInt(row.size());
        const bool lastRow = y + 1 == band.end;
        status = deflate(&z, !lastRow ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH);
        if (z.avail_in != 0) { // out of room, which deflateBound rules out
            status = Z_BUF_ERROR;
        }
    }
    band.ok = band.last ? status == Z_STREAM_END : status == Z_OK;
    band.deflatedSize = room - z.avail_out;
    deflateEnd(&z);
}

// The pixel rows as one zlib stream: header, the bands' deflate data, and the Adler-32
// of all rows. Empty if zlib fails.
QByteArray CompressRows(const QImage& image) {
    const int height = image.height();
    const int threads = int(std::max(1u, std::thread::hardware_concurrency()));
    const int count = std::clamp(std::min(threads, height / kMinRowsPerBand), 1, kMaxBands);
    std::vector<Band> bands(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        bands[size_t(i)].first = int(int64_t(height) * i / count);
        bands[size_t(i)].end = int(int64_t(height) * (i + 1) / count);
    }
    bands.back().last = true;
    std::vector<std::thread> workers;
    for (size_t i = 1; i < bands.size(); ++i) {
        workers.emplace_back(CompressBand, std::cref(image), std::ref(bands[i]));
    }
    CompressBand(image, bands[0]);
    for (std::thread& worker : workers) {
        worker.join();
    }

    size_t total = 2 + 4;
    for (const Band& band : bands) {
        total += band.deflatedSize;
    }
    QByteArray out;
    out.reserve(qsizetype(total));
    out.append("\x78\x01", 2); // deflate, 32 KB window, fastest level
    uLong adler = 1;
    for (const Band& band : bands) {
        if (!band.ok) {
            return {};
        }
        out.append(reinterpret_cast<const char*>(band.deflated.get()),
                   qsizetype(band.deflatedSize));
        adler = adler32_combine(adler, band.adler, z_off_t(band.rawSize));
    }
    PutBigEndian(out, uint32_t(adler));
    return out;
}

} // namespace

QByteArray EncodePng(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    // The map is drawn opaque; other formats are turned into it (an alpha channel goes).
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QByteArray pixels = CompressRows(rgb);
    if (pixels.isEmpty()) {
        return {};
    }
    QByteArray header;
    PutBigEndian(header, uint32_t(rgb.width()));
    PutBigEndian(header, uint32_t(rgb.height()));
    header.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, filters, no interlace
    QByteArray resolution;
    PutBigEndian(resolution, uint32_t(rgb.dotsPerMeterX()));
    PutBigEndian(resolution, uint32_t(rgb.dotsPerMeterY()));
    resolution.append('\x01'); // the unit is the metre

    QByteArray png;
    png.reserve(pixels.size() + 128); // the pixels and the few small chunks around them
    png.append("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "pHYs", resolution);
    PutChunk(png, "IDAT", pixels);
    PutChunk(png, "IEND", {});
    return png;
}
