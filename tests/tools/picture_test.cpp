// The pictures zenorama-galaxy writes: its PNG encoder gives back every pixel it was
// given, and a picture replaces the old one whole.
#include "tests/support/scratch_dir.h"
#include "tools/galaxy/picture_file.h"
#include "tools/galaxy/png_file.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sys/stat.h>

namespace fs = std::filesystem;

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

// The image's pixels (32 bits each) as EncodePng takes them, and its PNG.
QByteArray Encoded(const QImage& image) {
    const std::string png = EncodePng(PngPixels{
        reinterpret_cast<const uint32_t*>(image.constBits()), image.width(), image.height(),
        size_t(image.bytesPerLine()) / 4, image.dotsPerMeterX(), image.dotsPerMeterY()});
    return QByteArray(png.data(), qsizetype(png.size()));
}

// Sizes that split into no band, into several, and into rows of odd lengths.
TEST(PngFile, DecodesToTheSamePixels) {
    struct Case {
        const char* name;
        QImage image;
    };
    const Case cases[] = {
        {"one pixel", Noise(1, 1)},
        {"noise, odd width, a few bands", Noise(333, 257)},
        {"tall and narrow, the most bands", Noise(3, 1000)},
        {"map-like", MapLike(1115)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = c.image;
        image.setDotsPerMeterX(7874);
        image.setDotsPerMeterY(3780);
        const QImage decoded = Decoded(Encoded(image));
        ASSERT_EQ(decoded.size(), image.size());
        EXPECT_TRUE(decoded == image);
        EXPECT_EQ(decoded.dotsPerMeterX(), 7874);
        EXPECT_EQ(decoded.dotsPerMeterY(), 3780);
    }
}

// The fast compression is made for mostly white maps: they come out smaller than Qt's
// default encoding of the same pixels, not larger.
TEST(PngFile, MapsAreNoLargerThanQtsEncoding) {
    const QImage map = MapLike(1115);
    EXPECT_LT(Encoded(map).size(), QtPng(map).size());
}

TEST(PngFile, AlphaIsLeftOutAndNoPixelsGiveNothing) {
    QImage image = Noise(40, 30).convertToFormat(QImage::Format_ARGB32);
    image.setPixel(3, 4, qRgba(10, 20, 30, 0));
    const QImage decoded = Decoded(Encoded(image));
    EXPECT_TRUE(decoded == image.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(EncodePng(PngPixels{}).empty());
    EXPECT_TRUE(EncodePng(PngRows{}).empty());
}

class PictureFile : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(scratch.Path().empty()); }
    std::string Path(const char* name) const { return scratch.PathOf(name).string(); }
    static QByteArray Read(const std::string& path) {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    size_t Entries() const {
        return size_t(std::distance(fs::directory_iterator(scratch.Path()), {}));
    }
    ScratchDir scratch;
};

TEST_F(PictureFile, ReplacesTheOldPictureAndKeepsItsPermissions) {
    ASSERT_EQ(WritePicture(Path("map.png"), "old"), "");
    ASSERT_EQ(chmod(Path("map.png").c_str(), 0640), 0);
    ASSERT_EQ(WritePicture(Path("map.png"), "new picture"), "");
    EXPECT_EQ(Read(Path("map.png")), "new picture");
    struct stat info;
    ASSERT_EQ(stat(Path("map.png").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), 1u); // no temporary file left beside it
}

TEST_F(PictureFile, WritesThroughASymbolicLink) {
    ASSERT_EQ(WritePicture(Path("real.png"), "old"), "");
    fs::create_symlink(scratch.PathOf("real.png"), scratch.PathOf("link.png"));
    ASSERT_EQ(WritePicture(Path("link.png"), "new"), "");
    EXPECT_TRUE(fs::is_symlink(scratch.PathOf("link.png")));
    EXPECT_EQ(Read(Path("real.png")), "new");
}

// A picture that cannot take the old one's place leaves it as it was, and no temporary
// file behind: here the name is a folder with something in it.
TEST_F(PictureFile, AFailureLeavesWhatWasThere) {
    fs::create_directory(scratch.PathOf("map.png"));
    ASSERT_EQ(WritePicture(Path("map.png/inside"), "kept"), "");
    const std::string error = WritePicture(Path("map.png"), "new");
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Read(Path("map.png/inside")), "kept");
    EXPECT_EQ(Entries(), 1u);
    EXPECT_EQ(WritePicture(Path("no-such-folder/map.png"), "new"), "No such file or directory");
}

} // namespace
