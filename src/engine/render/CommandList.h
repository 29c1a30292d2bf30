#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawState.h"
#include "engine/render/FrameStats.h"
#include "engine/render/Quad.h"
#include "engine/render/RenderCommand.h"
#include "engine/render/FrameInfo.h"

namespace engine {

// The vertices, indices and commands of one frame: a quad is 4 vertices and 6 indices.
// Consecutive draws with the same state join one DrawCommand until the commands so far
// have been played (sealed).
class CommandList {
public:
    void reset(const FrameInfo& frame);

    // pixelScale: pixels per design unit of the current target.
    void addQuad(const DrawState& state, const Quad& quad, Vec2 pixelScale);
    void addTriangles(const DrawState& state, std::span<const Vertex> vertices);   // 3 a triangle
    void add(RenderCommand command) { m_commands.push_back(std::move(command)); }

    // Everything recorded so far has been played: later draws start new commands.
    void seal();
    [[nodiscard]] size_t sealedCommands() const { return m_sealedCommands; }
    [[nodiscard]] size_t unsealedIndices() const { return m_indices.size() - m_sealedIndices; }

    [[nodiscard]] const FrameInfo& frame() const { return m_frame; }
    [[nodiscard]] const std::vector<Vertex>& vertices() const { return m_vertices; }
    [[nodiscard]] const std::vector<uint32_t>& indices() const { return m_indices; }
    [[nodiscard]] const std::vector<RenderCommand>& commands() const { return m_commands; }
    [[nodiscard]] const FrameStats& stats() const { return m_stats; }
    [[nodiscard]] bool empty() const { return m_commands.empty(); }

private:
    DrawCommand& drawFor(const DrawState& state);

    FrameInfo m_frame;
    std::vector<Vertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<RenderCommand> m_commands;
    size_t m_sealedCommands = 0;
    size_t m_sealedIndices = 0;
    FrameStats m_stats;
};

} // namespace engine
