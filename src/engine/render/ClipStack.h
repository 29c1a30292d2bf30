#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/RenderCommand.h"

namespace engine {

// The clipping state of one render target: nested scissor rectangles (each the
// intersection with its parent) and nested stencil clips, one stencil bit a level.
// It only computes; the renderer records the commands it returns.
class ClipStack {
public:
    static constexpr int kStencilLevels = 8;

    // Scissor rectangles, in design units.
    ScissorCommand pushScissor(const Rect& rect);
    std::optional<ScissorCommand> popScissor();               // nothing when none was pushed
    [[nodiscard]] std::optional<Rect> scissor() const;
    [[nodiscard]] ScissorCommand scissorCommand() const;

    // Stencil clips. A level past the last bit is not clipped, and its stencil geometry is dropped.
    std::optional<StencilCommand> beginStencil(bool inverted, std::optional<float> alphaThreshold);
    std::optional<StencilCommand> beginContent();
    std::optional<StencilCommand> endStencil();               // restores the enclosing level
    [[nodiscard]] StencilCommand stencilCommand() const;      // the state now in force
    [[nodiscard]] bool dropsDraws() const;                    // inside the stencil pass of an unclipped level
    [[nodiscard]] int stencilDepth() const { return static_cast<int>(m_levels.size()); }

private:
    struct Level {
        bool inverted = false;
        bool writing = true;
        bool clipped = true;          // false past the last stencil bit
        float alphaThreshold = -1;
    };
    [[nodiscard]] StencilCommand contentCommand(size_t levels) const;

    std::vector<Rect> m_scissors;
    std::vector<Level> m_levels;
};

} // namespace engine
