/*
 * Buffers fed bytes and hands out one complete frame per next() call. Call it until it returns
 * nullopt, then check broken() to tell a dead stream from one waiting for bytes.
 */
#include "FrameReader.h"

#include "FrameCodec.h"

namespace fakeserver {

void FrameReader::feed(std::string_view bytes)
{
    if (!m_broken)
        m_buffer.append(bytes);
}

std::optional<FrameReader::Frame> FrameReader::next()
{
    if (m_broken || m_buffer.size() < FrameCodec::kHeaderSize)
        return std::nullopt;
    const uint32_t length = FrameCodec::readWord(m_buffer.data());
    // Checked before waiting for the body, and it keeps the subtraction below from wrapping. A
    // length of exactly 8 is a frame without a body.
    if (length < FrameCodec::kHeaderSize || length > kMaxLength) {
        m_broken = true;
        m_brokenLength = length;
        m_buffer.clear();
        return std::nullopt;
    }
    if (m_buffer.size() < length)
        return std::nullopt;
    Frame frame;
    frame.length = length;
    frame.type = FrameCodec::readWord(m_buffer.data() + 4);
    frame.body = m_buffer.substr(FrameCodec::kHeaderSize, length - FrameCodec::kHeaderSize);
    m_buffer.erase(0, length);
    return frame;
}

} // namespace fakeserver
