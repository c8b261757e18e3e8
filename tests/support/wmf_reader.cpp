/*
 * Reads a placeable metafile strictly, giving up with a message at the first thing that does not
 * fit. Read turns the bytes into 16-bit words, checks both headers and then cuts out the records
 * one by one. Player carries the object table and drawing state from record to record and adds
 * each shape to the File with copies of the pen, brush or font in force. The header's object count
 * must be in the File before the first record is played, because Player checks against it.
 */
#include "tests/support/wmf_reader.h"

#include <algorithm>
#include <variant>

namespace wmf {
namespace {

// Record functions, from the format's documentation.
enum : uint16_t {
    EOF_RECORD = 0x0000,
    SETBKMODE = 0x0102,
    SETBKCOLOR = 0x0201,
    SETTEXTCOLOR = 0x0209,
    SETWINDOWORG = 0x020B,
    SETWINDOWEXT = 0x020C,
    LINETO = 0x0213,
    MOVETO = 0x0214,
    SELECTOBJECT = 0x012D,
    SETTEXTALIGN = 0x012E,
    DELETEOBJECT = 0x01F0,
    CREATEPENINDIRECT = 0x02FA,
    CREATEFONTINDIRECT = 0x02FB,
    CREATEBRUSHINDIRECT = 0x02FC,
    RECTANGLE = 0x041B,
    POLYGON = 0x0324,
    TEXTOUT = 0x0521,
};

constexpr uint16_t kOpaque = 2;

using Object = std::variant<std::monostate, Pen, Brush, Font>;

// The low word comes first in the file: 0xCDD7 followed by 0x9AC6 gives 0x9AC6CDD7.
uint32_t Dword(uint16_t low, uint16_t high) {
    return uint32_t(low) | (uint32_t(high) << 16);
}

// Each word holds two characters, low byte first. A count of 3 over 0x4241 and 0x0043 gives "ABC",
// and the last high byte is ignored. The caller makes sure the words are there.
std::string Bytes(const std::vector<uint16_t>& words, size_t from, size_t count) {
    std::string s;
    for (size_t i = 0; i < count; ++i) {
        uint16_t w = words[from + i / 2];
        s.push_back(char(i % 2 == 0 ? w & 0xFF : w >> 8));
    }
    return s;
}

// Plays the records: the object table, the state, what is drawn.
class Player {
  public:
    explicit Player(File& file) : file_(file) {}

