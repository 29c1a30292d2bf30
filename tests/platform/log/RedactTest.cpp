/*
 * Checks that sensitive values turn into *** in form bodies, parameter lists and JSON, while the
 * rest of the text comes through unchanged, down to spacing and escapes. Keys are matched whole,
 * in upper or lower case and after decoding their escapes, so sc is masked but sc_extra and ascii
 * are not.
 */
#include "platform/log/Redact.h"

#include <gtest/gtest.h>

using platform::Redact;

TEST(Redact, MasksSecretsInFormBodies)
{
    const std::pair<std::string, std::string> cases[] = {
        {"a=1&token=abc&b=2", "a=1&token=***&b=2"},
        {"_ak=1a2b_1700000000&sc=zz&puid=77", "_ak=***&sc=***&puid=***"},
        {"Token=x&receiptData=MIIT&uid=5", "Token=***&receiptData=***&uid=5"},
        {"token=", "token=***"},
        {"sc_extra=1&ascii=2&scale", "sc_extra=1&ascii=2&scale"},
        {"", ""},
        {"&&token=q&", "&&token=***&"},
        {"tok%65n=abc&%5Fak=1&s%63=2&%74oken=3", "tok%65n=***&%5Fak=***&s%63=***&%74oken=***"},   // as the server decodes them
        {"tok%6=x&t%zzoken=y", "tok%6=x&t%zzoken=y"},
    };
    for (const auto& [body, expected] : cases)
        EXPECT_EQ(Redact::form(body), expected) << body;
}

TEST(Redact, MasksSecretsInParameterLists)
{
    const std::vector<Redact::Field> fields{
        {"uid", "5"}, {"token", "abc"}, {"_ak", std::nullopt}, {"_sid", ""}, {"puid", "9"}};
    // _ak has no value and is left out, as in an encoded form, while the empty _sid stays as it is
    // because its key isn't a masked one.
    EXPECT_EQ(Redact::params(fields), "uid=5&token=***&_sid=&puid=***");
}

TEST(Redact, MasksSecretsInJsonText)
{
    // A masked value is replaced as a whole, so the number 12345 and the nested receipt object
    // both become the string "***". Text cut off inside a masked value, or right after its colon,
    // still gets a complete "***". A key name that appears as a value, as in "name":"token", is
    // left alone.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"ok":1,"token":"abc","uid":"5"})", R"({"ok":1,"token":"***","uid":"5"})"},
        {R"({"Token" : "a\"b","sid":2})", R"({"Token" : "***","sid":2})"},
        {R"({"sc":12345,"x":[1,2]})", R"({"sc":"***","x":[1,2]})"},
        {R"({"receipt":{"responseData":"MII","n":[1,{"a":"}"}]},"k":1})", R"({"receipt":"***","k":1})"},
        {R"({"data":{"puid":"7","name":"token"}})", R"({"data":{"puid":"***","name":"token"}})"},
        {R"(["token","sc"])", R"(["token","sc"])"},
        {R"({"UserData":{"nickname":"x"},"Token":"t)", R"({"UserData":{"nickname":"x"},"Token":"***")"},
        {R"({"_ak":)", R"({"_ak":"***")"},
        {"not json token=1", "not json token=1"},
        // Escaped keys are the same keys to a parser, however they are spelt.
        {R"({"tok\u0065n":"abc","ok":1})", R"({"tok\u0065n":"***","ok":1})"},
        {R"({"\u0054OKEN":"abc"})", R"({"\u0054OKEN":"***"})"},
        {R"({"\u005fak":"1","s\u0063":2,"p\u0075id":"7"})", R"({"\u005fak":"***","s\u0063":"***","p\u0075id":"***"})"},
        {R"({"receipt\u0044ata":"MII"})", R"({"receipt\u0044ata":"***"})"},
        {R"({"to\/ken":"a","tok\u00":"b","t\u006fken":"c)", R"({"to\/ken":"a","tok\u00":"b","t\u006fken":"***")"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Redact::json(text), expected) << text;
}
