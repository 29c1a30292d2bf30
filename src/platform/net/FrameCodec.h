#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Wire form of a push-socket frame: u32 big-endian length (counting the
// 8-byte header), u32 big-endian type, then the body bytes.
class FrameCodec {
public:
    static constexpr std::size_t kHeaderSize = 8;
    static constexpr std::size_t kMaxFrameLength = 4u * 1024u * 1024u;

    // Empty when the body does not fit in one frame.
    [[nodiscard]] static std::string encode(std::uint32_t type, std::string_view body);

    [[nodiscard]] static std::uint32_t readU32(const char* bytes);
    static void writeU32(std::uint32_t value, char* out);
};

}  // namespace platform
