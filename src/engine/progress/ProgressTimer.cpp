/*
 * Turns a percentage into the triangles of a sprite's picture that are to be seen. The shape comes
 * from ProgressShape in the timer's own space, is cut to the rectangle the picture fills, and is
 * split into vertices that carry the joint colour of timer and sprite. Drawing moves those
 * vertices to world space and submits them with a state chosen from the same joint colour.
 */
#include "engine/progress/ProgressTimer.h"

#include "engine/progress/ProgressShape.h"
#include "engine/render/Renderer.h"

namespace engine {

ProgressTimer::ProgressTimer()
{
    setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<ProgressTimer> ProgressTimer::create(std::shared_ptr<Sprite> sprite)
{
    auto timer = Node::create<ProgressTimer>();
    timer->setSprite(std::move(sprite));
    return timer;
}

void ProgressTimer::setSprite(std::shared_ptr<Sprite> sprite)
{
    m_sprite = std::move(sprite);
    setContentSize(m_sprite ? m_sprite->getContentSize() : Size{});
}

void ProgressTimer::setPercentage(float percent)
{
    m_percent = ProgressShape::clampPercent(percent);
}

// Needs a sprite: both callers return before this point when there is none.
Color4B ProgressTimer::vertexColor() const
{
    const Color4B own = Sprite::vertexColorOf(*this);
    const Color4B picture = Sprite::vertexColorOf(*m_sprite);
    // The product rounds down, so 128 with 128 gives 64, while 255 leaves the other factor
    // unchanged.
    const auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
    return {mul(own.r, picture.r), mul(own.g, picture.g), mul(own.b, picture.b), mul(own.a, picture.a)};
}

std::vector<Vertex> ProgressTimer::getShownTriangles() const
{
    std::vector<Vertex> triangles;
    if (!m_sprite)
        return triangles;
    const auto picture = m_sprite->getDrawnRect();
    const Size size = getContentSize();
    if (!picture || m_percent <= 0 || size.width <= 0 || size.height <= 0)
        return triangles;
    const Color4B color = vertexColor();
    const auto fan = [&](const std::vector<Vec2>& polygon) {
        // A polygon of n corners gives n - 2 triangles that share corner 0; one with fewer than
        // three corners gives none.
        for (size_t i = 1; i + 1 < polygon.size(); ++i)
            for (Vec2 p : {polygon[0], polygon[i], polygon[i + 1]})
                triangles.push_back(picture->vertexAt(p, {}, color));
    };
    if (m_type == Type::Bar) {
        // The bar is measured on the whole content size and cut afterwards, so 50 percent means
        // half of that size even where the picture fills less of it.
        const Rect f = ProgressShape::barFraction(m_percent, m_midpoint, m_rate);
        const Rect shown{f.minX() * size.width, f.minY() * size.height, f.size.width * size.width,
                         f.size.height * size.height};
        fan(ProgressShape::clipToRect({shown.origin, {shown.maxX(), shown.minY()}, {shown.maxX(), shown.maxY()},
                                       {shown.minX(), shown.maxY()}},
                                      picture->rect));
        return triangles;
    }
    for (const auto& t : ProgressShape::radial(m_percent, m_midpoint, size, m_reverse))
        fan(ProgressShape::clipToRect({t[0], t[1], t[2]}, picture->rect));
    return triangles;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& world)
{
    if (!m_sprite || !m_sprite->getTexture())
        return;
    m_scratch = getShownTriangles();
    if (m_scratch.empty())
        return;
    for (Vertex& v : m_scratch)
        v.position = world.apply(v.position);
    const Node& greyed = isDisplayedGrey() ? static_cast<const Node&>(*this) : *m_sprite;
    DrawState state = Sprite::drawStateFor(greyed, m_sprite->getTexture().get(), m_sprite->getBlendMode());
    // A plain white sprite under a half-transparent timer needs the colour program, so outside
    // grey the state is chosen again from the joint colour.
    if (state.program != Program::Grey)
        state = DrawState::forTexture(state.texture, vertexColor(), m_sprite->getBlendMode());
    renderer.drawTriangles(state, m_scratch);
}

} // namespace engine
