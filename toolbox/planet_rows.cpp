/*
 * Writes a galaxy's planets as CSV and reads planet rows back from CSV or JSON, recording each
 * fault as a Refusal beside the rows it could read. Both readers check the size of the text first.
 * The CSV reader then maps the header to known columns and fills each row field by field; the JSON
 * reader lets a SAX parser drive a small state machine that gathers one planet's values and judges
 * them when its object closes. A row is kept only if all its known fields were read, so callers
 * must look at the refusals as well as the rows.
 */
#include "toolbox/planet_rows.h"

#include "platform/codepage.h"
#include "toolbox/csv.h"
#include "toolbox/number_text.h"
#include "toolbox/output_text.h"
#include "toolbox/utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <set>

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char above 0x7F can be.
std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Strips spaces only, so a tab stays part of the text. A text of nothing but spaces gives "",
// which the explicit npos test keeps away from substr.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? ""
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A text of exactly kMaxTableBytes still passes. The shift by 20 turns bytes into MB: 16777216 >>
// 20 is 16.
bool TooLarge(std::string_view text, std::vector<Refusal>& refusals) {
    if (text.size() <= kMaxTableBytes) {
        return false;
    }
    refusals.push_back({0, "",
                        "the table is larger than " + std::to_string(kMaxTableBytes >> 20) +
                            " MB (" + std::to_string(kMaxTableBytes) +
                            " bytes), the most import reads"});
    return true;
}

std::string TooManyRows() {
    return "more than " + std::to_string(kMaxTableRows) + " rows: a galaxy has " +
           std::to_string(NUM_PLANETS) + " planets, and a table names each at most once";
}

// Sets the row's field from its text; false with a refusal when it cannot be read.
bool TakeField(PlanetRow& row, const std::string& column, const std::string& text,
               std::vector<Refusal>& refusals) {
    // Returns false so that a failing branch can record its reason and leave in one statement.
    auto refuse = [&](const std::string& reason) {
        refusals.push_back({row.line, column, reason});
        return false;
    };
    if (column == "id") {
        const auto id = ReadNumber(text, 99999);
        if (!id) {
            return refuse("'" + TerminalUtf8(text) + "' is not a planet number");
        }
        row.id = *id;
    } else if (column == "name") {
        // PlanetName can leave its output half filled when it fails, so the row gets the name only
        // after it has succeeded.
        std::string ansi;
        if (const auto reason = PlanetName(text, ansi)) {
            return refuse(*reason);
        }
        row.name = ansi;
    } else if (column == "x" || column == "y") {
        const auto value = ReadNumber(text, 65535);
        if (!value) {
            return refuse("'" + TerminalUtf8(text) + "' is not a coordinate from 0 to 65535");
        }
        (column == "x" ? row.x : row.y) = static_cast<uint16_t>(*value);
    } else if (column == "placed") {
        // The comparison is exact: "01", "true" or " 1" is refused rather than read as a flag.
        if (text != "0" && text != "1") {
            return refuse("'" + TerminalUtf8(text) + "' is not 1 (on the map) or 0 (removed)");
        }
        row.placed = text == "1";
    }
    return true;
}

// The known column of each position of the header ("" for one ignored), with a refusal
// for each known column that comes more than once and for a missing id.
std::vector<std::string> HeaderColumns(const CsvRecord& header, std::vector<Refusal>& refusals) {
    // Gets one entry for each heading, ignored ones included, so that columns[c] always describes
    // field c of a later record.
    std::vector<std::string> columns;
    // Runs parallel to kPlanetColumns. Repeats are counted here and reported below, so a column
    // that comes three times gives one refusal, not two.
    size_t count[std::size(kPlanetColumns)] = {};
    for (const std::string& heading : header.fields) {
        // Headings match whatever their case and outer spaces: " ID " becomes "id".
        const std::string name = Lower(Trimmed(heading));
        const auto known = std::find(std::begin(kPlanetColumns), std::end(kPlanetColumns), name);
        if (known != std::end(kPlanetColumns)) {
            ++count[known - std::begin(kPlanetColumns)];
        }
        columns.push_back(known != std::end(kPlanetColumns) ? name : "");
    }
    for (size_t c = 0; c < std::size(kPlanetColumns); ++c) {
        if (count[c] > 1) {
            refusals.push_back(
                {header.line, kPlanetColumns[c],
                 "the column appears " +
                     (count[c] == 2 ? std::string("twice") : std::to_string(count[c]) + " times")});
        }
    }
    // Index 0 is id because kPlanetColumns lists it first; reordering that array would break this
    // test.
    if (count[0] == 0) {
        refusals.push_back({header.line, "id", "the header has no id column"});
    }
    return columns;
}

