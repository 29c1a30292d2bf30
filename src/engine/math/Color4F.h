/*
 * A float colour, opaque white by default; nothing here clamps the channels.
 */
#pragma once

#include "engine/math/Color4B.h"

namespace engine {

// A colour with alpha, 0..1 a channel.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Explicit, so bytes are rescaled only on request: 51 becomes 0.2.
    constexpr explicit Color4F(Color4B c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    constexpr bool operator==(const Color4F&) const = default;
};

} // namespace engine
