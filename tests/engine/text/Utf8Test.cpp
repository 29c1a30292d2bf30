/*
 * Tests UTF-8 decoding, counting, encoding and truncation, with most of the weight on malformed
 * input. Bad bytes are replaced one by one, and length and truncate must count them in the same
 * way as decode.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

using engine::Utf8;

TEST(Utf8, DecodesEachBadByteAsOneReplacement)
{
    constexpr char32_t R = Utf8::kReplacement;
    // A sequence that breaks off is not merged into one replacement: E4 B8 followed by z gives two
    // and then the z. The case with a zero byte passes its length, since a plain literal would end
    // at the zero.
    const struct {
        std::string_view bytes;
        std::u32string expected;
    } cases[] = {
        {"abc", U"abc"},
        {"\xE4\xB8\xAD\xE6\x96\x87", U"中文"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\x80z", {U'a', R, U'z'}},                       // stray continuation byte
        {"\xE4\xB8", {R, R}},                              // cut short
        {"\xE4\xB8z", {R, R, U'z'}},
        {"\xC0\xAF", {R, R}},                              // overlong '/'
        {"\xE0\x80\xAF", {R, R, R}},                       // overlong, three bytes
        {"\xED\xA0\x80", {R, R, R}},                       // a surrogate
        {"\xF4\x90\x80\x80", {R, R, R, R}},                // beyond U+10FFFF
        {"\xFF\xFE", {R, R}},
        {std::string_view("a\0b", 3), {U'a', 0, U'b'}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::decode(c.bytes), c.expected) << c.bytes;
        EXPECT_EQ(Utf8::length(c.bytes), c.expected.size()) << c.bytes;
    }
    // The literal is split before "a" because a is a hex digit and would be read as part of the
    // \xAD escape.
    EXPECT_EQ(Utf8::encode(U"中a\U0001F600"), "\xE4\xB8\xAD" "a" "\xF0\x9F\x98\x80");
    // A surrogate and a value above U+10FFFF can't be encoded, so each becomes U+FFFD, the bytes
    // EF BF BD.
    EXPECT_EQ(Utf8::encode(std::u32string{char32_t(0xD800), char32_t(0x110000)}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, TruncatesByCodePointsNeverInsideOne)
{
    const struct {
        std::string_view text;
        size_t max;
        std::string_view expected;
    } cases[] = {
        {"abcdef", 3, "abc"},
        {"\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97", 2, "\xE4\xB8\xAD\xE6\x96\x87"},     // 中文字 to 中文
        {"a\xE4\xB8\xAD" "b", 2, "a\xE4\xB8\xAD"},
        {"\xE4\xB8\xAD", 0, ""},
        {"ab", 10, "ab"},
        {"\xE4\xB8z", 1, "\xE4"},                          // a bad byte counts as one
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8::truncate(c.text, c.max), c.expected) << c.text << " / " << c.max;
}
