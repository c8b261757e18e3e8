// A reader of placeable Windows metafiles for tests: it parses the file, checks the
// headers (key, checksum, sizes, object count) and every record's bounds, plays the
// object table, and lists what the file draws with the state it draws it in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wmf {

struct Record {
    uint16_t function;
    std::vector<uint16_t> params;
};

struct Pen {
    uint16_t style;
    int16_t width;
    uint32_t color;
};

struct Brush {
    uint16_t style;
    uint32_t color;
};

struct Font {
    int16_t height;
    int16_t weight;
    uint8_t charSet;
    std::string face;
};

struct Text {
    int16_t x, y;
    std::string text;
    uint16_t align;
    uint32_t color;
    uint16_t bkMode;
    uint32_t bkColor; // as set; meaningful when bkMode is opaque
    Font font;
};

struct Line {
    int16_t x1, y1, x2, y2;
    Pen pen;
};

struct Rectangle {
    int16_t left, top, right, bottom;
    Pen pen;
    Brush brush;
};

struct Polygon {
    std::vector<std::pair<int16_t, int16_t>> corners; // x, y
    Pen pen;
    Brush brush;
};

struct File {
    // The placeable header.
    int16_t left, top, right, bottom;
    uint16_t inch;
    // The metafile header.
    uint16_t objects;
    uint32_t maxRecord;
    // The window the records set.
    int16_t windowOrgX, windowOrgY, windowExtX, windowExtY;
    std::vector<Record> records;
    std::vector<Text> texts;
    std::vector<Line> lines;
    std::vector<Rectangle> rectangles;
    std::vector<Polygon> polygons;
};

// The file, or nothing with `error` telling the first fault found.
std::optional<File> Read(const std::vector<uint8_t>& bytes, std::string& error);

} // namespace wmf
