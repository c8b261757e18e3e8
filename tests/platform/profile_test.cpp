/*
 * Checks how profile strings are written, read, cut to the buffer and removed. The tests share the
 * "device" key of the "windows" section, and the first one expects it to be unset without removing
 * it.
 */
#include "platform/winbase.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Profile, MissingKeyGivesTheDefault) {
    char buffer[80] = "garbage";
    EXPECT_EQ(GetProfileString("windows", "device", ",,,", buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, ",,,");
}

TEST(Profile, WrittenValueIsReadBackWithNamesInAnyCase) {
    ASSERT_TRUE(WriteProfileString("windows", "device", "Office,CUPS,ipp://office"));
    char buffer[80];
    EXPECT_EQ(GetProfileString("WINDOWS", "Device", ",,,", buffer, sizeof buffer), 24);
    EXPECT_STREQ(buffer, "Office,CUPS,ipp://office");
    // Another key of the same section is still missing.
    GetProfileString("windows", "spooler", "none", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "none");
}

TEST(Profile, LongValueIsCutToTheBuffer) {
    WriteProfileString("windows", "device", "abcdefghij");
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    // Eight bytes hold seven characters and the terminating null, and the returned count leaves
    // the null out. The 'x' fill shows that the call itself wrote the terminator.
    EXPECT_EQ(GetProfileString("windows", "device", "", buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "abcdefg");
}

TEST(Profile, NullValueRemovesTheKey) {
    WriteProfileString("windows", "device", "A,B,C");
    WriteProfileString("windows", "device", nullptr);
    char buffer[80];
    GetProfileString("windows", "device", ",,,", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, ",,,");
}

} // namespace
