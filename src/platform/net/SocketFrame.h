#pragma once

#include <cstdint>
#include <string>

namespace platform {

// One frame of the push socket: the packet type and its JSON body text.
struct SocketFrame {
    std::uint32_t type = 0;
    std::string body;

    bool operator==(const SocketFrame&) const = default;
};

}  // namespace platform
