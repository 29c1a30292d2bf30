/*
 * Builds length-prefixed frames and converts the big-endian numbers in their headers. A 5-byte
 * body gives a 13-byte frame whose length field reads 13.
 */
#include "platform/net/FrameCodec.h"

namespace platform {

std::string FrameCodec::encode(std::uint32_t type, std::string_view body)
{
    // An empty result can only mean refusal, since even an empty body gives an 8-byte frame.
    if (body.size() > kMaxFrameLength - kHeaderSize)
        return {};
    std::string frame(kHeaderSize + body.size(), '\0');
    writeU32(static_cast<std::uint32_t>(frame.size()), frame.data());
    writeU32(type, frame.data() + 4);
    frame.replace(kHeaderSize, body.size(), body);
    return frame;
}

std::uint32_t FrameCodec::readU32(const char* bytes)
{
    // Read as unsigned, so a byte of 0x80 or more is not sign-extended over the higher ones.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) |
           std::uint32_t{b[3]};
}

void FrameCodec::writeU32(std::uint32_t value, char* out)
{
    out[0] = static_cast<char>((value >> 24) & 0xff);
    out[1] = static_cast<char>((value >> 16) & 0xff);
    out[2] = static_cast<char>((value >> 8) & 0xff);
    out[3] = static_cast<char>(value & 0xff);
}

}  // namespace platform
