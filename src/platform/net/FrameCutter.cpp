/*
 * Gathers stream bytes in one buffer and cuts frames from its front. Bytes enter through feed()
 * and leave through next() or takeAll(); m_start marks how much is already consumed, and compact()
 * drops that part later.
 */
#include "platform/net/FrameCutter.h"

#include "platform/net/FrameCodec.h"

namespace platform {

void FrameCutter::feed(std::string_view bytes)
{
    if (m_broken)
        return;
    m_buffer.append(bytes);
}

std::optional<SocketFrame> FrameCutter::next()
{
    while (!m_broken && buffered() >= 4) {
        const std::uint32_t length = FrameCodec::readU32(m_buffer.data() + m_start);
        // Checked before waiting for the body, so a bad length is caught from four bytes; it also
        // keeps the subtraction of the header size below from wrapping.
        if (length < FrameCodec::kHeaderSize || length > FrameCodec::kMaxFrameLength) {
            m_broken = true;
            break;
        }
        if (buffered() < length)
            break;
        const char* frame = m_buffer.data() + m_start;
        SocketFrame result{FrameCodec::readU32(frame + 4),
                           std::string(frame + FrameCodec::kHeaderSize, length - FrameCodec::kHeaderSize)};
        m_start += length;
        if (result.body.empty())
            continue;   // a frame with no body carries nothing to hand on
        compact();
        return result;
    }
    compact();
    return std::nullopt;
}

std::vector<SocketFrame> FrameCutter::takeAll()
{
    std::vector<SocketFrame> frames;
    while (auto frame = next())
        frames.push_back(std::move(*frame));
    return frames;
}

void FrameCutter::reset()
{
    m_buffer.clear();
    m_start = 0;
    m_broken = false;
}

void FrameCutter::compact()
{
    // Erasing moves the unread bytes, so it waits until the consumed part passes 64 KiB and half
    // the buffer: 70 of 100 KiB is erased, 70 of 200 is not.
    if (m_start == m_buffer.size()) {
        m_buffer.clear();
        m_start = 0;
    } else if (m_start > 64 * 1024 && m_start * 2 > m_buffer.size()) {
        m_buffer.erase(0, m_start);
        m_start = 0;
    }
}

}  // namespace platform
