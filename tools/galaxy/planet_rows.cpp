/*
 * Carries planets between the galaxy and text: one function writes CSV, and two readers turn CSV
 * or JSON into rows. The readers note the line a row came from, check each field's form and add a
 * refusal for whatever cannot be read, so one pass can report many mistakes. Rows with a refused
 * field are left out of the result, so a caller must look at the refusals before using the rows.
 * Whether a planet exists or may be placed there is not decided here. Names from both formats go
 * through PlanetName.
 */
#include "planet_rows.h"

#include "csv.h"
#include "platform/codepage.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

// A whole decimal number, blanks around it allowed, from 0 to max.
std::optional<long> Decimal(std::string_view text, long max) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    // Nine digits stay below 1,000,000,000, so the sum cannot overflow even a 32-bit long. Leading
    // zeros count towards the nine.
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    long value = 0;
    for (char c : text) {
        // Signs, points and blanks between digits are refused here. The cast is needed because
        // isdigit is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value <= max ? std::optional<long>(value) : std::nullopt;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    // A text of blanks alone has to be caught, as substr would throw for npos.
    return first == std::string::npos ? ""
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Sets the row's field from its text; false with a refusal when it cannot be read.
bool TakeField(PlanetRow& row, const std::string& column, const std::string& text,
               std::vector<Refusal>& refusals) {
    // Returns false so that a caller can record the refusal and leave in one statement.
    auto refuse = [&](const std::string& reason) {
        refusals.push_back({row.line, column, reason});
        return false;
    };
    if (column == "id") {
        // Wider than the real planet numbers, so that a number such as 501 is read and can be
        // refused later by name.
        const auto id = Decimal(text, 99999);
        if (!id) {
            return refuse("'" + text + "' is not a planet number");
        }
        row.id = *id;
    } else if (column == "name") {
        std::string ansi;
        if (const auto reason = PlanetName(text, ansi)) {
            return refuse(*reason);
        }
        // An empty text gives an empty name, which is not the same as no name: it replaces the one
        // the planet has.
        row.name = ansi;
    } else if (column == "x" || column == "y") {
        const auto value = Decimal(text, 65535);
        if (!value) {
            return refuse("'" + text + "' is not a coordinate from 0 to 65535");
        }
        (column == "x" ? row.x : row.y) = static_cast<uint16_t>(*value);
    } else if (column == "placed") {
        const std::string flag = Trimmed(text);
        if (flag != "0" && flag != "1") {
            return refuse("'" + text + "' is not 1 (on the map) or 0 (removed)");
        }
        row.placed = flag == "1";
    }
    return true;
}

// The line each element of the top-level "planets" array starts on. The JSON reader
// gives no positions, so the text is walked once for them: strings skipped, brackets
// counted.
std::vector<int> PlanetLines(std::string_view text) {
    std::vector<int> lines;
    // planetsDepth is -1 until the array is found, then the depth inside it, and -2 once it has
    // closed. In {"planets": [ the bracket is met at depth 1, so planetsDepth becomes 2.
    int line = 1, depth = 0, planetsDepth = -1;
    std::string lastString;
    bool afterKey = false;    // after "planets": at depth 1
    bool elementNext = false; // the next value starts an element of the array
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\n') {
            ++line;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') {
            continue;
        }
        // Blanks and line ends were skipped above, so line is where the value itself begins. A ']'
        // here means an empty array, which has no element to note.
        if (elementNext && c != ']') {
            lines.push_back(line);
        }
        elementNext = false;
        if (c == '"') {
            std::string s;
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                // The character after a backslash is taken without a look, so an escaped quote
                // does not end the string. The text must already have parsed as JSON, or a
                // backslash at its very end would lead past it.
                if (text[at] == '\\') {
                    ++at;
                }
                s += text[at];
            }
            lastString = s;
        } else if (c == ':') {
            // A key counts only directly inside the outermost object; a "planets" key deeper down
            // is passed over.
            afterKey = depth == 1 && lastString == "planets";
        } else if (c == '[' || c == '{') {
            elementNext = c == '[' && afterKey && planetsDepth == -1;
            planetsDepth = elementNext ? depth + 1 : planetsDepth;
            afterKey = false;
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
            // With planetsDepth 2, the closing of a planet object brings depth from 3 to 2 and
            // changes nothing; the array's own bracket brings it to 1 and ends the search.
            if (depth < planetsDepth) {
                planetsDepth = -2; // done: only the first planets array counts
            }
        } else if (c == ',') {
            afterKey = false;
            // Only commas between elements match: those inside a planet object are met at depth 3,
            // not 2.
            elementNext = depth == planetsDepth;
        }
    }
    return lines;
}

} // namespace

