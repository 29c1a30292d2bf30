#pragma once
#include <cstdint>
#include <memory>
#include <variant>

#include "engine/math/Color4F.h"
#include "engine/math/Rect.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Program.h"
#include "engine/render/RenderTarget.h"

namespace engine {

// One recorded step of a frame. Backends play these back in order; the GL backend can
// play a whole frame again (screenshots), so they hold design units, never pixels.
struct DrawCommand {
    Program program = Program::Color;
    BlendMode blend = BlendMode::Premultiplied;     // already resolved for the texture
    float greyStrength = 0;
    uint64_t textureSerial = 0;                     // 0: untextured
    std::weak_ptr<const Texture> texture;           // a freed texture skips the draw
    uint32_t firstIndex = 0;      // into CommandList::indices(), 3 a triangle
    uint32_t indexCount = 0;
    bool pixelExact = true;     // every quad maps texels 1:1 onto whole pixels: nearest sampling is exact
};

struct ClearCommand {
    Color4F color;
};

struct ScissorCommand {
    bool enabled = false;
    Rect rect;          // design units of the current target
};

enum class StencilPhase : uint8_t {
    Off,        // no stencil test
    Write,      // draws mark `bit` and show nothing; textured draws honour alphaThreshold
    Content,    // draws show where (stencil & mask) == ref
};

struct StencilCommand {
    StencilPhase phase = StencilPhase::Off;
    uint8_t bit = 0;
    uint8_t ref = 0;
    uint8_t mask = 0;
    float alphaThreshold = -1;   // below 0: every fragment of the stencil geometry counts
    bool clearBit = false;       // Write: start the level from an empty stencil
};

struct TargetCommand {
    enum class Kind : uint8_t { Frame, Push, Pop };
    Kind kind = Kind::Frame;
    std::shared_ptr<RenderTarget> target;    // Push only
    Size designSize;                         // Frame and Push
};

using RenderCommand = std::variant<DrawCommand, ClearCommand, ScissorCommand, StencilCommand, TargetCommand>;

} // namespace engine
