/*
 * Tracks nested clips and answers each change with the command that puts the new state in force.
 * Scissors are stored already intersected, so a pop only has to return to the previous entry. A
 * stencil level goes through a writing pass, then a content pass, then its end, and the commands
 * are derived from the levels on the stack.
 */
#include "engine/render/ClipStack.h"

#include <algorithm>

#include "engine/math/RectOps.h"

namespace engine {

ScissorCommand ClipStack::pushScissor(const Rect& rect)
{
    m_scissors.push_back(m_scissors.empty() ? rect : intersection(m_scissors.back(), rect));
    return scissorCommand();
}

std::optional<ScissorCommand> ClipStack::popScissor()
{
    if (m_scissors.empty())
        return std::nullopt;
    m_scissors.pop_back();
    return scissorCommand();
}

std::optional<Rect> ClipStack::scissor() const
{
    if (m_scissors.empty())
        return std::nullopt;
    return m_scissors.back();
}

ScissorCommand ClipStack::scissorCommand() const
{
    if (m_scissors.empty())
        return {};
    return {true, m_scissors.back()};
}

std::optional<StencilCommand> ClipStack::beginStencil(bool inverted, std::optional<float> alphaThreshold)
{
    const int clippedLevels = static_cast<int>(std::count_if(m_levels.begin(), m_levels.end(),
                                                             [](const Level& l) { return l.clipped; }));
    // A level under an unclipped one is unclipped too, so the clipped levels sit together at the
    // bottom and a level's index is also its bit number. The ninth nested level finds all 8 bits
    // taken.
    const bool clipped = clippedLevels < kStencilLevels && (m_levels.empty() || m_levels.back().clipped);
    m_levels.push_back({inverted, true, clipped, alphaThreshold.value_or(-1.f)});
    if (!clipped)
        return std::nullopt;
    StencilCommand command = stencilCommand();
    // Only the start of a level asks for the clear; the same state issued again later must keep
    // the shape already written.
    command.clearBit = true;
    return command;
}

std::optional<StencilCommand> ClipStack::beginContent()
{
    if (m_levels.empty() || !m_levels.back().writing)
        return std::nullopt;
    m_levels.back().writing = false;
    if (!m_levels.back().clipped)
        return std::nullopt;
    return stencilCommand();
}

std::optional<StencilCommand> ClipStack::endStencil()
{
    if (m_levels.empty())
        return std::nullopt;
    const bool clipped = m_levels.back().clipped;
    m_levels.pop_back();
    if (!clipped)
        return std::nullopt;
    return stencilCommand();
}

bool ClipStack::dropsDraws() const
{
    return !m_levels.empty() && m_levels.back().writing && !m_levels.back().clipped;
}

StencilCommand ClipStack::contentCommand(size_t levels) const
{
    StencilCommand command{StencilPhase::Content, 0, 0, 0, -1, false};
    for (size_t i = 0; i < levels; ++i) {
        const auto bit = static_cast<uint8_t>(1u << i);
        command.mask |= bit;
        // For a normal, an inverted and a normal level the mask is 7 and the reference 5: bits 0
        // and 2 must be set, bit 1 clear.
        if (!m_levels[i].inverted)
            command.ref |= bit;
    }
    return command;
}

StencilCommand ClipStack::stencilCommand() const
{
    size_t clipped = 0;
    while (clipped < m_levels.size() && m_levels[clipped].clipped)
        ++clipped;
    if (clipped == 0)
        return {};
    const Level& top = m_levels[clipped - 1];
    // Only the top level's bit is written, 2 for the second level. The enclosing shapes are not
    // tested here, but the content pass compares the bits of all clipped levels.
    if (top.writing)
        return {StencilPhase::Write, static_cast<uint8_t>(1u << (clipped - 1)), 0, 0, top.alphaThreshold, false};
    return contentCommand(clipped);
}

} // namespace engine