std::string RefusalText(const Refusal& refusal) {
    std::string text = "line " + std::to_string(refusal.line);
    // The field is empty when the refusal concerns a whole line or the file.
    if (!refusal.field.empty()) {
        text += ", field " + refusal.field;
    }
    return text + ": " + refusal.reason;
}

std::optional<std::string> PlanetName(std::string_view utf8, std::string& ansi) {
    // Stateless, so that a character cut off at the end is an error instead of being held back for
    // a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(QByteArray(utf8.data(), qsizetype(utf8.size())));
    if (decoder.hasError()) {
        return "the name is not valid UTF-8";
    }
    ansi.clear();
    // Whole code points, not UTF-16 halves, so that a character beyond U+FFFF is reported under
    // its own number.
    for (const char32_t c : text.toUcs4()) {
        // The planet's name is read as a C string, which a NUL would cut short.
        if (c == 0) {
            return "the name holds a NUL character";
        }
        const std::string byte = platform::UnicodeToAnsi(std::u32string(1, c));
        // A '?' that did not come from a '?' marks a character without a place in the code page.
        // The message gives it in hex with at least four digits, as in U+0416.
        if (byte == "?" && c != U'?') {
            return "the name holds a character that Windows-1252 cannot hold (U+" +
                   QString::number(uint(c), 16).toUpper().rightJustified(4, '0').toStdString() +
                   ")";
        }
        ansi += byte;
    }
    // Before the length is tested, so that trailing blanks do not make a name too long. A name of
    // blanks alone becomes empty.
    ansi.erase(ansi.find_last_not_of(' ') + 1);
    // One byte is one character in this code page. Take in the import copies the name into the
    // planet on the strength of this limit.
    if (ansi.size() > PLANET_NAME_MAX) {
        return "the name has " + std::to_string(ansi.size()) + " characters, at most " +
               std::to_string(PLANET_NAME_MAX) + " fit";
    }
    return std::nullopt;
}

std::string PlanetsCsv(const GalaxySnapshot& galaxy) {
    std::string csv = CsvLine({std::begin(kPlanetColumns), std::end(kPlanetColumns)});
    for (const PLANET& planet : galaxy.planets) {
        // The values must keep the order of kPlanetColumns, from which the header is written. The
        // mark of a removed planet shrinks to 0 here, and the import keeps the planet's existing
        // mark when it reads that 0 back.
        csv += CsvLine({std::to_string(planet.ID), platform::AnsiToUtf8(planet.szPlanetName),
                        std::to_string(planet.xCoord), std::to_string(planet.yCoord),
                        planet.bUnplaced == 0 ? "1" : "0"});
    }
    return csv;
}

