/*
 * Writes and reads the header words of push frames using shifts, so the byte order does not depend
 * on the host.
 */
#include "FrameCodec.h"

namespace fakeserver {
namespace {

void appendWord(std::string& out, uint32_t word)
{
    out.push_back(static_cast<char>((word >> 24) & 0xff));
    out.push_back(static_cast<char>((word >> 16) & 0xff));
    out.push_back(static_cast<char>((word >> 8) & 0xff));
    out.push_back(static_cast<char>(word & 0xff));
}

} // namespace

std::string FrameCodec::encode(uint32_t type, std::string_view body)
{
    // The length covers the header too: a 2-byte body gives 10, sent as 00 00 00 0a.
    return encodeWithLength(static_cast<uint32_t>(kHeaderSize + body.size()), type, body);
}

std::string FrameCodec::encodeWithLength(uint32_t length, uint32_t type, std::string_view body)
{
    std::string out;
    out.reserve(kHeaderSize + body.size());
    appendWord(out, length);
    appendWord(out, type);
    out.append(body);
    return out;
}

// Needs four readable bytes. The unsigned view stops bytes from 0x80 up being sign-extended into
// the higher bits.
uint32_t FrameCodec::readWord(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | uint32_t{b[3]};
}

} // namespace fakeserver
