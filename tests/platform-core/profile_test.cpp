/*
 * Writes and reads profile entries through the services of each test, so a value written in one
 * test is missing again in the next. GetProfileString returns the length it copied, without the
 * terminator, and falls back to the caller's default.
 */
#include "platform/winbase.h"

#include "services_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Profile = CoreTest;

TEST_F(Profile, MissingKeyGivesTheDefault) {
    char buffer[80] = "garbage";
    EXPECT_EQ(GetProfileString("windows", "device", ",,,", buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, ",,,");
}

TEST_F(Profile, WrittenValueIsReadBackWithNamesInAnyCase) {
    ASSERT_TRUE(WriteProfileString("windows", "device", "Office,CUPS,ipp://office"));
    char buffer[80];
    EXPECT_EQ(GetProfileString("WINDOWS", "Device", ",,,", buffer, sizeof buffer), 24);
    EXPECT_STREQ(buffer, "Office,CUPS,ipp://office");
    // Another key of the same section is still missing.
    GetProfileString("windows", "spooler", "none", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "none");
}

TEST_F(Profile, LongValueIsCutToTheBuffer) {
    WriteProfileString("windows", "device", "abcdefghij");
    char buffer[8];
    // Filling the buffer first makes a missing terminator show: of ten letters, 7 fit in 8 bytes
    // beside the closing zero.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(GetProfileString("windows", "device", "", buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "abcdefg");
}

TEST_F(Profile, NullValueRemovesTheKey) {
    WriteProfileString("windows", "device", "A,B,C");
    // A null value deletes the entry, so the read below gets the default and not an empty string.
    WriteProfileString("windows", "device", nullptr);
    char buffer[80];
    GetProfileString("windows", "device", ",,,", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, ",,,");
}

} // namespace