std::vector<PlanetRow> ReadCsvRows(std::string_view text, std::vector<Refusal>& refusals) {
    std::vector<CsvRecord> records;
    CsvError error;
    if (!ParseCsv(text, records, error)) {
        refusals.push_back({error.line, "", error.reason});
        return {};
    }
    if (records.empty()) {
        refusals.push_back({1, "", "the file is empty: a header row is needed"});
        return {};
    }
    // The header: the position of every known column; others are ignored.
    std::vector<std::string> columns;
    bool hasId = false;
    for (const std::string& heading : records[0].fields) {
        const std::string name = Lower(Trimmed(heading));
        bool known = false;
        for (const char* column : kPlanetColumns) {
            known = known || name == column;
        }
        for (const std::string& seen : columns) {
            // Repeated headings matter for known columns alone, since two values for one field
            // would contradict each other.
            if (known && seen == name) {
                refusals.push_back({records[0].line, name, "the column appears twice"});
            }
        }
        hasId = hasId || name == "id";
        // An unknown column keeps its place as an empty name, so that columns[c] still belongs to
        // fields[c]: "ID,Note,X" gives id, empty, x.
        columns.push_back(known ? name : "");
    }
    if (!hasId) {
        refusals.push_back({records[0].line, "id", "the header has no id column"});
    }
    // With a faulty header the fields cannot be matched to columns, so no row is read. Refusals
    // already in the list when the function was called stop it too.
    if (!refusals.empty()) {
        return {};
    }
    std::vector<PlanetRow> rows;
    for (size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        PlanetRow row;
        row.line = record.line;
        // A missing or extra comma would shift values into the wrong columns, so the record is
        // refused whole.
        if (record.fields.size() != columns.size()) {
            refusals.push_back({row.line, "",
                                std::to_string(record.fields.size()) +
                                    " fields where the header has " +
                                    std::to_string(columns.size())});
            continue;
        }
        bool ok = true;
        for (size_t c = 0; c < columns.size(); ++c) {
            if (!columns[c].empty()) {
                // TakeField stands before && so that it still runs after an earlier field failed,
                // and each bad field gets its refusal.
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
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(text.data(), qsizetype(text.size())), &error);
    if (error.error != QJsonParseError::NoError) {
        const std::string_view before = text.substr(0, size_t(error.offset));
        const int line = 1 + int(std::count(before.begin(), before.end(), '\n'));
        refusals.push_back({line, "", "not JSON: " + error.errorString().toStdString()});
        return {};
    }
    // If the document is an array at the top, object() is empty, so it ends in the same refusal as
    // a missing key.
    const QJsonValue planets = document.object().value("planets");
    if (!planets.isArray()) {
        refusals.push_back({1, "planets", "the document has no planets array"});
        return {};
    }
    const std::vector<int> lines = PlanetLines(text);
    std::vector<PlanetRow> rows;
    const QJsonArray array = planets.toArray();
    for (qsizetype k = 0; k < array.size(); ++k) {
        PlanetRow row;
        row.line = size_t(k) < lines.size() ? lines[size_t(k)] : 1;
        if (!array[k].isObject()) {
            refusals.push_back({row.line, "", "a planet must be a JSON object"});
            continue;
        }
        const QJsonObject object = array[k].toObject();
        auto refuse = [&](const char* field, const std::string& reason) {
            refusals.push_back({row.line, field, reason});
            return false;
        };
        // A whole number from 0 to max, or a refusal.
        auto number = [&](const char* field, long max) -> std::optional<long> {
            const QJsonValue value = object.value(field);
            const double d = value.toDouble(-1);
            // The range is tested before the cast, so long(d) cannot overflow. 1.5 becomes 1 and
            // no longer equals d, so it is refused; a string gives -1 and fails as well.
            if (!value.isDouble() || d < 0 || d > max || d != double(long(d))) {
                refuse(field, "must be a whole number from 0 to " + std::to_string(max));
                return std::nullopt;
            }
            return long(d);
        };
        bool ok = true;
        // Asked separately so that a missing id and an unusable one get different reasons.
        if (!object.contains("id")) {
            ok = refuse("id", "the planet has no id");
        } else if (const auto id = number("id", 99999)) {
            row.id = *id;
        } else {
            ok = false;
        }
        if (object.contains("name")) {
            std::string ansi;
            const std::optional<std::string> reason =
                object.value("name").isString()
                    ? PlanetName(object.value("name").toString().toStdString(), ansi)
                    : std::optional<std::string>("the name must be a string");
            // On success the comma expression stores the name and gives back ok unchanged, so an
            // earlier failure is not forgotten.
            ok = reason ? refuse("name", *reason) : (row.name = ansi, ok);
        }
        for (const char* field : {"x", "y"}) {
            if (object.contains(field)) {
                const auto value = number(field, 65535);
                // value is read before ok is combined, so both coordinates are checked even if one
                // fails.
                ok = value && ok;
                if (value) {
                    (field[0] == 'x' ? row.x : row.y) = static_cast<uint16_t>(*value);
                }
            }
        }
        if (object.contains("unplaced")) {
            // JSON carries the mark itself, any value of one byte, where CSV has just 1 or 0.
            const auto value = number("unplaced", 255);
            ok = value && ok;
            if (value) {
                row.unplaced = static_cast<uint8_t>(*value);
            }
        }
        if (ok) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}
