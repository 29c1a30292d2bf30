#pragma once
#include <cstdint>

namespace engine {

// An opaque colour, one byte a channel.
struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

} // namespace engine