    // Returns false with error set when the record cannot be played. Coordinates are stored y
    // before x in most records, which is why the indexes run backwards below.
    bool play(const Record& r, std::string& error) {
        const std::vector<uint16_t>& p = r.params;
        // Has to pass before p is indexed. More parameters than needed are accepted.
        auto need = [&](size_t count) {
            if (p.size() < count) {
                error = "record " + std::to_string(r.function) + " has too few parameters";
                return false;
            }
            return true;
        };
        switch (r.function) {
        case SETWINDOWORG:
        case SETWINDOWEXT:
            if (!need(2)) {
                return false;
            }
            (r.function == SETWINDOWORG ? file_.windowOrgY : file_.windowExtY) = int16_t(p[0]);
            (r.function == SETWINDOWORG ? file_.windowOrgX : file_.windowExtX) = int16_t(p[1]);
            return true;
        case SETTEXTCOLOR:
        case SETBKCOLOR:
            if (!need(2)) {
                return false;
            }
            (r.function == SETTEXTCOLOR ? textColor_ : bkColor_) = Dword(p[0], p[1]);
            return true;
        case SETBKMODE:
        case SETTEXTALIGN:
            if (!need(1)) {
                return false;
            }
            (r.function == SETBKMODE ? bkMode_ : align_) = p[0];
            return true;
        case CREATEPENINDIRECT:
            // The width is stored as a point, of which only x counts, so p[2] is skipped.
            return need(5) && create(Pen{p[0], int16_t(p[1]), Dword(p[3], p[4])}, error);
        case CREATEBRUSHINDIRECT:
            // The fourth word, the hatch, must be present but is not kept.
            return need(4) && create(Brush{p[0], Dword(p[1], p[2])}, error);
        case CREATEFONTINDIRECT: {
            if (!need(9)) {
                return false;
            }
            // The face name fills whatever follows the nine fixed words.
            std::string face = Bytes(p, 9, (p.size() - 9) * 2);
            // Cuts at the first zero byte. Without one, find returns npos and min keeps the full
            // length.
            face.resize(std::min(face.find('\0'), face.size()));
            return create(Font{int16_t(p[0]), int16_t(p[4]), uint8_t(p[6] >> 8), face}, error);
        }
        case SELECTOBJECT:
            return need(1) && select(p[0], error);
        case DELETEOBJECT:
            return need(1) && remove(p[0], error);
        case MOVETO:
            if (!need(2)) {
                return false;
            }
            x_ = int16_t(p[1]);
            y_ = int16_t(p[0]);
            return true;
        case LINETO: {
            if (!need(2) || !ready(pen_, "a line", error)) {
                return false;
            }
            // The line starts at the current position and its end becomes the next start, so
            // successive LINETO records form a connected path.
            Line line{x_, y_, int16_t(p[1]), int16_t(p[0]), *pen_};
            file_.lines.push_back(line);
            x_ = line.x2;
            y_ = line.y2;
            return true;
        }
        case RECTANGLE:
            if (!need(4) || !ready(pen_, "a rectangle", error) ||
                !ready(brush_, "a rectangle", error)) {
                return false;
            }
            // The file stores bottom, right, top, left; reading from p[3] down to p[0] gives left,
            // top, right, bottom.
            file_.rectangles.push_back(
                {int16_t(p[3]), int16_t(p[2]), int16_t(p[1]), int16_t(p[0]), *pen_, *brush_});
            return true;
        case POLYGON: {
            // The first check makes p[0] readable for the second. A triangle needs 1 + 2 * 3 = 7
            // words.
            if (!need(1) || !need(1 + 2 * size_t(p[0])) || !ready(pen_, "a polygon", error) ||
                !ready(brush_, "a polygon", error)) {
                return false;
            }
            Polygon polygon{{}, *pen_, *brush_};
            for (size_t i = 0; i < p[0]; ++i) {
                // Corners are stored x before y, unlike the other coordinates here.
                polygon.corners.emplace_back(int16_t(p[1 + 2 * i]), int16_t(p[2 + 2 * i]));
            }
            file_.polygons.push_back(polygon);
            return true;
        }
        case TEXTOUT: {
            if (!need(1)) {
                return false;
            }
            const size_t length = p[0];
            // The text is padded to whole words and followed by y and x. For 5 characters it takes
            // 3 words, so 6 are needed, with y in p[4] and x in p[5]. A background colour is
            // demanded only in opaque mode; otherwise an unset one is recorded as 0.
            if (!need(1 + (length + 1) / 2 + 2) || !ready(font_, "a text", error) ||
                !ready(textColor_, "a text", error) || !ready(bkMode_, "a text", error) ||
                !ready(align_, "a text", error) ||
                (*bkMode_ == kOpaque && !ready(bkColor_, "an opaque text", error))) {
                return false;
            }
            const size_t at = 1 + (length + 1) / 2;
            file_.texts.push_back({int16_t(p[at + 1]), int16_t(p[at]), Bytes(p, 1, length), *align_,
                                   *textColor_, *bkMode_, bkColor_.value_or(0), *font_});
            return true;
        }
        default:
            error = "unexpected record " + std::to_string(r.function);
            return false;
        }
    }

  private:
    // An empty optional means that no record has set the value yet. Drawing with a default the
    // file leaves unstated is an error.
    template <class T> bool ready(const std::optional<T>& v, const char* what, std::string& error) {
        if (!v) {
            error = std::string(what) + " is drawn with a state the file never set";
        }
        return v.has_value();
    }

    // A new object takes the lowest free place of the table.
    bool create(Object object, std::string& error) {
        // With a pen at 0, nothing at 1 and a font at 2, the next object goes to 1. Later records
        // refer to objects by place, so this order has to match the one the writer counted on.
        auto free = std::find_if(table_.begin(), table_.end(), [](const Object& o) {
            return std::holds_alternative<std::monostate>(o);
        });
        if (free == table_.end()) {
            // The header's count limits how many places exist at once, not how many objects are
            // created in all, since freed places are used again.
            if (table_.size() >= file_.objects) {
                error = "more objects than the header's count of " + std::to_string(file_.objects);
                return false;
            }
            table_.push_back(object);
        } else {
            *free = object;
        }
        return true;
    }

    bool select(uint16_t place, std::string& error) {
        // A place beyond the table gives null, which falls through to the same error as an empty
        // place.
        const Object* o = place < table_.size() ? &table_[place] : nullptr;
        if (const Pen* pen = o ? std::get_if<Pen>(o) : nullptr) {
            // The object is copied for drawing, while its place is remembered so that remove can
            // refuse it.
            pen_ = *pen;
            selected_[0] = place;
        } else if (const Brush* brush = o ? std::get_if<Brush>(o) : nullptr) {
            brush_ = *brush;
            selected_[1] = place;
        } else if (const Font* font = o ? std::get_if<Font>(o) : nullptr) {
            font_ = *font;
            selected_[2] = place;
        } else {
            error = "select of the empty object place " + std::to_string(place);
            return false;
        }
        return true;
    }

