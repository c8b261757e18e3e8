// The PNG writer gives back every pixel it was given, in one zlib stream that zlib itself
// reads back, and keeps maps smaller than Qt's own encoding.
#include "platform/gdi/png_writer.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

QImage Noise(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            row[x] = 0xff000000u | (random() & 0xffffffu);
        }
    }
    return image;
}

// Like a map: white, a dotted grid, outlined squares, smoothed circles in a few colours.
QImage MapLike(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0, 0, 0x80), 0, Qt::DotLine));
    for (int at = 40; at < size; at += 97) {
        painter.drawLine(at, 0, at, size - 1);
        painter.drawLine(0, at, size - 1, at);
    }
    std::mt19937 random(11);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 500; ++i) {
        const int x = int(random() % uint32_t(size - 20)), y = int(random() % uint32_t(size - 20));
        painter.setPen(QColor::fromRgb(0xff000000u | (random() & 0xffffffu)));
        painter.drawRect(x, y, 6, 6);
        painter.drawEllipse(QPointF(x + 10.3, y + 9.7), 4.4, 3.1);
    }
    return image;
}

QImage Decoded(const QByteArray& png) {
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

QByteArray QtPng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

uint32_t BigEndian(const char* at) {
    const auto* b = reinterpret_cast<const uint8_t*>(at);
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}

// The data of the first chunk of this type; empty when there is none.
QByteArray ChunkData(const QByteArray& png, const char* type) {
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const uint32_t length = BigEndian(png.constData() + at);
        if (png.mid(at + 4, 4) == type) {
            return png.mid(at + 8, qsizetype(length));
        }
        at += 12 + qsizetype(length);
    }
    return {};
}

// Rows as a PNG holds them unfiltered: a 0 byte, then red, green, blue of each pixel.
std::vector<uint8_t> UnfilteredRows(const QImage& image) {
    std::vector<uint8_t> rows;
    for (int y = 0; y < image.height(); ++y) {
        rows.push_back(0);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            rows.insert(rows.end(),
                        {uint8_t(qRed(pixel)), uint8_t(qGreen(pixel)), uint8_t(qBlue(pixel))});
        }
    }
    return rows;
}

struct SizeCase {
    const char* name;
    QImage image;
};

// Sizes that split into no band, into several, and into rows of odd lengths.
std::vector<SizeCase> Sizes() {
    return {
        {"one pixel", Noise(1, 1)},
        {"noise, odd width, a few bands", Noise(333, 257)},
        {"tall and narrow, the most bands", Noise(3, 1000)},
        {"map-like", MapLike(1115)},
    };
}

TEST(PngWriter, DecodesToTheSamePixelsAndResolution) {
    for (const SizeCase& c : Sizes()) {
        SCOPED_TRACE(c.name);
        QImage image = c.image;
        image.setDotsPerMeterX(7874);
        image.setDotsPerMeterY(3780);
        const QImage decoded = Decoded(platform::WritePng(image));
        ASSERT_EQ(decoded.size(), image.size());
        EXPECT_TRUE(decoded == image);
        EXPECT_EQ(decoded.dotsPerMeterX(), 7874);
        EXPECT_EQ(decoded.dotsPerMeterY(), 3780);
    }
}

// The bands compressed apart make one zlib stream: zlib inflates it whole, its Adler-32
// checked, to the rows without a filter.
TEST(PngWriter, TheBandsJoinIntoOneZlibStreamOfUnfilteredRows) {
    for (const SizeCase& c : Sizes()) {
        SCOPED_TRACE(c.name);
        const QByteArray idat = ChunkData(platform::WritePng(c.image), "IDAT");
        ASSERT_FALSE(idat.isEmpty());
        const std::vector<uint8_t> expected = UnfilteredRows(c.image);
        std::vector<uint8_t> rows(expected.size() + 1);
        uLongf size = uLongf(rows.size());
        ASSERT_EQ(uncompress(rows.data(), &size, reinterpret_cast<const Bytef*>(idat.constData()),
                             uLong(idat.size())),
                  Z_OK);
        rows.resize(size);
        EXPECT_TRUE(rows == expected);
    }
}

// Made for mostly white maps: they come out smaller than Qt's default encoding of the
// same pixels, not larger.
TEST(PngWriter, MapsAreNoLargerThanQtsEncoding) {
    const QImage map = MapLike(1115);
    EXPECT_LT(platform::WritePng(map).size(), QtPng(map).size());
}

TEST(PngWriter, AlphaIsLeftOutAndANullImageGivesNothing) {
    QImage image = Noise(40, 30).convertToFormat(QImage::Format_ARGB32);
    image.setPixel(3, 4, qRgba(10, 20, 30, 0));
    const QImage decoded = Decoded(platform::WritePng(image));
    EXPECT_TRUE(decoded == image.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(platform::WritePng(QImage()).isEmpty());
}

} // namespace
