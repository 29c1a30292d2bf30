#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Node.h"
#include "engine/render/NullRenderer.h"
#include "engine/text/FontRegistry.h"

// A null renderer that shows what the last frame recorded, and draws one node a frame.
class RecordingRenderer : public engine::NullRenderer {
public:
    using engine::Renderer::lastFrame;

    engine::FrameStats frame(engine::Node& node)
    {
        beginFrame({{750, 1334}, {750, 1334}});
        node.visit(*this, engine::AffineTransform::identity(), true);
        endFrame();
        return lastFrameStats();
    }

    // The programs of the last frame's draw calls, in order.
    [[nodiscard]] std::vector<engine::Program> programs() const
    {
        std::vector<engine::Program> out;
        for (const auto& command : lastFrame().commands())
            if (const auto* draw = std::get_if<engine::DrawCommand>(&command))
                out.push_back(draw->program);
        return out;
    }
};

// The font every label test measures with: the fallback that "common/Hei.ttf" resolves to.
inline engine::FontFace* labelFace(float size, int outline = 0)
{
    return engine::FontRegistry::instance().face("common/Hei.ttf", static_cast<int>(size), outline);
}
