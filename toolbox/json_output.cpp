#include "toolbox/json_output.h"

#include "platform/codepage.h"

#include <cstdio>

namespace {

// nlohmann-json escapes the controls below U+0020 only. DEL and the C1 controls (UTF-8
// C2 80 to C2 9F) can stand in its output only inside strings, as all else is ASCII;
// they are escaped here.
std::string EscapingDelAndC1(const std::string& json) {
    std::string out;
    out.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
        const auto byte = static_cast<unsigned char>(json[i]);
        const auto next = i + 1 < json.size() ? static_cast<unsigned char>(json[i + 1]) : 0;
        if (byte == 0x7F || (byte == 0xC2 && next >= 0x80 && next <= 0x9F)) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte == 0x7F ? byte : unsigned(next));
            out += escape;
            i += byte == 0x7F ? 0 : 1;
        } else {
            out += json[i];
        }
    }
    return out;
}

} // namespace

nlohmann::ordered_json JsonText(std::string_view ansi) {
    return platform::AnsiToUtf8(ansi);
}

std::string JsonLine(const nlohmann::ordered_json& value) {
    return EscapingDelAndC1(value.dump());
}

std::string JsonDocument(const nlohmann::ordered_json& document) {
    std::string out = "{";
    bool afterRecords = false;
    for (auto member = document.begin(); member != document.end(); ++member) {
        const bool records = member->is_array() && !member->empty();
        if (member != document.begin()) {
            out += records || afterRecords ? ",\n" : ",";
        }
        out += JsonLine(member.key()) + ":";
        if (records) {
            const char* separator = "[\n  ";
            for (const auto& record : *member) {
                out += separator + JsonLine(record);
                separator = ",\n  ";
            }
            out += "\n]";
        } else {
            out += JsonLine(*member);
        }
        afterRecords = records;
    }
    return out + "}\n";
}
