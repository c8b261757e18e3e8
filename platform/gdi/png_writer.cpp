#include "platform/gdi/png_writer.h"

#include <QImage>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Fewer rows than this per band are not worth a thread.
constexpr int kMinRowsPerBand = 64;
constexpr int kMaxBands = 8;
constexpr uint8_t kNoFilter = 0;
constexpr char kColourTypeRgb = 2;
constexpr char kUnitMetre = 1;

void Put32(QByteArray& out, uint32_t v) {
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(bytes, 4);
}

// Length, type, data and the CRC of type and data.
void Chunk(QByteArray& out, const char* type, const QByteArray& data) {
    Put32(out, uint32_t(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    Put32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(out.constData() + start),
                              uInt(out.size() - start))));
}

// Rows [first, end) of the image as raw deflate data, with the Adler-32 of the rows as
// the PNG holds them. A band that is not the last ends with a sync flush, on a byte
// boundary without closing the stream, so that the bands join end to end.
struct Band {
    int first = 0, end = 0;
    bool last = false;
    std::string deflated;
    uLong adler = 1;
    size_t rawSize = 0;
    bool ok = false;
};

void CompressBand(const QImage& image, Band& band) {
    const size_t rowSize = 1 + 3 * size_t(image.width());
    std::vector<uint8_t> rows(rowSize * size_t(band.end - band.first));
    uint8_t* out = rows.data();
    for (int y = band.first; y < band.end; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        *out++ = kNoFilter;
        for (int x = 0; x < image.width(); ++x) {
            *out++ = uint8_t(qRed(pixels[x]));
            *out++ = uint8_t(qGreen(pixels[x]));
            *out++ = uint8_t(qBlue(pixels[x]));
        }
    }
    band.rawSize = rows.size();
    band.adler = adler32(1, rows.data(), uInt(rows.size()));

    z_stream stream{};
    // Raw deflate (negative window bits): the zlib header and check are written once
    // for the whole stream.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return;
    }
    // The bound holds the whole band with a sync flush's few bytes to spare.
    band.deflated.resize(deflateBound(&stream, uLong(rows.size())) + 16);
    stream.next_in = rows.data();
    stream.avail_in = uInt(rows.size());
    stream.next_out = reinterpret_cast<Bytef*>(band.deflated.data());
    stream.avail_out = uInt(band.deflated.size());
    const int status = deflate(&stream, band.last ? Z_FINISH : Z_SYNC_FLUSH);
    band.ok = band.last ? status == Z_STREAM_END
                        : status == Z_OK && stream.avail_in == 0 && stream.avail_out > 0;
    band.deflated.resize(stream.total_out);
    deflateEnd(&stream);
}

// The pixel rows as one zlib stream: header, the bands' deflate data, and the Adler-32
// of all rows; empty when zlib failed.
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

    QByteArray out("\x78\x01", 2); // deflate, 32 KB window, fastest level
    uLong adler = 1;
    for (const Band& band : bands) {
        if (!band.ok) {
            return {};
        }
        out.append(band.deflated.data(), qsizetype(band.deflated.size()));
        adler = adler32_combine(adler, band.adler, z_off_t(band.rawSize));
    }
    Put32(out, uint32_t(adler));
    return out;
}

} // namespace

QByteArray WritePng(const QImage& source) {
    if (source.isNull()) {
        return {};
    }
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const QByteArray pixels = CompressRows(image);
    if (pixels.isEmpty()) {
        return {};
    }
    QByteArray header;
    Put32(header, uint32_t(image.width()));
    Put32(header, uint32_t(image.height()));
    // 8 bits a sample, RGB, deflate, filters by row, no interlacing.
    const char format[5] = {8, kColourTypeRgb, 0, 0, 0};
    header.append(format, 5);
    QByteArray resolution;
    Put32(resolution, uint32_t(image.dotsPerMeterX()));
    Put32(resolution, uint32_t(image.dotsPerMeterY()));
    resolution.append(kUnitMetre);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png.reserve(pixels.size() + 128); // the pixels and the few small chunks around them
    Chunk(png, "IHDR", header);
    Chunk(png, "pHYs", resolution);
    Chunk(png, "IDAT", pixels);
    Chunk(png, "IEND", {});
    return png;
}

} // namespace platform
