#pragma once
#include <cstdint>

namespace engine {

// The fragment programs a draw can use.
enum class Program : uint8_t {
    Texture,        // texture alone: untinted, fully opaque sprites (the cheapest path)
    TextureColor,   // texture x vertex colour: tinted or faded sprites, labels
    Grey,           // each channel min(1, k (r + g + b)) of the texture, texture alpha; vertex colour unused
    Color,          // vertex colour alone: shapes and colour layers
};

} // namespace engine
