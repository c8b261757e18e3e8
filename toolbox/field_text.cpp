/*
 * Turns command-line text into numbers and pairs; option values and dialog fields share one
 * ReadNumber call, so both accept the same spellings.
 */
#include "toolbox/field_text.h"

#include "toolbox/number_text.h"

#include <algorithm>

std::optional<uint32_t> OptionNumber(std::string_view text, uint32_t max) {
    return ReadNumber(text, max);
}

UINT ReadFieldText(std::string_view text, BOOL* pbTranslated) {
    const std::optional<uint32_t> value = OptionNumber(text, 65535);
    *pbTranslated = value ? TRUE : FALSE;
    // A refused text gives 0, as "0" does, so only pbTranslated tells them apart.
    return value.value_or(0);
}

std::optional<std::pair<std::string, std::string>> SplitPair(std::string_view text) {
    // Counting first means the find below cannot miss; "12," passes and gives "12" and an empty
    // text.
    if (std::count(text.begin(), text.end(), ',') != 1) {
        return std::nullopt;
    }
    const size_t comma = text.find(',');
    return std::make_pair(std::string(text.substr(0, comma)), std::string(text.substr(comma + 1)));
}
