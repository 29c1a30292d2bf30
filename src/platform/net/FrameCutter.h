#pragma once

#include "platform/net/SocketFrame.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Cuts the received byte stream into whole frames. Bytes of a frame still
// arriving stay buffered; frames without a body are consumed silently. A
// length below the header size or above the frame limit marks the stream
// broken: nothing more is cut until reset(), and the owner closes the link.
class FrameCutter {
public:
    void feed(std::string_view bytes);

    // The next complete frame with a body, if any.
    [[nodiscard]] std::optional<SocketFrame> next();
    // Every complete frame now buffered, in order.
    [[nodiscard]] std::vector<SocketFrame> takeAll();

    [[nodiscard]] bool isBroken() const { return m_broken; }
    [[nodiscard]] std::size_t buffered() const { return m_buffer.size() - m_start; }
    void reset();

private:
    void compact();

    std::string m_buffer;
    std::size_t m_start = 0;
    bool m_broken = false;
};

}  // namespace platform
