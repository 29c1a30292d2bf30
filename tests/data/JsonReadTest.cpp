/*
 * Pins how JSON records are read when their values have unexpected types. Most tests look up keys
 * of one shared constant record and compare the result with a fallback that differs from the
 * expected good values, so a silent fallback shows. The decoding tests work on raw text instead
 * and expect an empty optional for refused input, and the last test compares pairs of ids in both
 * orders.
 */
#include "data/JsonRead.h"

#include <gtest/gtest.h>

namespace {

// The key "missing" used by the tests is deliberately not in here, and "none" is present but null;
// adding or renaming keys can turn an absent case into a present one.
const Json kRecord = Json::parse(R"({
    "int": 7, "neg": -3, "float": 12.75, "whole": 12.0, "intText": "42", "floatText": " 3.5 ",
    "junkText": "12abc", "empty": "", "zero": 0, "no": false, "yes": true, "none": null,
    "list": [1, 2], "object": {"a": 1}, "huge": 1e300, "bigText": "9007199254740993"
})");

// Fractions are cut, not rounded, so 12.75 gives 12, and 1e300 is held at the largest int. Text
// must be numeric as a whole: "12abc" gives the fallback, not 12, while spaces around " 3.5 " are
// accepted.
TEST(JsonRead, IntegersAcceptNumbersAndNumericText)
{
    struct Case {
        const char* key;
        int expected;
    };
    const Case cases[] = {
        {"int", 7},      {"neg", -3},     {"float", 12},   {"intText", 42}, {"floatText", 3},
        {"junkText", -1}, {"empty", -1},  {"zero", 0},     {"no", -1},      {"none", -1},
        {"missing", -1}, {"list", -1},    {"object", -1},  {"huge", 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readInt(kRecord, c.key, -1), c.expected) << c.key;
    // The value is 2^53 + 1, which a double cannot hold; a detour through one would give
    // 9007199254740992.
    EXPECT_EQ(readInt64(kRecord, "bigText"), 9007199254740993LL);   // no rounding through a double
}

// Empty text is a value and is returned as it is, but a boolean, null or object gives the
// fallback.
TEST(JsonRead, TextAcceptsNumbersPrintedWithoutAFraction)
{
    struct Case {
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"int", "7"}, {"whole", "12"}, {"float", "12.75"}, {"intText", "42"}, {"empty", ""},
        {"yes", "fallback"}, {"none", "fallback"}, {"missing", "fallback"}, {"object", "fallback"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readString(kRecord, c.key, "fallback"), c.expected) << c.key;
}

TEST(JsonRead, NumbersAcceptNumericText)
{
    EXPECT_DOUBLE_EQ(readNumber(kRecord, "float"), 12.75);
    EXPECT_DOUBLE_EQ(readNumber(kRecord, "floatText"), 3.5);
    EXPECT_DOUBLE_EQ(readDouble(kRecord, "junkText", 9.0), 9.0);
    EXPECT_DOUBLE_EQ(readNumber(kRecord, "yes", 9.0), 9.0);
}

// Unlike truth in C++, zero and empty text count as set here, and so does a list.
TEST(JsonRead, FlagsAreSetUnlessAbsentNullOrFalse)
{
    struct Case {
        const char* key;
        bool set;
    };
    const Case cases[] = {
        {"zero", true}, {"empty", true}, {"yes", true}, {"list", true},
        {"no", false},  {"none", false}, {"missing", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSet(kRecord, c.key), c.set) << c.key;
        // Presence differs from being set only for "no": a stored false is there but not set.
        EXPECT_EQ(has(kRecord, c.key), std::string(c.key) != "none" && std::string(c.key) != "missing") << c.key;
    }
    // The fallback is true, so the false read from "no" can only come from the record.
    EXPECT_TRUE(readBool(kRecord, "missing", true));
    EXPECT_TRUE(readBool(kRecord, "none", true));
    EXPECT_FALSE(readBool(kRecord, "no", true));
}

// Asking for the wrong kind yields an empty container of the requested kind, so callers can loop
// without checking first.
TEST(JsonRead, ContainersOfTheWrongKindReadEmpty)
{
    EXPECT_EQ(readObject(kRecord, "object").size(), 1u);
    EXPECT_TRUE(readObject(kRecord, "list").empty());
    EXPECT_TRUE(readArray(kRecord, "object").empty());
    EXPECT_TRUE(readArray(kRecord, "missing").is_array());
    EXPECT_EQ(toInt(element(field(kRecord, "list"), 1)), 2);
    EXPECT_TRUE(isAbsent(element(field(kRecord, "list"), 5)));
    EXPECT_TRUE(isAbsent(field(Json::array(), "x")));   // a field of a non-object is absent
    EXPECT_EQ(readInt(Json("text"), "x", 4), 4);
}

TEST(JsonRead, DecodingNeverThrows)
{
    EXPECT_FALSE(decodeJson("x").has_value());
    EXPECT_FALSE(decodeJson("").has_value());
    EXPECT_FALSE(decodeJson("{\"a\":").has_value());
    ASSERT_TRUE(decodeJson("[1]").has_value());
    EXPECT_TRUE(decodeJson("[1]")->is_array());
    // A decoded null is a success holding null, unlike the empty optional of refused text.
    EXPECT_TRUE(decodeJson("null")->is_null());
}

TEST(JsonRead, DecodingRefusesTextNestedTooDeep)
{
    // A depth of 2 with square brackets gives [[1]], so the depth counts containers and not the
    // number inside.
    const auto nested = [](std::size_t depth, const std::string& open, const std::string& close) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i)
            text += open;
        text += "1";
        for (std::size_t i = 0; i < depth; ++i)
            text += close;
        return text;
    };
    // Arrays 128 deep pass and 129 are refused, which fixes the limit exactly.
    EXPECT_TRUE(decodeJson(nested(128, "[", "]")).has_value());
    EXPECT_TRUE(decodeJson(nested(127, "{\"a\":", "}")).has_value());
    EXPECT_FALSE(decodeJson(nested(129, "[", "]")).has_value());
    EXPECT_FALSE(decodeJson(nested(129, "{\"a\":", "}")).has_value());
    EXPECT_FALSE(decodeJson(nested(200000, "[", "]")).has_value()) << "refused without overflowing the stack";
    EXPECT_FALSE(decodeJson(std::string(200000, '[')).has_value());
    // Brackets inside text do not count, escaped quotes included.
    EXPECT_TRUE(decodeJson("{\"a\":\"" + std::string(300, '[') + "\\\"" + std::string(300, '{') + "\"}").has_value());
}

