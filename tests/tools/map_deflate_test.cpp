// The deflate data of DeflateMap, read back by zlib: every byte comes back, whole or in
// two bands joined, and the stream ends exactly where the data does.
#include "tools/galaxy/map_deflate.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

struct Inflated {
    std::string data;
    bool ended = false;  // the final block was read
    size_t unread = 0;   // bytes left after it
    bool failed = false; // zlib found the data wrong
};

Inflated Inflate(const std::string& deflated) {
    Inflated result;
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) {
        result.failed = true;
        return result;
    }
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
    z.avail_in = uInt(deflated.size());
    int status;
    do {
        char buffer[1 << 16];
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        status = inflate(&z, Z_NO_FLUSH);
        result.data.append(buffer, sizeof buffer - z.avail_out);
    } while (status == Z_OK);
    result.ended = status == Z_STREAM_END;
    result.failed = status != Z_STREAM_END && status != Z_BUF_ERROR;
    result.unread = z.avail_in;
    inflateEnd(&z);
    return result;
}

std::string Deflated(const uint8_t* data, size_t size, size_t pixel, size_t row, bool last) {
    std::string out;
    DeflateMap(data, size, pixel, row, last, out);
    return out;
}

Bytes Random(size_t size, uint32_t seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (uint8_t& b : bytes) {
        b = uint8_t(random());
    }
    return bytes;
}

// Rows of 3-byte pixels after a filter byte: white, with a few pixels of other colours
// that the rows below mostly repeat, so that matches are at the pixel before and the row
// above.
Bytes Rows(size_t width, size_t height, uint32_t seed) {
    std::mt19937 random(seed);
    const size_t stride = 3 * width + 1;
    Bytes bytes(stride * height, 0xFF);
    for (size_t y = 0; y < height; ++y) {
        uint8_t* row = &bytes[y * stride];
        row[0] = 0;
        if (y > 0 && random() % 4 != 0) {
            std::copy(row - stride + 1, row, row + 1);
            continue;
        }
        for (int dots = 0; dots < 40; ++dots) {
            const size_t x = random() % width;
            const uint32_t color = random();
            row[1 + 3 * x] = uint8_t(color);
            row[2 + 3 * x] = uint8_t(color >> 8);
            row[3 + 3 * x] = uint8_t(color >> 16);
        }
    }
    return bytes;
}

// A stretch of random bytes told apart from its repeat by more than the window: a match
// at that distance, if it were taken, would be read as a different one.
Bytes RepeatedBeyondTheWindow(size_t distance) {
    Bytes bytes = Random(distance, 5);
    const Bytes again(bytes.begin(), bytes.begin() + 20000);
    bytes.insert(bytes.end(), again.begin(), again.end());
    return bytes;
}

struct Case {
    const char* name;
    Bytes data;
    size_t pixel;
    size_t row;
    size_t maxSize; // of the whole, as one stream: that the matches were found
};

TEST(MapDeflate, ZlibInflatesWhatWasDeflated) {
    const Case cases[] = {
        {"empty", {}, 3, 100, 16},
        {"one byte", {0x41}, 3, 100, 16},
        {"incompressible, several blocks", Random(300000, 1), 3, 1000, 310000},
        {"a run longer than 258, by the pixel before", Bytes(100000, 0xFF), 3, 0, 1000},
        {"a run by the hash alone", Bytes(100000, 0x00), 0, 0, 1000},
        {"pixels and rows", Rows(701, 400, 2), 3, 3 * 701 + 1, 60000},
        {"rows of more than the window", Rows(12000, 12, 3), 3, 3 * 12000 + 1, 100000},
        {"a repeat beyond the window", RepeatedBeyondTheWindow(40000), 3, 40000, 70000},
        {"more than 65536 matches", Rows(20, 80000, 4), 3, 61, 1500000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string expected(c.data.begin(), c.data.end());
        const uint8_t* data = c.data.data();
        const size_t size = c.data.size();

        const std::string whole = Deflated(data, size, c.pixel, c.row, true);
        const Inflated inflated = Inflate(whole);
        EXPECT_FALSE(inflated.failed);
        EXPECT_TRUE(inflated.ended);
        EXPECT_EQ(inflated.unread, 0u);
        EXPECT_TRUE(inflated.data == expected);
        EXPECT_LE(whole.size(), c.maxSize);

        // Two bands: the first ends on a byte boundary with an empty stored block and
        // no final block, and the second follows it.
        const size_t half = size / 2;
        const std::string first = Deflated(data, half, c.pixel, c.row, false);
        ASSERT_GE(first.size(), 4u);
        EXPECT_EQ(first.substr(first.size() - 4), std::string("\x00\x00\xFF\xFF", 4));
        const Inflated band = Inflate(first);
        EXPECT_FALSE(band.failed);
        EXPECT_FALSE(band.ended);
        EXPECT_TRUE(band.data == expected.substr(0, half));

        const Inflated joined =
            Inflate(first + Deflated(data + half, size - half, c.pixel, c.row, true));
        EXPECT_FALSE(joined.failed);
        EXPECT_TRUE(joined.ended);
        EXPECT_EQ(joined.unread, 0u);
        EXPECT_TRUE(joined.data == expected);
    }
}

} // namespace