// The lines of the text, counted up to a byte as the reader goes on: the positions asked
// for grow, so each byte is counted once.
class LineCounter {
  public:
    explicit LineCounter(std::string_view text) : text_(text) {}
    // The line and column, from 1, of the byte at offset.
    std::pair<int, int> At(size_t offset) {
        // An offset past the end is answered as the end of the text, which keeps the loop below
        // within bounds.
        offset = std::min(offset, text_.size());
        // A position before the last one asked for is still answered correctly, at the price of
        // counting again from the start.
        if (offset < counted_) {
            counted_ = lineStart_ = 0;
            line_ = 1;
        }
        for (; counted_ < offset; ++counted_) {
            if (text_[counted_] == '\n') {
                ++line_;
                lineStart_ = counted_ + 1;
            }
        }
        return {line_, int(offset - lineStart_) + 1};
    }

  private:
    std::string_view text_;
    size_t counted_ = 0, lineStart_ = 0;
    int line_ = 1;
};

// A pointer into the text that the JSON parser reads through, leaving in *read how far
// it has come: the SAX events carry no positions, and the rows need their lines.
struct ReadingPointer {
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;
    const char* at;
    const char** read;
    reference operator*() const { return *at; }
    // Copies of the pointer share one read target, so whichever copy the parser advances, the
    // reader sees how far it has come.
    ReadingPointer& operator++() {
        *read = ++at;
        return *this;
    }
    // Goes through the prefix form so that *read moves here too.
    ReadingPointer operator++(int) {
        ReadingPointer before = *this;
        ++*this;
        return before;
    }
    bool operator==(const ReadingPointer& other) const { return at == other.at; }
};

// The planets of a JSON document, read as the parser goes: only the rows are kept, and
// the keys of the objects still open, to refuse one that comes twice.
class PlanetsReader {
  public:
    using json = nlohmann::json;

    // Only a view of the text and a reference to the refusals are kept, so both must outlive the
    // reader.
    PlanetsReader(std::string_view text, std::vector<Refusal>& refusals)
        : text_(text), lines_(text), refusals_(refusals) {}

    // Meant for one call per reader: the rows are moved out at the end and the parse state is not
    // reset.
    std::vector<PlanetRow> Read() {
        // Set before parsing because ReadingPointer writes it only when it advances.
        read_ = text_.data();
        const ReadingPointer end{text_.data() + text_.size(), &read_};
        // The result can be ignored: each handler that ends the parse records a refusal and sets
        // stopped_ first.
        json::sax_parse(ReadingPointer{text_.data(), &read_}, end, this);
        // After an early stop the array may simply not have been reached, so its absence is
        // reported only for a document read to its end.
        if (!stopped_ && !planetsFound_) {
            refusals_.push_back({1, "planets", "the document has no planets array"});
        }
        return std::move(rows_);
    }

