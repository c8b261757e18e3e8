// The recorded calls of a metafile written as a placeable Windows metafile: the
// placeable header, the metafile header, the records, the end-of-file record. Every
// value is little-endian; records are counted in 16-bit words.
#include "platform/wmf.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {
namespace {

// Record functions.
constexpr uint16_t kEof = 0x0000;
constexpr uint16_t kSetBkMode = 0x0102;
constexpr uint16_t kSetBkColor = 0x0201;
constexpr uint16_t kSetTextColor = 0x0209;
constexpr uint16_t kSetWindowOrg = 0x020B;
constexpr uint16_t kSetWindowExt = 0x020C;
constexpr uint16_t kLineTo = 0x0213;
constexpr uint16_t kMoveTo = 0x0214;
constexpr uint16_t kSelectObject = 0x012D;
constexpr uint16_t kSetTextAlign = 0x012E;
constexpr uint16_t kDeleteObject = 0x01F0;
constexpr uint16_t kCreatePenIndirect = 0x02FA;
constexpr uint16_t kCreateFontIndirect = 0x02FB;
constexpr uint16_t kCreateBrushIndirect = 0x02FC;
constexpr uint16_t kRectangle = 0x041B;
constexpr uint16_t kPolygon = 0x0324;
constexpr uint16_t kTextOut = 0x0521;

// The first two words of the file, low half first; they count towards the checksum like the rest
// of that header.
constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr uint16_t kTwipsPerInch = 1440;
constexpr uint16_t kHeaderWords = 9;
constexpr uint16_t kRecordHeaderWords = 3; // the size (two words) and the function
constexpr uint16_t kDiskMetafile = 2;
constexpr uint16_t kVersion3 = 0x0300;

uint16_t Low(uint32_t v) {
    return uint16_t(v & 0xFFFF);
}
uint16_t High(uint32_t v) {
    return uint16_t(v >> 16);
}

// Saturates instead of wrapping: the difference of two 16-bit coordinates can need 17 bits. 30000
// - (-10000) = 40000 becomes 32767, where a bare cast would give -25536 and throw the point to the
// other side.
int16_t Clamp16(int32_t v) {
    return int16_t(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

// The records after the metafile header, with the counts the header gives.
class RecordWriter {
  public:
    // For records whose parameters are known at once; the others use begin, word and end.
    void add(uint16_t function, std::initializer_list<uint16_t> params) {
        begin(function);
        words_.insert(words_.end(), params);
        end();
    }
    // Leaves two zero words for the size, which end fills in. There is one start_, so a record
    // must be ended before the next begins, and add counts as a beginning too.
    void begin(uint16_t function) {
        start_ = words_.size();
        words_.insert(words_.end(), {0, 0, function});
    }
    void word(uint16_t w) { words_.push_back(w); }
    void end() {
        // The size includes the three header words: a MoveTo with its two parameters counts 5.
        uint32_t size = uint32_t(words_.size() - start_);
        words_[start_] = Low(size);
        words_[start_ + 1] = High(size);
        largest_ = std::max(largest_, size);
    }
    const std::vector<uint16_t>& words() const { return words_; }
    uint32_t largest() const { return largest_; }

  private:
    std::vector<uint16_t> words_;
    size_t start_ = 0;
    uint32_t largest_ = 0;
};

// The objects the file has made, by their place in the reader's object table: a new
// object takes the lowest free place, a deleted one frees it.
class ObjectTable {
  public:
    // With places 0 and 1 in use and 0 released, the next object gets 0 again. When no place is
    // free, find returns the end, whose index is the place about to be appended.
    uint16_t take() {
        auto free = std::find(used_.begin(), used_.end(), false);
        size_t place = size_t(free - used_.begin());
        if (free == used_.end()) {
            used_.push_back(true);
        } else {
            *free = true;
        }
        return uint16_t(place);
    }
    // The place must be one that take gave out, since it indexes the table unchecked. The table
    // never shrinks, so capacity is the highest number of objects alive at once.
    void release(uint16_t place) { used_[place] = false; }
    uint16_t capacity() const { return uint16_t(used_.size()); }

  private:
    std::vector<bool> used_;
};

// Indexes selected_, which has one entry for each kind.
enum Slot : size_t { kPenSlot, kBrushSlot, kFontSlot };

// Turns the recorded calls into records one by one. The constructor sets the mapping, write takes
// the calls in drawing order, and finish, called once at the end, closes the records and puts the
// headers before them. Pens, brushes, fonts and text settings are written only when a drawing call
// needs one that differs from what the file last set.
class WmfWriter {
  public:
    WmfWriter(int16_t width, int16_t height) : width_(width), height_(height) {
        records_.add(kSetWindowOrg, {0, 0});
        // Parameters stand in reverse of the GDI call's order, so height comes before width and,
        // below, y before x.
        records_.add(kSetWindowExt, {uint16_t(height), uint16_t(width)});
    }

    void write(const GdiCall& c) {
        const int16_t* a = c.args;
        switch (c.op) {
        case GdiOp::SetWindowOrg:
            // Writes no record: the origin is taken out of the coordinates by turn instead. With
            // the origin at (0, 1000), the point (100, 900) is written as (100, 100).
            origin_ = {a[0], a[1]};
            break;
        case GdiOp::TextOut:
            // An empty text draws nothing, so it doesn't cause font or colour records either.
            if (!c.text.empty()) {
                textOut(c);
            }
            break;
        case GdiOp::MoveTo: {
            POINT p = turn(a[0], a[1]);
            records_.add(kMoveTo, {uint16_t(p.y), uint16_t(p.x)});
            break;
        }
        case GdiOp::LineTo: {
            usePen(c.state.pen);
            POINT p = turn(a[0], a[1]);
            records_.add(kLineTo, {uint16_t(p.y), uint16_t(p.x)});
            break;
        }
        case GdiOp::Rectangle: {
            usePen(c.state.pen);
            useBrush(c.state.brush);
            POINT p = turn(a[0], a[1]);
            POINT q = turn(a[2], a[3]);
            // Bottom, right, top, left. The corners are sorted after turning, because turning
            // swaps upper and lower: with the origin at (0, 1000), corners (10, 900) and (200,
            // 400) turn to (10, 100) and (200, 600) and are written as 600, 200, 100, 10.
            records_.add(kRectangle, {uint16_t(std::max(p.y, q.y)), uint16_t(std::max(p.x, q.x)),
                                      uint16_t(std::min(p.y, q.y)), uint16_t(std::min(p.x, q.x))});
            break;
        }
        case GdiOp::Polygon: {
            // Pen and brush come before begin: they may write records of their own, which would
            // break up an open polygon record.
            usePen(c.state.pen);
            useBrush(c.state.brush);
            records_.begin(kPolygon);
            records_.word(uint16_t(c.points.size()));
            // Here x comes before y, unlike in the other records. Three corners make a record of 3
            // + 1 + 6 = 10 words.
            for (POINT corner : c.points) {
                POINT p = turn(corner.x, corner.y);
                records_.word(uint16_t(p.x));
                records_.word(uint16_t(p.y));
            }
            records_.end();
            break;
        }
        // The state calls take effect through the state each drawing call carries; the
        // mapping is the file's own.
        default:
            break;
        }
    }

    std::vector<uint8_t> finish() {
        records_.add(kEof, {});
        const std::vector<uint16_t>& body = records_.words();
        // In words, from the metafile header to the end-of-file record; the placeable header isn't
        // counted.
        const uint32_t size = kHeaderWords + uint32_t(body.size());
        // The bounding box runs from (0, 0) to the picture's extent, at 1440 units an inch: a
        // width of 2880 is two inches.
        std::array<uint16_t, 10> placeable = {
            Low(kPlaceableKey), High(kPlaceableKey), 0, 0, 0, uint16_t(width_),
            uint16_t(height_),  kTwipsPerInch,       0, 0};
        // The exclusive or of the ten words before it.
        uint16_t checksum = 0;
        for (uint16_t w : placeable) {
            checksum ^= w;
        }
        std::vector<uint16_t> words(placeable.begin(), placeable.end());
        words.push_back(checksum);
        // These nine words are what kHeaderWords counts. The table capacity and the largest record
        // are final only now that every record has been added.
        words.insert(words.end(),
                     {kDiskMetafile, kHeaderWords, kVersion3, Low(size), High(size),
                      objects_.capacity(), Low(records_.largest()), High(records_.largest()), 0});
        words.insert(words.end(), body.begin(), body.end());
        std::vector<uint8_t> bytes;
        bytes.reserve(words.size() * 2);
        // Splitting by shifts gives the low byte first whatever the host's byte order.
        for (uint16_t w : words) {
            bytes.push_back(uint8_t(w & 0xFF));
            bytes.push_back(uint8_t(w >> 8));
        }
        return bytes;
    }

  private:
    // From the picture's logical units (y upwards, the window origin at the top-left
    // corner) to the file's (y downwards from the top-left corner).
    POINT turn(int16_t x, int16_t y) const {
        // Widened before subtracting, so that the clamp sees the true difference.
        return {Clamp16(int32_t(x) - origin_.x), Clamp16(int32_t(origin_.y) - y)};
    }

    void textOut(const GdiCall& c) {
        const GdiCallState& s = c.state;
        useFont(s.font);
        // An empty optional is unequal to any value, so the first text writes its settings even
        // where they match a common default.
        if (textColor_ != s.textColor) {
            textColor_ = s.textColor;
            records_.add(kSetTextColor, {Low(s.textColor), High(s.textColor)});
        }
        if (bkMode_ != s.bkMode) {
            bkMode_ = s.bkMode;
            records_.add(kSetBkMode, {uint16_t(s.bkMode)});
        }
        // A transparent text doesn't use the background colour, so a change is held back until an
        // opaque text needs it.
        if (s.bkMode == OPAQUE && bkColor_ != s.bkColor) {
            bkColor_ = s.bkColor;
            records_.add(kSetBkColor, {Low(s.bkColor), High(s.bkColor)});
        }
        // The recorded point is where the text went, also when it was drawn at the
        // current position.
        const uint16_t align = uint16_t(s.textAlign & ~TA_UPDATECP);
        if (textAlign_ != align) {
            textAlign_ = align;
            records_.add(kSetTextAlign, {align});
        }
        POINT p = turn(c.args[0], c.args[1]);
        // The length field is a signed 16-bit number, so a longer text is cut at 32767 bytes.
        const std::string_view text = c.text.size() > size_t(INT16_MAX)
                                          ? std::string_view(c.text).substr(0, INT16_MAX)
                                          : std::string_view(c.text);
        records_.begin(kTextOut);
        records_.word(uint16_t(text.size()));
        // Two characters a word, the first in the low byte, an odd end padded with zero: "abc"
        // gives length 3 and the words 0x6261, 0x0063. The uint8_t casts keep characters above
        // 0x7F from sign-extending over their neighbour.
        for (size_t i = 0; i < text.size(); i += 2) {
            uint8_t second = i + 1 < text.size() ? uint8_t(text[i + 1]) : 0;
            records_.word(uint16_t(uint8_t(text[i]) | (second << 8)));
        }
        records_.word(uint16_t(p.y));
        records_.word(uint16_t(p.x));
        records_.end();
    }

    void usePen(const PenDesc& pen) {
        if (pen_ == pen) {
            return;
        }
        pen_ = pen;
        // The width is stored as a point, whose y is the 0 after it.
        records_.add(kCreatePenIndirect, {uint16_t(pen.style), uint16_t(pen.width), 0,
                                          Low(pen.color), High(pen.color)});
        select(kPenSlot);
    }

    void useBrush(const BrushDesc& brush) {
        if (brush_ == brush) {
            return;
        }
        brush_ = brush;
        records_.add(kCreateBrushIndirect,
                     {uint16_t(brush.style), Low(brush.color), High(brush.color), 0});
        select(kBrushSlot);
    }

    void useFont(const FontDesc& font) {
        if (font_ == font) {
            return;
        }
        font_ = font;
        const LOGFONT& f = font.log;
        // Always 28 words: 3 of header, 5 of numbers, 4 of packed bytes and 16 of face name.
        records_.begin(kCreateFontIndirect);
        for (int16_t v : {f.lfHeight, f.lfWidth, f.lfEscapement, f.lfOrientation, f.lfWeight}) {
            records_.word(uint16_t(v));
        }
        const std::array<BYTE, 8> bytes = {f.lfItalic,  f.lfUnderline,     f.lfStrikeOut,
                                           f.lfCharSet, f.lfOutPrecision,  f.lfClipPrecision,
                                           f.lfQuality, f.lfPitchAndFamily};
        for (size_t i = 0; i < bytes.size(); i += 2) {
            records_.word(uint16_t(bytes[i] | (bytes[i + 1] << 8)));
        }
        // The face name with its terminating zero, in the full 32 bytes.
        const std::string_view face(f.lfFaceName, strnlen(f.lfFaceName, LF_FACESIZE - 1));
        // The face has at most LF_FACESIZE - 1 characters, so the last byte is zero even for a
        // name that fills the field.
        for (size_t i = 0; i < size_t(LF_FACESIZE); i += 2) {
            uint8_t first = i < face.size() ? uint8_t(face[i]) : 0;
            uint8_t second = i + 1 < face.size() ? uint8_t(face[i + 1]) : 0;
            records_.word(uint16_t(first | (second << 8)));
        }
        records_.end();
        select(kFontSlot);
    }

    // The object just created takes a place in the table and is selected; the one of
    // the same kind it replaces is deleted.
    void select(Slot slot) {
        // Taken before the old place is released, as the reader still holds the old object when it
        // creates the new one. Successive pens alone thus get places 0, 1, 0; releasing first
        // would make the numbers disagree with the reader's table.
        uint16_t place = objects_.take();
        records_.add(kSelectObject, {place});
        if (std::optional<uint16_t> old = std::exchange(selected_[slot], place)) {
            records_.add(kDeleteObject, {*old});
            objects_.release(*old);
        }
    }

    int16_t width_;
    int16_t height_;
    RecordWriter records_;
    ObjectTable objects_;
    POINT origin_{0, 0};
    // What the file has set so far; nothing at its start, whatever a reader's defaults.
    std::optional<PenDesc> pen_;
    std::optional<BrushDesc> brush_;
    std::optional<FontDesc> font_;
    std::optional<COLORREF> textColor_;
    std::optional<COLORREF> bkColor_;
    std::optional<int16_t> bkMode_;
    std::optional<uint16_t> textAlign_;
    // The table place of the selected object of each Slot; empty until the first is made.
    std::array<std::optional<uint16_t>, 3> selected_;
};

} // namespace

std::vector<uint8_t> PlaceableMetaFile(const TwipsPicture& picture) {
    WmfWriter writer(picture.xExt, picture.yExt);
    for (const GdiCall& call : picture.calls) {
        writer.write(call);
    }
    return writer.finish();
}

} // namespace platform
