/*
 * Checks the two ends of the push framing against each other: FrameScript turns a JSON description
 * into bytes, and FrameReader cuts bytes back into frames. A frame is a four-byte length, a
 * four-byte type and the body, with the length counting the header. Scripts may also describe
 * broken frames on purpose, and the reader must then report broken().
 */
#include "FrameReader.h"
#include "FrameScript.h"

#include <gtest/gtest.h>

using fakeserver::FrameReader;
using fakeserver::FrameScript;
using fakeserver::Json;

namespace {

FrameScript frameOf(const char* json)
{
    return FrameScript::fromJson(Json::parse(json), "test");
}

// Feeds everything at once and drains the reader, as one read from a socket may hold several
// frames.
std::vector<FrameReader::Frame> cut(const std::string& bytes)
{
    FrameReader reader;
    reader.feed(bytes);
    std::vector<FrameReader::Frame> frames;
    while (auto frame = reader.next())
        frames.push_back(*frame);
    return frames;
}

} // namespace

TEST(FakeFrameScript, EncodesTheHeaderBigEndian)
{
    const std::string bytes = frameOf(R"({"type": 24, "body": {"ok": 1}})").bytes();
    // The body is 8 bytes, so the length is 8 + 8 = 16 (0x10), and type 24 is 0x18. The explicit
    // size 16 is needed because the literal contains zero bytes.
    EXPECT_EQ(bytes, std::string("\0\0\0\x10\0\0\0\x18{\"ok\":1}", 16));
}

TEST(FakeFrameScript, WritesWhatTheCaseAsksFor)
{
    struct Case {
        const char* json;
        std::vector<uint32_t> types;   // frames a reader cuts from the bytes
        bool broken;
    };
    // Bodies are passed on without being parsed, so an array or invalid JSON still makes a good
    // frame. A "length" key overrides the true one: 4 is less than the header's 8, and 9000000 is
    // refused at once instead of waited for.
    const Case cases[] = {
        {R"({"merged": [{"type": 105, "body": {"ok": 1}}, {"type": 130, "raw": "{\"ok\":1}"}]})", {105, 130}, false},
        {R"({"type": 6})", {6}, false},                                     // length 8, no body
        {R"({"type": 98, "body": {"ok": 1, "msg": "elsewhere"}})", {98}, false},
        {R"({"type": 24, "body": [1, 2]})", {24}, false},                   // a body that is no object
        {R"({"type": 24, "raw": "{not json"})", {24}, false},
        {R"({"type": 24, "length": 4, "body": {"ok": 1}})", {}, true},      // a length below the header
        {R"({"type": 24, "length": 9000000, "body": {}})", {}, true},
    };
    for (const auto& c : cases) {
        const std::string bytes = frameOf(c.json).bytes();
        FrameReader reader;
        reader.feed(bytes);
        std::vector<uint32_t> types;
        while (auto frame = reader.next())
            types.push_back(frame->type);
        EXPECT_EQ(types, c.types) << c.json;
        EXPECT_EQ(reader.broken(), c.broken) << c.json;
    }
}

TEST(FakeFrameScript, DescribesEachFrameOfAMergedWrite)
{
    // A merged write is described frame by frame: 16 for the one with an 8-byte body, 8 for the
    // bare header.
    const Json records = frameOf(R"({"merged": [{"type": 2, "body": {"ok": 1}}, {"type": 6}]})").describe();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["type"], 2);
    EXPECT_EQ(records[0]["length"], 16);
    EXPECT_EQ(records[1]["length"], 8);
    EXPECT_EQ(cut(frameOf(R"({"merged": [{"type": 2}, {"type": 6}]})").bytes()).size(), 2u);
}

TEST(FakeFrameReader, KeepsAFrameThatIsStillArriving)
{
    const std::string bytes = frameOf(R"({"type": 105, "body": {"ok": 1, "msg": "hi"}})").bytes();
    // The frame is 8 + 19 = 27 bytes, so the splits run from 1 to 26 and fall inside the length,
    // the type and the body in turn. No split may yield a frame early or lose a byte.
    for (size_t split = 1; split < bytes.size(); ++split) {
        FrameReader reader;
        reader.feed(bytes.substr(0, split));
        EXPECT_FALSE(reader.next()) << "split at " << split;
        reader.feed(bytes.substr(split));
        const auto frame = reader.next();
        ASSERT_TRUE(frame) << "split at " << split;
        // "ok" stays before "msg", so the body keeps the order of the script rather than sorting
        // its keys.
        EXPECT_EQ(frame->body, R"({"ok":1,"msg":"hi"})");
    }
}
