/*
 * Parses property list text into a tree of typed values and checks both the values read and the
 * errors given for bad text. The tests walk a result through operator[] and the typed getters,
 * which convert leniently or fall back to a default. Where values are read, the root is asserted
 * first, so a parse failure prints its message instead of a string of wrong values. The Base64
 * decoder is also driven directly, without any XML around it.
 */
#include <gtest/gtest.h>

#include "engine/plist/Base64.h"
#include "engine/plist/PlistReader.h"

using engine::Base64;
using engine::PlistReader;
using engine::PlistValue;
using Type = PlistValue::Type;

TEST(PlistReader, ReadsNestedValuesAroundPrologDoctypeAndComments)
{
    // The raw string lets the markup keep its quotes and line breaks. The entries vary how a value
    // is written: spaces around -42, empty elements in short and long form, and base64 broken over
    // two lines.
    const auto root = PlistReader::parse(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<!-- written by hand -->
<plist version="1.0">
  <dict>
    <key>name</key>   <string>a &lt;b&gt; &amp; &#x4E2D;&#25991; <![CDATA[<raw>]]></string>
    <key>count</key>  <integer> -42 </integer>
    <key>ratio</key>  <real>2.5e-1</real>
    <key>yes</key>    <true/>
    <key>no</key>     <false></false>
    <key>blob</key>   <data>
        SGVs
        bG8=
    </data>
    <key>when</key>   <date>2024-01-02T03:04:05Z</date>
    <key>empty</key>  <string/>
    <key>list</key>
    <array>
      <dict><key>inner</key><array><integer>1</integer><integer>2</integer></array></dict>
      <!-- a comment between items -->
      <array/>
      <dict/>
    </array>
  </dict>
</plist>
)");
    ASSERT_EQ(root.type(), Type::Dict) << root.errorMessage();
    // Entities, character references and CDATA join into one string. The hex reference 4E2D
    // becomes the bytes E4 B8 AD, and decimal 25991, which is hex 6587, becomes E6 96 87.
    EXPECT_EQ(root["name"].asString(), "a <b> & \xE4\xB8\xAD\xE6\x96\x87 <raw>");
    EXPECT_EQ(root["count"].asInt(), -42);
    EXPECT_DOUBLE_EQ(root["ratio"].asReal(), 0.25);
    EXPECT_TRUE(root["yes"].asBool());
    EXPECT_EQ(root["no"].type(), Type::Boolean);
    // The default passed is true, so a fallback would show up here; only a value really read as
    // false passes.
    EXPECT_FALSE(root["no"].asBool(true));
    EXPECT_EQ(std::string(root["blob"].asData().begin(), root["blob"].asData().end()), "Hello");
    EXPECT_EQ(root["when"].type(), Type::Date);
    EXPECT_EQ(root["when"].asString(), "2024-01-02T03:04:05Z");
    EXPECT_EQ(root["empty"].type(), Type::String);
    const auto& list = root["list"].asArray();
    // Asserted because the lines below index into the list. The XML comment between the items must
    // not count as a fourth one.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["inner"].asArray().at(1).asInt(), 2);
    EXPECT_EQ(list[1].type(), Type::Array);
    EXPECT_EQ(list[2].type(), Type::Dict);
}

TEST(PlistReader, ConvertsLenientlyAndDefaultsWhatIsAbsent)
{
    // Conversion goes by content more than by tag: 3.9 is cut to 3 rather than rounded to 4, a
    // string holding 7.5 reads as a real, and 12.0 inside an integer tag reads as 12.
    const auto root = PlistReader::parse(
        "<plist><dict><key>r</key><real>3.9</real><key>s</key><string>7.5</string>"
        "<key>i</key><integer>12.0</integer><key>t</key><string>text</string></dict></plist>");
    ASSERT_FALSE(root.isError()) << root.errorMessage();
    EXPECT_EQ(root["r"].asInt(), 3);
    EXPECT_DOUBLE_EQ(root["s"].asReal(), 7.5);
    EXPECT_EQ(root["i"].asInt(), 12);
    // Text that holds no number gives the caller's default.
    EXPECT_EQ(root["t"].asInt(-1), -1);
    EXPECT_TRUE(root["missing"].isAbsent());
    // Looking up a key in an absent value gives another absent value, so a chain of lookups needs
    // no check at each step.
    EXPECT_TRUE(root["missing"]["deeper"].isAbsent());
    EXPECT_EQ(root["missing"].asReal(4), 4);
    EXPECT_TRUE(root["r"].asArray().empty());
}

