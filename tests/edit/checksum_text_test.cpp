/*
 * Checks that GetChecksumText writes values up to 31999 on either side of zero in full and larger
 * ones as whole thousands, down to INT32_MIN.
 */
#include "edit/info_bar.h"

#include <gtest/gtest.h>

#include <string>

TEST(ChecksumText, ThousandsBeyondThirtyTwoThousand) {
    const struct {
        int32_t dx;
        const char* text;
    } cases[] = {
        {0, "dChecksum 0"},
        {31999, "dChecksum 31999"},
        {32000, "dChecksum 32E3"},
        {-31999, "dChecksum -31999"},
        {-32000, "dChecksum -32E3"},
        {-32999, "dChecksum -32E3"}, // truncated toward zero
        {1500000, "dChecksum 1500E3"},
        {-1500, "dChecksum -1500"},
        {INT32_MIN, "dChecksum -2147483E3"},
    };
    for (const auto& c : cases) {
        char buf[CHECKSUM_TEXT_BUFFER];
        // Wrapped in std::string so that characters are compared, not pointers.
        EXPECT_EQ(std::string(GetChecksumText(buf, c.dx)), c.text) << c.dx;
    }
}
