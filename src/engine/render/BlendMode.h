#pragma once
#include <cstdint>

namespace engine {

// How a draw combines with what is already in the framebuffer.
enum class BlendMode : uint8_t {
    Premultiplied,   // ONE, ONE_MINUS_SRC_ALPHA: the default, textures hold premultiplied alpha
    Additive,        // ONE, ONE: glows and particles over premultiplied textures
    Straight,        // SRC_ALPHA, ONE_MINUS_SRC_ALPHA: textures that were not premultiplied
};

} // namespace engine