TEST(PlistReader, MalformedInputGivesAnErrorValue)
{
    // Two inputs probe extreme depth: 2000 open brackets inside the DOCTYPE and, below, 1000
    // arrays that are never closed.
    const std::string deep = "<!DOCTYPE plist " + std::string(2000, '[') + ">";
    std::string nested;
    for (int i = 0; i < 1000; ++i)
        nested += "<array>";
    // The views for the last two cases point into nested and deep, so both strings have to outlive
    // the loop. The binary case passes its length because its first byte is NUL, where a plain
    // literal would end at once.
    const std::string_view cases[] = {
        "",
        "   ",
        "<plist>",
        "<plist/>",
        "<plist version=\"1.0\"><dict><key>a</key><string>x</string></plist>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>no key</string></dict></plist>",
        "<plist><array><integer>1</integer></dict></plist>",
        "<plist><integer>12abc</integer></plist>",
        "<plist><real>fast</real></plist>",
        "<plist><data>@@@@</data></plist>",
        "<plist><unknown/></plist>",
        "<plist><string>a<b/></string></plist>",
        "<plist><string>unterminated",
        "<plist><true/></plist><plist><true/></plist>",
        "<!-- never closed",
        "<plist><string><![CDATA[open</string></plist>",
        "<plist><dict attr=\"unterminated></dict></plist>",
        "not xml at all",
        std::string_view("\0\x01\xff", 3),
        nested,
        deep,
    };
    for (const auto& text : cases) {
        const auto value = PlistReader::parse(text);
        // Cut to 60 characters, since the nested case alone is 7000 long.
        EXPECT_TRUE(value.isError()) << text.substr(0, 60);
        EXPECT_FALSE(value.errorMessage().empty());
    }
}

TEST(PlistBase64, DecodesWithWhitespaceAndRejectsForeignBytes)
{
    const struct {
        std::string_view text;
        // nullopt stands for rejected text, which differs from the empty string that empty input
        // decodes to. A lone T carries 6 bits, too few for a byte.
        std::optional<std::string> decoded;
    } cases[] = {
        {"", ""},
        {"TQ==", "M"},
        {"TWE=", "Ma"},
        {"TWFu", "Man"},
        {"TW Fu\nTQ", "ManM"},                 // padding is optional
        {"T", std::nullopt},
        {"TWFu!", std::nullopt},
        {"TQ==TQ==", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto bytes = Base64::decode(c.text);
        // Past this line decoded holds a value exactly when bytes does, which keeps the
        // dereference below valid.
        ASSERT_EQ(bytes.has_value(), c.decoded.has_value()) << c.text;
        if (bytes) {
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), *c.decoded) << c.text;
        }
    }
}

TEST(PlistReader, AnErrorSaysWhereAndWhat)
{
    // Lines and columns count from 1. In the mismatched dict case 34 characters come before the
    // closing tag, so column 37 is the d of its name.
    const struct {
        std::string_view text;
        std::string message;
    } cases[] = {
        // XML syntax: pugixml's description, at the place it stopped.
        {"<plist>\n<string>unterminated", "line 2, column 20: Start-end tags mismatch"},
        {"<plist><array><integer>1</integer></dict></plist>", "line 1, column 37: Start-end tags mismatch"},
        {"<!-- never closed", "line 1, column 17: Error parsing comment"},
        {"not xml at all", "line 1, column 15: No document element found"},
        // Well-formed XML that is no property list: the tag it is about.
        {"<plist>\n  <integer>12abc</integer></plist>", "line 2, column 3: bad integer"},
        {"<plist><dict><string>no key</string></dict></plist>", "line 1, column 14: expected <key> in <dict>"},
        {"<plist><dict><key>a</key></dict></plist>", "line 1, column 14: key \"a\" without a value"},
        {"<plist><unknown/></plist>", "line 1, column 8: unknown element <unknown>"},
        {"<plist><array>text</array></plist>", "line 1, column 15: text inside <array>"},
        {"<plist/>", "line 1, column 1: empty <plist>"},
        {"<plist><true/></plist><plist/>", "line 1, column 23: content after the document"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlistReader::parse(c.text).errorMessage(), c.message) << c.text;

    std::string nested = "<plist>";
    for (int i = 0; i < 300; ++i)
        nested += "<array>";
    // The arrays are closed again so that the XML is well formed and depth is the one thing wrong
    // with it.
    for (int i = 0; i < 300; ++i)
        nested += "</array>";
    nested += "</plist>";
    // The first array opens at column 8 and each tag is 7 characters wide, so column 8 + 256 * 7 =
    // 1800 is the 257th array: 256 levels are accepted and the next is refused.
    EXPECT_EQ(PlistReader::parse(nested).errorMessage(), "line 1, column " + std::to_string(8 + 256 * 7) +
                                                             ": nesting too deep");
}
