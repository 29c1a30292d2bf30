#pragma once

namespace engine {

// A rectangle of whole pixels, origin at the bottom-left of the framebuffer.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

} // namespace engine
