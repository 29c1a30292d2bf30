// Feeds arbitrary bytes to the frame cutter in chunks chosen by the input
// itself and checks that the chunking never changes what comes out.
#include "platform/net/FrameCodec.h"
#include "platform/net/FrameCutter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

using platform::FrameCodec;
using platform::FrameCutter;
using platform::SocketFrame;

// The first byte picks the chunk size and the way frames are pulled; the rest is fed once whole
// and once in chunks. Both cutters must agree on the frames, the broken state and, unless broken,
// the bytes still buffered; any mismatch aborts, which the fuzzer reports.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    // Gives 1 to 64, never 0, which would stall the loop. Byte 0x85 means chunks of 6, with its
    // top bit selecting next().
    const std::size_t step = data[0] % 64 + 1;

    FrameCutter whole;
    whole.feed(input);
    const std::vector<SocketFrame> expected = whole.takeAll();

    FrameCutter chunked;
    std::vector<SocketFrame> got;
    for (std::size_t at = 0; at < input.size(); at += step) {
        chunked.feed(input.substr(at, step));
        if (data[0] & 0x80) {
            if (auto frame = chunked.next())
                got.push_back(std::move(*frame));
        } else {
            for (auto& frame : chunked.takeAll())
                got.push_back(std::move(frame));
        }
    }
    // Pulling one frame per chunk can leave complete frames waiting, so the rest are collected
    // here.
    for (auto& frame : chunked.takeAll())
        got.push_back(std::move(frame));

    if (got != expected || chunked.isBroken() != whole.isBroken() ||
        (!whole.isBroken() && chunked.buffered() != whole.buffered()))
        std::abort();
    for (const auto& frame : got) {
        if (frame.body.empty() || frame.body.size() > FrameCodec::kMaxFrameLength - FrameCodec::kHeaderSize)
            std::abort();
        if (FrameCodec::encode(frame.type, frame.body).size() != frame.body.size() + FrameCodec::kHeaderSize)
            std::abort();
    }
    return 0;
}
