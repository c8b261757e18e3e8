// UTF-8 read strictly: every form that is not well-formed is refused, at any place.
#include "toolbox/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The rows run through one loop, the accepted forms first and the refused ones after them. A
// refusal covers the whole input: "A\x80" expects nullopt although its first byte is valid ASCII.
TEST(Utf8, DecodesWellFormedTextAndRefusesEveryOtherForm) {
    const struct {
        const char* name;
        std::string bytes;
        // Decoded code points on success, nullopt for a refusal. The four bytes F0 9F 9A 80 expect
        // a single char32_t, U+1F680, not a surrogate pair.
        std::optional<std::u32string> text;
    } cases[] = {
        {"empty", "", U""},
        {"ASCII", "Kel 7", U"Kel 7"},
        {"two bytes", "\xC3\xA9", U"\u00E9"},
        {"three bytes", "\xE6\x98\x9F", U"\u661F"},
        {"four bytes", "\xF0\x9F\x9A\x80", U"\U0001F680"},
        {"highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"byte order mark at the start",
         "\xEF\xBB\xBF"
         "A",
         U"A"},
        {"byte order mark later", "A\xEF\xBB\xBF", U"A\uFEFF"},
        {"stray continuation", "A\x80", std::nullopt},
        {"overlong two bytes", "\xC0\xAF", std::nullopt},
        {"overlong three bytes", "\xE0\x80\xAF", std::nullopt},
        {"overlong four bytes", "\xF0\x80\x80\xAF", std::nullopt},
        {"surrogate", "\xED\xA0\x80", std::nullopt},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
        {"lead byte F5", "\xF5\x80\x80\x80", std::nullopt},
        {"cut short", "A\xE6\x98", std::nullopt},
        {"lead then ASCII",
         "\xC3"
         "A",
         std::nullopt},
    };
    for (const auto& c : cases) {
        // Rows share the same EXPECT_EQ, so only this trace tells which one failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeUtf8(c.bytes), c.text);
    }
}

} // namespace