TEST(JsonRead, DecodingRefusesANulByteAnywhere)
{
    using namespace std::string_literals;
    // The s suffix keeps the length past the NUL. Plain literals would stop there, and the first
    // would become a valid object that decodes.
    for (const std::string text : {"{\"ok\":1}\0{\"ok\":0}"s, "{\"ok\":1}\0"s, "\0{\"ok\":1}"s, "{\"a\":\"x\0y\"}"s})
        EXPECT_FALSE(decodeJson(text).has_value()) << text.size();
    EXPECT_TRUE(decodeJson("{\"a\":\"x\\u0000y\"}").has_value()) << "an escaped NUL is ordinary text";
}

// Ids of records: by text and by number; an absent or empty id matches nothing.
TEST(JsonRead, IdsMatchByTextOrByNumberAndAnAbsentOrEmptyIdMatchesNothing)
{
    struct Case {
        Json a, b;
        bool asText, asNumber;
    };
    // "05" and 5 are equal as numbers but not as text, and "abc" equals itself only as text. Null
    // against 0 matches neither way, so an absent id is not read as zero.
    const Case cases[]{
        {5, "5", true, true},          {"5", "5", true, true},     {5, 5, true, true},
        {"05", 5, false, true},        {5, 6, false, false},       {"abc", "abc", true, false},
        {Json(), Json(), false, false}, {"", "", false, false},   {Json(), 0, false, false},
        {"", 0, false, false},         {Json::object(), Json::object(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.dump() + " vs " + c.b.dump());
        EXPECT_EQ(sameIdAsText(c.a, c.b), c.asText);
        EXPECT_EQ(sameIdAsNumber(c.a, c.b), c.asNumber);
        EXPECT_EQ(sameIdAsText(c.b, c.a), c.asText) << "either order";
    }
}

}  // namespace
