/*
 * Checks the conversions between single-byte Windows-1252 text and UTF-8 or UTF-32: that the
 * nonzero bytes survive the round trip as distinct characters, that chosen bytes get their
 * standard meaning, and that text without a counterpart becomes question marks.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CodePage, EveryByteSurvivesTheTripToUnicodeAndBack) {
    std::string all;
    // Zero is left out, so index i holds byte i + 1, as the failure message below counts.
    for (int b = 1; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(platform::Utf8ToAnsi(platform::AnsiToUtf8(all)), all);
    EXPECT_EQ(platform::UnicodeToAnsi(platform::AnsiToUnicode(all)), all);
    const std::u32string unicode = platform::AnsiToUnicode(all);
    ASSERT_EQ(unicode.size(), 255u);
    for (size_t i = 0; i < unicode.size(); ++i) {
        for (size_t k = i + 1; k < unicode.size(); ++k) {
            ASSERT_NE(unicode[i], unicode[k]) << "bytes " << i + 1 << " and " << k + 1;
        }
    }
}

TEST(CodePage, BytesMeanTheirWindows1252Characters) {
    EXPECT_EQ(platform::AnsiToUtf8("\x80"), "\u20AC");
    EXPECT_EQ(platform::AnsiToUtf8("\x9F"), "\u0178");
    EXPECT_EQ(platform::AnsiToUtf8("\xE9t\xE9"), "\u00E9t\u00E9");
    // Windows-1252 leaves these five bytes undefined; mapping them to the control characters of
    // equal value keeps the round trip lossless.
    EXPECT_EQ(platform::AnsiToUtf8("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
    EXPECT_EQ(platform::Utf8ToAnsi("\u201Cquoted\u201D"), "\x93quoted\x94");
}

TEST(CodePage, TextOutsideTheCodePageBecomesQuestionMarks) {
    EXPECT_EQ(platform::Utf8ToAnsi("\u0416\U0001F600x"), "??x");
    EXPECT_EQ(platform::Utf8ToAnsi("a\xC3"), "a?"); // cut sequence
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(platform::Utf8ToAnsi("\xFF"
                                   "b"),
              "?b"); // invalid lead byte
}

} // namespace