    // Every plain value goes through Scalar, reduced to what TakePlanet must tell apart. The
    // parser hands over negative numbers as number_integer and fractions as number_float, so -1
    // and 1.0 both become kOther and fail the whole number test. Returning false from any handler
    // ends the parse.
    bool null() { return Scalar(JsonValue::kOther); }
    bool boolean(bool) { return Scalar(JsonValue::kOther); }
    bool number_integer(json::number_integer_t) { return Scalar(JsonValue::kOther); }
    bool number_unsigned(json::number_unsigned_t value) { return Scalar(JsonValue::kWhole, value); }
    bool number_float(json::number_float_t, const std::string&) {
        return Scalar(JsonValue::kOther);
    }
    bool string(std::string& value) { return Scalar(JsonValue::kString, 0, &value); }
    bool binary(json::binary_t&) { return Scalar(JsonValue::kOther); }
    bool start_object(size_t) { return Open(true); }
    bool start_array(size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& key) {
        // A key arrives only inside an object, so open_ is not empty here and its last entry is
        // the object that owns the key.
        if (!open_.back().keys.insert(key).second) {
            return Stop(LineOfLastByte(), "",
                        "the key \"" + TerminalUtf8(key) + "\" comes twice in one object");
        }
        // Depth 1 is the document's own object; a "planets" key deeper down does not count. Each
        // key at this level sets the flag afresh.
        if (open_.size() == 1) {
            planetsNext_ = key == "planets";
        }
        if (InPlanet()) {
            // An unknown key makes find return the end, whose index equals kNoField, so its value
            // is skipped. "y" gives 3.
            field_ = std::find(std::begin(kFields), std::end(kFields), key) - std::begin(kFields);
        }
        return true;
    }
    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception& e) {
        // The message starts "[json.exception...] parse error at line L, column C: ";
        // lines and columns are told here from the byte offset, as for every refusal.
        std::string reason = e.what();
        // The first ": " ends the parser's own position text, so what follows is the bare reason.
        const size_t colon = reason.find(": ");
        reason = colon == std::string::npos ? reason : reason.substr(colon + 2);
        // The parser's position counts the bytes read, so the last one read is at position - 1:
        // position 5 means offset 4. Position 0 is kept from wrapping around.
        const auto [line, column] = lines_.At(position == 0 ? 0 : position - 1);
        refusals_.push_back({line, "", "not JSON: " + reason, column});
        stopped_ = true;
        return false;
    }

  private:
    // number has meaning only for kWhole and text only for kString. kOther records that a value
    // was given but has no usable type, which differs from a field left out.
    struct JsonValue {
        enum Kind { kWhole, kString, kOther } kind;
        uint64_t number;
        std::string text;
    };
    // TakePlanet uses these positions as plain numbers (0 id, 1 name, 2 x, 3 y, 4 unplaced), so
    // the order must change in both places together.
    static constexpr const char* kFields[] = {"id", "name", "x", "y", "unplaced"};
    // One past the last field: it marks "no known field" and is also the size of values_.
    static constexpr size_t kNoField = std::size(kFields);

    // keys stays empty for an array, which has none.
    struct Container {
        bool object;
        std::set<std::string> keys;
    };

    // Inside the object of a planet, at its own level.
    bool InPlanet() const { return inPlanets_ && open_.size() == 3 && open_[2].object; }
    // With the document at depth 1 and the planets array at depth 2, a value that starts now is an
    // element of the array. Inside a planet's object the depth is 3.
    bool AtElement() const { return inPlanets_ && open_.size() == 2; }

    // The line of the last byte read that is not a blank: a number is known only at the
    // byte after it.
    int LineOfLastByte() {
        // read_ points just past the last byte taken. Stepping back over blanks matters for a
        // number followed by a line break: the parser has already read the break, but the number
        // stands on the line before it.
        size_t end = size_t(read_ - text_.data());
        while (end > 0 && std::isspace(static_cast<unsigned char>(text_[end - 1]))) {
            --end;
        }
        return lines_.At(end == 0 ? 0 : end - 1).first;
    }

    // For faults that end the parse. Faults of a single planet are pushed to refusals_ directly,
    // so that the planets after it are still read.
    bool Stop(int line, const std::string& field, const std::string& reason) {
        refusals_.push_back({line, field, reason});
        stopped_ = true;
        return false;
    }

    // A new element of the planets array starts here.
    bool Element(int line) {
        // Elements that are not objects count as well, so the bound also limits how many refusals
        // a bad array can produce.
        if (++elements_ > kMaxTableRows) {
            return Stop(line, "", TooManyRows());
        }
        return true;
    }

    // A plain value matters in two places: as an element of the planets array, where it is
    // refused, and as a known field of a planet, where it is kept until the object closes.
    // Elsewhere it is passed over.
    bool Scalar(JsonValue::Kind kind, uint64_t number = 0, std::string* text = nullptr) {
        if (AtElement()) {
            const int line = LineOfLastByte();
            if (!Element(line)) {
                return false;
            }
            refusals_.push_back({line, "", "a planet must be a JSON object"});
        } else if (InPlanet() && field_ < kNoField) {
            values_[field_] = JsonValue{kind, number, text ? std::move(*text) : ""};
        }
        // A plain value under "planets", such as 5, uses up the key, so an array that comes later
        // is not mistaken for its value.
        planetsNext_ = false;
        return true;
    }

    bool Open(bool object) {
        const int line = LineOfLastByte();
        // Checked before the push, so open_ holds at most kMaxJsonDepth entries; with a bound of
        // 64, the 65th opening is refused.
        if (open_.size() == kMaxJsonDepth) {
            return Stop(line, "",
                        "objects and arrays nest deeper than " + std::to_string(kMaxJsonDepth) +
                            " levels, the most a table may");
        }
        if (AtElement()) {
            if (!Element(line)) {
                return false;
            }
            // The array is still opened and read through. InPlanet is false within it because
            // open_[2] is not an object, so nothing in it reaches a row.
            if (!object) {
                refusals_.push_back({line, "", "a planet must be a JSON object"});
            }
            row_ = PlanetRow{};
            row_.line = line;
            // Without this, a field the new planet leaves out would take the value of the planet
            // before.
            for (auto& value : values_) {
                value.reset();
            }
        } else if (InPlanet() && field_ < kNoField) {
            // An object or array given for a known field, such as "x": [1], is noted as kOther so
            // that TakePlanet refuses it instead of treating x as left out.
            values_[field_] = JsonValue{JsonValue::kOther, 0, ""};
        }
        if (planetsNext_ && !object && !planetsFound_) {
            planetsFound_ = inPlanets_ = true; // only the first planets array counts
        }
        planetsNext_ = false;
        // Keys inside the new container do not set field_ unless it is a planet, so the outer
        // field must not stay selected.
        field_ = kNoField;
        open_.push_back({object, {}});
        return true;
    }

    bool Close() {
        // Must come before the pop: InPlanet needs the planet's object still on the stack.
        if (InPlanet()) {
            TakePlanet();
        }
        open_.pop_back();
        // Back at depth 1, the planets array cannot be open any more. For another container
        // closing at this level the flag is already false.
        if (open_.size() == 1) {
            inPlanets_ = false;
        }
        field_ = kNoField;
        return true;
    }

    // Judges the gathered values once the object is complete, so the order of its keys does not
    // matter. Checking goes on after a fault, so one planet can yield several refusals; its row is
    // then dropped.
    void TakePlanet() {
        auto refuse = [&](const char* field, const std::string& reason) {
            refusals_.push_back({row_.line, field, reason});
            return false;
        };
        // A whole number from 0 to max, or a refusal.
        auto number = [&](size_t field, long max) -> std::optional<long> {
            // The caller must have checked that the field was given; an empty optional must not be
            // dereferenced.
            const JsonValue& value = *values_[field];
            // A value of 70000 for x is whole but above 65535, so it is refused here, before the
            // narrowing cast could turn it into 4464.
            if (value.kind != JsonValue::kWhole || value.number > uint64_t(max)) {
                refuse(kFields[field], "must be a whole number from 0 to " + std::to_string(max));
                return std::nullopt;
            }
            return long(value.number);
        };
        bool ok = true;
        if (!values_[0]) {
            ok = refuse("id", "the planet has no id");
        } else if (const auto id = number(0, 99999)) {
            row_.id = *id;
        } else {
            ok = false;
        }
        if (values_[1]) {
            std::string ansi;
            const std::optional<std::string> reason =
                values_[1]->kind == JsonValue::kString
                    ? PlanetName(values_[1]->text, ansi)
                    : std::optional<std::string>("the name must be a string");
            // The comma expression stores the name and then yields the old ok, so a good name does
            // not hide a bad id.
            ok = reason ? refuse("name", *reason) : (row_.name = ansi, ok);
        }
        for (size_t field : {2, 3}) {
            if (values_[field]) {
                const auto value = number(field, 65535);
                // number() has already run, so a fault in y is reported even when ok was false
                // before.
                ok = value && ok;
                if (value) {
                    (field == 2 ? row_.x : row_.y) = static_cast<uint16_t>(*value);
                }
            }
        }
        // Any byte value is kept as it is, not reduced to 0 or 1 as the CSV flag would do.
        if (values_[4]) {
            const auto value = number(4, 255);
            ok = value && ok;
            if (value) {
                row_.unplaced = static_cast<uint8_t>(*value);
            }
        }
        if (ok) {
            // The moved row_ is not used again before Open gives it a fresh PlanetRow.
            rows_.push_back(std::move(row_));
        }
    }

    std::string_view text_;
    const char* read_ = nullptr;
    LineCounter lines_;
    std::vector<Refusal>& refusals_;
    // The containers now open, outermost first; its size is the current depth.
    std::vector<Container> open_;
    bool planetsNext_ = false; // the value of the top level's "planets" comes next
    bool planetsFound_ = false, inPlanets_ = false, stopped_ = false;
    size_t elements_ = 0;
    size_t field_ = kNoField; // the planet field whose value comes next
    PlanetRow row_;
    std::optional<JsonValue> values_[kNoField];
    std::vector<PlanetRow> rows_;
};

} // namespace

