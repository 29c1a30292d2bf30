#pragma once
#include "engine/math/Color4B.h"
#include "engine/math/Vec2.h"

namespace engine {

// One corner as the GPU reads it: position in design units (after the node's world
// transform), texture coordinate (v = 0 is the image's top row) and a straight,
// not premultiplied, colour: the node's displayed colour and opacity.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color4B color;
};
static_assert(sizeof(Vertex) == 20, "the GL vertex layout expects 20 bytes");

} // namespace engine
