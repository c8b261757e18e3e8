// The one way a number is written on the command line.
#include "toolbox/number_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(NumberText, DigitsOnlyUpToTheBound) {
    const struct {
        std::string text;
        uint32_t max;
        std::optional<uint32_t> value;
    } cases[] = {
        {"0", 10, 0},
        {"10", 10, 10},
        {"11", 10, std::nullopt},
        {"0100", 65535, 100},
        {"00000000000000000000000007", 65535, 7}, // zeros do not count against the bound
        {"65535", 65535, 65535},
        {"65536", 65535, std::nullopt},
        {"99999999999999999999999999", 65535, std::nullopt}, // no overflow past the bound
        {"4294967295", 4294967295u, 4294967295u},
        {"", 65535, std::nullopt},
        {"+1", 65535, std::nullopt},
        {"-1", 65535, std::nullopt},
        {" 1", 65535, std::nullopt},
        {"1 ", 65535, std::nullopt},
        {"1,2", 65535, std::nullopt},
        {"0x10", 65535, std::nullopt},
        {"1e3", 65535, std::nullopt},
        {"\xD9\xA1", 65535, std::nullopt}, // an Arabic-Indic digit one
        {std::string("1\0", 2), 65535, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        EXPECT_EQ(ReadNumber(c.text, c.max), c.value);
    }
}

} // namespace
