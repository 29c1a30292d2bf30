/*
 * Checks the framing used on the socket: an eight-byte header, holding a big-endian length and
 * then a big-endian type, followed by the body. FrameCodec turns a type and a body into bytes;
 * FrameCutter takes bytes in pieces of any size through feed() and gives back whole frames through
 * next() or takeAll(). The tests build streams from encoded frames and bare headers, cut them at
 * different places and compare what comes out. They also pin down which lengths break the stream,
 * a state that lasts until reset().
 */
#include "platform/net/FrameCodec.h"
#include "platform/net/FrameCutter.h"

#include <gtest/gtest.h>

#include <random>

using platform::FrameCodec;
using platform::FrameCutter;
using platform::SocketFrame;

namespace {

// Writes the length as given, so a test can claim one that no body backs. header(8, t) is a
// complete frame with an empty body.
std::string header(std::uint32_t length, std::uint32_t type)
{
    std::string bytes(8, '\0');
    FrameCodec::writeU32(length, bytes.data());
    FrameCodec::writeU32(type, bytes.data() + 4);
    return bytes;
}

const SocketFrame kFirst{105, R"({"ok":1,"msg":"hi"})"};
const SocketFrame kSecond{2, R"({"ok":1})"};

std::string twoFrames()
{
    return FrameCodec::encode(kFirst.type, kFirst.body) + FrameCodec::encode(kSecond.type, kSecond.body);
}

}  // namespace

TEST(FrameCodec, WritesLengthWithHeaderThenTypeBigEndian)
{
    const auto bytes = FrameCodec::encode(0x01020304, "{}");
    // The length counts the header too: 8 + 2 body bytes = 10, or 0x0a. The explicit size of 10 is
    // needed because the literal begins with a zero byte and would otherwise give an empty string.
    EXPECT_EQ(bytes, std::string("\0\0\0\x0a\x01\x02\x03\x04{}", 10));
    EXPECT_EQ(FrameCodec::encode(5, ""), header(8, 5));
}

TEST(FrameCodec, RefusesABodyTooLongForOneFrame)
{
    // This body makes a frame of kMaxFrameLength + 1 bytes, which encode() refuses with an empty
    // string; one byte less lands exactly on the limit.
    EXPECT_TRUE(FrameCodec::encode(1, std::string(FrameCodec::kMaxFrameLength - 7, 'x')).empty());
    EXPECT_EQ(FrameCodec::encode(1, std::string(FrameCodec::kMaxFrameLength - 8, 'x')).size(),
              FrameCodec::kMaxFrameLength);
}

TEST(FrameCutter, KeepsTwoFramesWhateverTheSplit)
{
    const auto bytes = twoFrames();
    // The frames take 27 (8 + 19) and 16 (8 + 8) bytes, so the split runs from 0 to 43, and at
    // both ends one of the two pieces is empty. At split 30 the first round yields the first frame
    // and 3 bytes wait for the second round.
    for (size_t split = 0; split <= bytes.size(); ++split) {
        FrameCutter cutter;
        std::vector<SocketFrame> got;
        cutter.feed(std::string_view(bytes).substr(0, split));
        for (auto& f : cutter.takeAll())
            got.push_back(f);
        cutter.feed(std::string_view(bytes).substr(split));
        for (auto& f : cutter.takeAll())
            got.push_back(f);
        EXPECT_EQ(got, (std::vector{kFirst, kSecond})) << "split at " << split;
        EXPECT_EQ(cutter.buffered(), 0u);
    }
}

TEST(FrameCutter, HandsOnNothingUntilAFrameIsComplete)
{
    const auto bytes = twoFrames();
    const size_t firstSize = 8 + kFirst.body.size();
    FrameCutter cutter;
    std::vector<SocketFrame> got;
    for (size_t i = 0; i < bytes.size(); ++i) {
        cutter.feed(bytes.substr(i, 1));
        auto frame = cutter.next();
        // A frame may come out only with its last byte, here after 27 and after 43 bytes.
        if (i + 1 == firstSize || i + 1 == bytes.size()) {
            ASSERT_TRUE(frame.has_value()) << "byte " << i;
            got.push_back(*frame);
        } else {
            EXPECT_FALSE(frame.has_value()) << "byte " << i;
        }
    }
    EXPECT_EQ(got, (std::vector{kFirst, kSecond}));
}

