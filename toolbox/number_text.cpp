/*
 * Reads a decimal number digit by digit, giving nothing for a character that is no digit or a
 * value above max.
 */
#include "toolbox/number_text.h"

std::optional<uint32_t> ReadNumber(std::string_view text, uint32_t max) {
    // Without this test an empty text would read as 0.
    if (text.empty()) {
        return std::nullopt;
    }
    uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + uint64_t(c - '0');
        if (value > max) {
            return std::nullopt; // also before a run of digits could overflow
        }
    }
    return uint32_t(value);
}