std::string RefusalText(const Refusal& refusal) {
    std::string text = refusal.line > 0 ? "line " + std::to_string(refusal.line) : "";
    if (refusal.column > 0) {
        text += ", column " + std::to_string(refusal.column);
    }
    if (!refusal.field.empty()) {
        text += (text.empty() ? "field " : ", field ") + refusal.field;
    }
    return (text.empty() ? "" : text + ": ") + refusal.reason;
}

// ansi is the result only when nullopt is returned; after a refusal it may hold part of the name.
// An empty text, or one of spaces only, is accepted as an empty name.
std::optional<std::string> PlanetName(std::string_view utf8, std::string& ansi) {
    const std::optional<std::u32string> text = DecodeUtf8(utf8);
    if (!text) {
        return "the name is not valid UTF-8";
    }
    ansi.clear();
    for (const char32_t c : *text) {
        if (c == 0) {
            return "the name holds a NUL character";
        }
        // Converted one character at a time so that a refusal can name the one at fault.
        const std::string byte = platform::UnicodeToAnsi(std::u32string(1, c));
        // A "?" that did not come from a real question mark is taken as a failed conversion.
        if (byte == "?" && c != U'?') {
            char code[16];
            std::snprintf(code, sizeof code, "%04X", unsigned(c));
            return std::string("the name holds a character that Windows-1252 cannot hold (U+") +
                   code + ")";
        }
        ansi += byte;
    }
    // If nothing but spaces is left, npos + 1 wraps to 0 and the whole name is erased. Trimming
    // before the length test means trailing spaces do not use up the limit.
    ansi.erase(ansi.find_last_not_of(' ') + 1);
    if (ansi.size() > PLANET_NAME_MAX) {
        return "the name has " + std::to_string(ansi.size()) + " characters, at most " +
               std::to_string(PLANET_NAME_MAX) + " fit";
    }
    return std::nullopt;
}