TEST(FrameCutter, ReassemblesAStreamFedInRandomChunks)
{
    std::mt19937 random(7);
    std::string stream;
    std::vector<SocketFrame> sent;
    for (std::uint32_t i = 0; i < 200; ++i) {
        // The body has 1 to 300 bytes and is never empty, because an empty frame would not come
        // out and the result could not equal `sent`.
        SocketFrame frame{i, std::string(random() % 300 + 1, static_cast<char>('a' + i % 26))};
        stream += FrameCodec::encode(frame.type, frame.body);
        sent.push_back(frame);
        if (i % 17 == 0)
            stream += header(8, 999);   // empty frames in between are skipped
    }
    for (int round = 0; round < 20; ++round) {
        FrameCutter cutter;
        std::vector<SocketFrame> got;
        for (size_t at = 0; at < stream.size();) {
            // One chunk may hold part of a frame or several frames, and is capped at what is left
            // of the stream.
            const size_t chunk = std::min<size_t>(random() % 700 + 1, stream.size() - at);
            cutter.feed(std::string_view(stream).substr(at, chunk));
            at += chunk;
            for (auto& f : cutter.takeAll())
                got.push_back(std::move(f));
        }
        EXPECT_EQ(got, sent) << "round " << round;
        EXPECT_FALSE(cutter.isBroken());
    }
}

TEST(FrameCutter, ConsumesAFrameWithoutBodyAndHandsOnTheNext)
{
    FrameCutter cutter;
    cutter.feed(header(8, 6));
    // No frame is returned, yet its 8 bytes are consumed.
    EXPECT_FALSE(cutter.next().has_value());
    EXPECT_EQ(cutter.buffered(), 0u);
    cutter.feed(header(8, 6) + FrameCodec::encode(kSecond.type, kSecond.body));
    EXPECT_EQ(cutter.takeAll(), std::vector{kSecond});
}

TEST(FrameCutter, MarksTheStreamBrokenOnABadLength)
{
    struct Case {
        std::uint32_t length;
        bool broken;
    };
    // A length below 8 cannot even cover the header. At kMaxFrameLength the cutter just waits for
    // a body that never comes, which is not an error.
    const Case cases[] = {
        {0, true}, {1, true}, {7, true}, {8, false},
        {FrameCodec::kMaxFrameLength, false}, {FrameCodec::kMaxFrameLength + 1, true}, {0xffffffffu, true},
    };
    for (const auto& c : cases) {
        FrameCutter cutter;
        cutter.feed(FrameCodec::encode(kFirst.type, kFirst.body) + header(c.length, 1));
        const auto frames = cutter.takeAll();
        EXPECT_EQ(frames, std::vector{kFirst}) << "length " << c.length;   // frames before it still count
        EXPECT_EQ(cutter.isBroken(), c.broken) << "length " << c.length;
    }
}

TEST(FrameCutter, StaysBrokenUntilReset)
{
    FrameCutter cutter;
    cutter.feed(header(3, 1));
    EXPECT_FALSE(cutter.next().has_value());
    // After a bad length the start of the next frame is unknown, so even a well-formed frame must
    // not come out.
    cutter.feed(FrameCodec::encode(kSecond.type, kSecond.body));
    EXPECT_FALSE(cutter.next().has_value());
    EXPECT_TRUE(cutter.isBroken());
    cutter.reset();
    cutter.feed(FrameCodec::encode(kSecond.type, kSecond.body));
    EXPECT_EQ(cutter.next(), kSecond);
}

TEST(FrameCutter, DetectsAnOversizeLengthBeforeItsBodyArrives)
{
    FrameCutter cutter;
    // Four bytes are enough to judge the length; the type has not arrived yet either.
    std::string length(4, '\0');
    FrameCodec::writeU32(FrameCodec::kMaxFrameLength + 1, length.data());
    cutter.feed(length);
    EXPECT_FALSE(cutter.next().has_value());
    EXPECT_TRUE(cutter.isBroken());
}
