#include "platform/gdi/png_writer.h"

#include <QImage>

#include <vector>
#include <zlib.h>

namespace platform {
namespace {

constexpr uint8_t kSubFilter = 1;
constexpr uint8_t kColourTypeRgb = 2;
constexpr uint8_t kUnitMetre = 1;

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

// Deflates into `out`, growing it as the stream needs.
class Deflater {
  public:
    Deflater() { deflateInit(&stream_, Z_BEST_SPEED); }
    ~Deflater() { deflateEnd(&stream_); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    void add(const uint8_t* data, size_t size, int flush) {
        stream_.next_in = const_cast<Bytef*>(data);
        stream_.avail_in = uInt(size);
        int status = Z_OK;
        do {
            if (stream_.avail_out == 0) {
                const qsizetype used = out_.size();
                out_.resize(used == 0 ? 1 << 16 : used * 2);
                stream_.next_out = reinterpret_cast<Bytef*>(out_.data()) + used;
                stream_.avail_out = uInt(out_.size() - used);
            }
            status = deflate(&stream_, flush);
        } while (stream_.avail_in > 0 || stream_.avail_out == 0 ||
                 (flush == Z_FINISH && status != Z_STREAM_END));
    }
    QByteArray finish() {
        add(nullptr, 0, Z_FINISH);
        out_.resize(qsizetype(stream_.total_out));
        return out_;
    }

  private:
    z_stream stream_{};
    QByteArray out_;
};

} // namespace

QByteArray WritePng(const QImage& source) {
    if (source.isNull()) {
        return {};
    }
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    QByteArray header;
    Put32(header, uint32_t(width));
    Put32(header, uint32_t(image.height()));
    // 8 bits a sample, RGB, deflate, filters by row, no interlacing.
    const char format[5] = {8, char(kColourTypeRgb), 0, 0, 0};
    header.append(format, 5);
    QByteArray resolution;
    Put32(resolution, uint32_t(image.dotsPerMeterX()));
    Put32(resolution, uint32_t(image.dotsPerMeterY()));
    resolution.append(char(kUnitMetre));

    Deflater deflater;
    std::vector<uint8_t> row(1 + 3 * size_t(width));
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uint8_t* out = row.data();
        *out++ = kSubFilter;
        QRgb left = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = pixels[x];
            out[0] = uint8_t(qRed(pixel) - qRed(left));
            out[1] = uint8_t(qGreen(pixel) - qGreen(left));
            out[2] = uint8_t(qBlue(pixel) - qBlue(left));
            out += 3;
            left = pixel;
        }
        deflater.add(row.data(), row.size(), Z_NO_FLUSH);
    }

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    Chunk(png, "IHDR", header);
    Chunk(png, "pHYs", resolution);
    Chunk(png, "IDAT", deflater.finish());
    Chunk(png, "IEND", {});
    return png;
}

} // namespace platform