    bool remove(uint16_t place, std::string& error) {
        if (place >= table_.size() || std::holds_alternative<std::monostate>(table_[place])) {
            error = "delete of the empty object place " + std::to_string(place);
            return false;
        }
        // Another object of the same kind must be selected first. Thus a remembered place never
        // refers to an emptied or reused one.
        if (std::find(selected_.begin(), selected_.end(), place) != selected_.end()) {
            error = "delete of the selected object " + std::to_string(place);
            return false;
        }
        table_[place] = std::monostate{};
        return true;
    }

    // Only a reference, so the File must outlive the player.
    File& file_;
    std::vector<Object> table_;
    // One entry for each kind: pen, brush and font, in that order.
    std::vector<std::optional<uint16_t>> selected_ = {std::nullopt, std::nullopt, std::nullopt};
    std::optional<Pen> pen_;
    std::optional<Brush> brush_;
    std::optional<Font> font_;
    std::optional<uint32_t> textColor_, bkColor_;
    std::optional<uint16_t> bkMode_, align_;
    int16_t x_ = 0, y_ = 0;
};

} // namespace

std::optional<File> Read(const std::vector<uint8_t>& bytes, std::string& error) {
    constexpr size_t kPlaceableWords = 11, kHeaderWords = 9;
    // At least 2 * (11 + 9) = 40 bytes, which lets both headers be read below without further
    // checks.
    if (bytes.size() % 2 != 0 || bytes.size() < 2 * (kPlaceableWords + kHeaderWords)) {
        error = "not a whole number of words, or shorter than the two headers";
        return std::nullopt;
    }
    std::vector<uint16_t> w(bytes.size() / 2);
    for (size_t i = 0; i < w.size(); ++i) {
        w[i] = uint16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    if (Dword(w[0], w[1]) != 0x9AC6CDD7) {
        error = "no placeable key";
        return std::nullopt;
    }
    uint16_t checksum = 0;
    // The eleventh word must equal the exclusive or of the ten before it.
    for (size_t i = 0; i < 10; ++i) {
        checksum ^= w[i];
    }
    if (checksum != w[10]) {
        error = "the placeable header's checksum is wrong";
        return std::nullopt;
    }
    File file{};
    file.left = int16_t(w[3]);
    file.top = int16_t(w[4]);
    file.right = int16_t(w[5]);
    file.bottom = int16_t(w[6]);
    file.inch = w[7];
    const uint16_t* h = &w[kPlaceableWords];
    // The metafile header counts words from its own start, so the placeable header is left out: a
    // file of 50 words must state 39.
    const size_t metaWords = w.size() - kPlaceableWords;
    if ((h[0] != 1 && h[0] != 2) || h[1] != kHeaderWords || h[2] != 0x0300) {
        error = "the metafile header's type, size or version is wrong";
        return std::nullopt;
    }
    if (Dword(h[3], h[4]) != metaWords) {
        error = "the metafile header gives " + std::to_string(Dword(h[3], h[4])) +
                " words, the file has " + std::to_string(metaWords);
        return std::nullopt;
    }
    file.objects = h[5];
    file.maxRecord = Dword(h[6], h[7]);
    Player player(file);
    uint32_t largest = 0;
    size_t at = kPlaceableWords + kHeaderWords;
    while (true) {
        // Three words, two for the size and one for the function, are the shortest record and must
        // be there before they are read.
        if (at + 3 > w.size()) {
            error = "the records end without an end-of-file record";
            return std::nullopt;
        }
        const uint32_t size = Dword(w[at], w[at + 1]);
        // The size includes those three words. A smaller one is refused, as 0 would keep the loop
        // at the same place for ever.
        if (size < 3 || at + size > w.size()) {
            error = "a record of " + std::to_string(size) + " words at word " + std::to_string(at) +
                    " does not fit";
            return std::nullopt;
        }
        largest = std::max(largest, size);
        Record record{w[at + 2],
                      std::vector<uint16_t>(w.begin() + long(at) + 3, w.begin() + long(at + size))};
        at += size;
        // The end record is kept in the list but not played, since play would reject it as
        // unexpected. It has already counted towards the largest size.
        if (record.function == EOF_RECORD) {
            file.records.push_back(record);
            break;
        }
        if (!player.play(record, error)) {
            return std::nullopt;
        }
        file.records.push_back(std::move(record));
    }
    if (at != w.size()) {
        error = "bytes follow the end-of-file record";
        return std::nullopt;
    }
    // This can be compared only now that every record has been measured.
    if (largest != file.maxRecord) {
        error = "the header's largest record is " + std::to_string(file.maxRecord) +
                " words, the largest is " + std::to_string(largest);
        return std::nullopt;
    }
    return file;
}

} // namespace wmf
