#pragma once
#include <variant>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/NullRenderer.h"

// The null backend, keeping what the last frame recorded: each draw with its state and
// its vertices (3 a triangle, in submission order), and the clip commands around them.
class DrawRecorder : public engine::NullRenderer {
public:
    struct Draw {
        engine::DrawCommand command;
        std::vector<engine::Vertex> vertices;
    };

    // One frame of `root` on a 750 x 1334 design area.
    void drawFrame(engine::Node& root)
    {
        beginFrame({{750, 1334}, {750, 1334}});
        root.visit(*this, engine::AffineTransform::identity(), true);
        endFrame();
    }

    [[nodiscard]] std::vector<Draw> draws() const
    {
        std::vector<Draw> out;
        for (const auto& command : m_commands)
            if (const auto* draw = std::get_if<engine::DrawCommand>(&command)) {
                Draw& d = out.emplace_back();
                d.command = *draw;
                for (uint32_t i = draw->firstIndex; i < draw->firstIndex + draw->indexCount; ++i)
                    d.vertices.push_back(m_vertices[m_indices[i]]);
            }
        return out;
    }
    // Every vertex drawn this frame, 3 a triangle.
    [[nodiscard]] std::vector<engine::Vertex> vertices() const
    {
        std::vector<engine::Vertex> out;
        for (const Draw& d : draws())
            out.insert(out.end(), d.vertices.begin(), d.vertices.end());
        return out;
    }
    [[nodiscard]] const std::vector<engine::RenderCommand>& commands() const { return m_commands; }

protected:
    void play(const engine::CommandList& list, size_t fromCommand) override
    {
        if (fromCommand == 0)
            m_commands.clear();
        m_commands.insert(m_commands.end(), list.commands().begin() + static_cast<std::ptrdiff_t>(fromCommand),
                          list.commands().end());
        m_vertices = list.vertices();
        m_indices = list.indices();
    }

private:
    std::vector<engine::RenderCommand> m_commands;
    std::vector<engine::Vertex> m_vertices;
    std::vector<uint32_t> m_indices;
};
