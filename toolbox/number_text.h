// How a number is written on zenorama-galaxy's command line, in every option and in every
// field of a table: decimal digits and nothing else. No sign, no blanks, no other
// character; leading zeros are allowed (0100 is 100).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The number that text writes, when it is one and at most max.
std::optional<uint32_t> ReadNumber(std::string_view text, uint32_t max);
