/*
 * Runs a table of field lists through FormEncoder::encode and compares the whole body. Fields keep
 * their order, keys and values are both percent-encoded byte by byte, and a space becomes %20, not
 * a plus sign.
 */
#include "platform/http/FormEncoder.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Fields = std::vector<FormEncoder::Field>;

struct FormCase {
    const char* name;
    // A field holding std::nullopt vanishes with its key and its separator, while an empty string
    // still gives "key=", so the two must not be mixed up.
    Fields fields;
    std::string body;
};

TEST(FormEncoder, EncodesEachCase)
{
    const std::vector<FormCase> cases{
        {"plain pairs in order", {{"bid", "5"}, {"token", "abc"}}, "bid=5&token=abc"},
        {"separators in a value", {{"q", "a&b=c"}}, "q=a%26b%3Dc"},
        {"separators in a key", {{"a&b=c", "1"}}, "a%26b%3Dc=1"},
        {"spaces", {{"my name", "two words"}}, "my%20name=two%20words"},
        {"plus and equals", {{"sum", "1+1=2"}}, "sum=1%2B1%3D2"},
        {"utf-8 bytes", {{"name", "\xE5\x8D\xA1 \xC3\xA9"}}, "name=%E5%8D%A1%20%C3%A9"},
        {"unreserved kept", {{"k", "AZaz09-._~"}}, "k=AZaz09-._~"},
        {"reserved escaped", {{"k", "/?#[]@!$'()*,;:%\"\n"}}, "k=%2F%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B%3A%25%22%0A"},
        {"empty value kept", {{"token", ""}, {"_sid", ""}}, "token=&_sid="},
        {"absent value left out", {{"a", "1"}, {"b", std::nullopt}, {"c", "3"}}, "a=1&c=3"},
        {"absent first value", {{"a", std::nullopt}, {"b", "2"}}, "b=2"},
        {"only absent values", {{"a", std::nullopt}}, ""},
        {"no fields", {}, ""},
        {"nul byte", {{"k", std::string("a\0b", 3)}}, "k=a%00b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormEncoder::encode(c.fields), c.body) << c.name;
}

}  // namespace
}  // namespace platform
