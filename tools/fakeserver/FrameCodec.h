#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fakeserver {

// Push-socket frame bytes: a big-endian length that counts the 8-byte header, a big-endian
// packet type, then the body.
class FrameCodec {
public:
    static constexpr uint32_t kHeaderSize = 8;

    [[nodiscard]] static std::string encode(uint32_t type, std::string_view body);
    // The same with a length field of the caller's choice, to send broken frames on purpose.
    [[nodiscard]] static std::string encodeWithLength(uint32_t length, uint32_t type, std::string_view body);
    [[nodiscard]] static uint32_t readWord(const char* bytes);
};

} // namespace fakeserver
