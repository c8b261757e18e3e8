#include "png_file.h"

#include "map_deflate.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

// Bands of rows are compressed side by side, each on a thread of its own, and joined
// into one zlib stream. Fewer rows than this per band are not worth a thread.
constexpr int kMinRowsPerBand = 64;
constexpr int kMaxBands = 8;

void PutBigEndian(std::string& out, uint32_t value) {
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

// A chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::string& out, const char (&type)[5], const std::string& data) {
    PutBigEndian(out, uint32_t(data.size()));
    const size_t start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* crcStart = reinterpret_cast<const Bytef*>(out.data() + start);
    PutBigEndian(out, uint32_t(crc32(0, crcStart, uInt(out.size() - start))));
}

// Rows [first, end) as raw deflate data. A band that is not the last ends on a byte
// boundary without closing the stream, so the bands join end to end.
struct Band {
    int first = 0, end = 0;
    bool last = false;
    std::string deflated;
    uLong adler = 1;
    uLong rawSize = 0;
};

void CompressBand(const PngRows& image, Band& band) {
    const size_t stride = 3 * size_t(image.width) + 1;
    const uint8_t* rows = image.data + stride * size_t(band.first);
    band.rawSize = uLong(stride * size_t(band.end - band.first));
    band.adler = adler32(1, rows, uInt(band.rawSize));
    DeflateMap(rows, band.rawSize, 3, stride, band.last, band.deflated);
}

// The pixel rows as one zlib stream: header, the bands' deflate data, and the Adler-32
// of all rows.
std::string CompressRows(const PngRows& image) {
    const int height = image.height;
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
        total += band.deflated.size();
    }
    std::string out;
    out.reserve(total);
    out.append("\x78\x01", 2); // deflate, 32 KB window, fastest level
    uLong adler = 1;
    for (const Band& band : bands) {
        out.append(band.deflated);
        adler = adler32_combine(adler, band.adler, z_off_t(band.rawSize));
    }
    PutBigEndian(out, uint32_t(adler));
    return out;
}

} // namespace

std::string EncodePng(const PngPixels& image) {
    if (!image.pixels || image.width <= 0 || image.height <= 0) {
        return {};
    }
    std::vector<uint8_t> rows((3 * size_t(image.width) + 1) * size_t(image.height));
    uint8_t* out = rows.data();
    for (int y = 0; y < image.height; ++y) {
        const uint32_t* pixels = image.pixels + size_t(y) * image.stride;
        *out++ = 0;
        for (int x = 0; x < image.width; ++x) {
            *out++ = uint8_t(pixels[x] >> 16);
            *out++ = uint8_t(pixels[x] >> 8);
            *out++ = uint8_t(pixels[x]);
        }
    }
    return EncodePng(
        {rows.data(), image.width, image.height, image.dotsPerMeterX, image.dotsPerMeterY});
}

std::string EncodePng(const PngRows& image) {
    if (!image.data || image.width <= 0 || image.height <= 0) {
        return {};
    }
    const std::string pixels = CompressRows(image);
    std::string header;
    PutBigEndian(header, uint32_t(image.width));
    PutBigEndian(header, uint32_t(image.height));
    header.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, filters, no interlace
    std::string resolution;
    PutBigEndian(resolution, uint32_t(image.dotsPerMeterX));
    PutBigEndian(resolution, uint32_t(image.dotsPerMeterY));
    resolution.push_back('\x01'); // the unit is the metre

    std::string png;
    png.reserve(pixels.size() + 128); // the pixels and the few small chunks around them
    png.append("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "pHYs", resolution);
    PutChunk(png, "IDAT", pixels);
    PutChunk(png, "IEND", {});
    return png;
}
