/*
 * Collects a frame's geometry in shared vertex and index arrays, with commands that refer to
 * ranges of the indices. Each draw first asks for a command with a matching state, which is either
 * the last one or a new one, and then appends its indices, so a command's range stays contiguous.
 * Sealing marks how far the arrays have been played, and a reset starts the next frame.
 */
#include "engine/render/CommandList.h"

namespace engine {

void CommandList::reset(const FrameInfo& frame)
{
    m_frame = frame;
    m_vertices.clear();
    m_indices.clear();
    m_commands.clear();
    m_sealedCommands = 0;
    m_sealedIndices = 0;
    m_stats = {};
}

void CommandList::seal()
{
    m_sealedCommands = m_commands.size();
    m_sealedIndices = m_indices.size();
}

// The returned reference holds only until the next command is added, as the vector may move its
// elements.
DrawCommand& CommandList::drawFor(const DrawState& state)
{
    const BlendMode blend = state.effectiveBlend();
    const uint64_t serial = state.texture ? state.texture->serial() : 0;
    // The strength counts only for the grey program, so a difference in it does not split other
    // batches.
    const float grey = state.program == Program::Grey ? state.greyStrength : 0.f;
    // A sealed command has been played already; indices added to it would not be drawn.
    if (m_commands.size() > m_sealedCommands) {
        if (auto* last = std::get_if<DrawCommand>(&m_commands.back());
            last && last->textureSerial == serial && last->program == state.program && last->blend == blend &&
            last->greyStrength == grey)
            return *last;
    }
    DrawCommand draw;
    draw.program = state.program;
    draw.blend = blend;
    draw.greyStrength = grey;
    draw.textureSerial = serial;
    // The list does not keep the texture alive; the serial still tells a freed texture from none,
    // which is 0.
    if (state.texture)
        draw.texture = state.texture->weak_from_this();
    draw.firstIndex = static_cast<uint32_t>(m_indices.size());
    ++m_stats.drawCalls;
    return std::get<DrawCommand>(m_commands.emplace_back(std::move(draw)));
}

void CommandList::addQuad(const DrawState& state, const Quad& quad, Vec2 pixelScale)
{
    DrawCommand& draw = drawFor(state);
    // One quad off the pixel grid clears the flag for the whole batch, and later quads do not set
    // it again.
    if (draw.pixelExact && state.texture)
        draw.pixelExact = quad.mapsTexelsOntoPixels(pixelScale, state.texture->size());
    const auto base = static_cast<uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), quad.corners.begin(), quad.corners.end());
    // The two triangles share the edge between corners 1 and 2: base 8 gives 8, 9, 10 and 10, 9,
    // 11.
    m_indices.insert(m_indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    draw.indexCount += 6;
    ++m_stats.quads;
}

void CommandList::addTriangles(const DrawState& state, std::span<const Vertex> vertices)
{
    // Vertices that do not fill a triangle are dropped: of 8, the first 6 are used.
    const size_t count = vertices.size() - vertices.size() % 3;
    if (count == 0)
        return;
    DrawCommand& draw = drawFor(state);
    const auto base = static_cast<uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(count));
    for (uint32_t i = 0; i < count; ++i)
        m_indices.push_back(base + i);
    draw.indexCount += static_cast<uint32_t>(count);
    draw.pixelExact = false;
    m_stats.triangles += count / 3;
}

} // namespace engine