std::string PlanetsCsv(const GalaxySnapshot& galaxy) {
    std::string csv = CsvLine({std::begin(kPlanetColumns), std::end(kPlanetColumns)});
    for (const PLANET& planet : galaxy.planets) {
        // The values must follow the order of kPlanetColumns, which wrote the header. placed is
        // the reverse of bUnplaced, and every nonzero byte becomes "0", so the exact byte does not
        // survive a trip through CSV.
        csv += CsvLine({std::to_string(planet.ID), platform::AnsiToUtf8(planet.szPlanetName),
                        std::to_string(planet.xCoord), std::to_string(planet.yCoord),
                        planet.bUnplaced == 0 ? "1" : "0"});
    }
    return csv;
}

// refusals must come in empty: the tests on it below take any entry as a fault of this table.
std::vector<PlanetRow> ReadCsvRows(std::string_view text, std::vector<Refusal>& refusals) {
    if (TooLarge(text, refusals)) {
        return {};
    }
    CsvReader reader(text);
    CsvRecord record;
    size_t fieldCount = 0;
    CsvError error;
    // False means either the end of the text or a malformed record; only the second leaves a
    // refusal, which is how the header check below tells them apart.
    auto next = [&](size_t maxFields) {
        const CsvReader::Result result = reader.Next(record, fieldCount, error, maxFields);
        if (result == CsvReader::Result::kMalformed) {
            refusals.push_back({error.line, "", error.reason});
        }
        return result == CsvReader::Result::kRecord;
    };
    if (!next(kMaxTableColumns)) {
        if (refusals.empty()) {
            refusals.push_back({1, "", "the file is empty: a header row is needed"});
        }
        return {};
    }
    if (fieldCount > kMaxTableColumns) {
        refusals.push_back({record.line, "",
                            "the header has more than " + std::to_string(kMaxTableColumns) +
                                " columns, the most a table may have"});
        return {};
    }
    const std::vector<std::string> columns = HeaderColumns(record, refusals);
    // A faulty header ends the read, since the fields below it could not be assigned to columns
    // with certainty.
    if (!refusals.empty()) {
        return {};
    }
    std::vector<PlanetRow> rows;
    for (size_t count = 1; next(columns.size()); ++count) {
        PlanetRow row;
        row.line = record.line;
        // count is the number of the row just read, so exactly kMaxTableRows rows pass and the
        // next one is refused; the rows before it are still returned.
        if (count > kMaxTableRows) {
            refusals.push_back({row.line, "", TooManyRows()});
            return rows;
        }
        // Only this row is lost. Without the check, record.fields[c] could be read past its end.
        if (fieldCount != columns.size()) {
            refusals.push_back({row.line, "",
                                std::to_string(fieldCount) + " fields where the header has " +
                                    std::to_string(columns.size())});
            continue;
        }
        bool ok = true;
        for (size_t c = 0; c < columns.size(); ++c) {
            if (!columns[c].empty()) {
                // TakeField stands left of && so that it runs even after a fault and every bad
                // field of the row is reported.
                ok = TakeField(row, columns[c], record.fields[c], refusals) && ok;
            }
        }
        if (ok) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::vector<PlanetRow> ReadJsonRows(std::string_view text, std::vector<Refusal>& refusals) {
    if (TooLarge(text, refusals)) {
        return {};
    }
    return PlanetsReader(text, refusals).Read();
}
