/*
 * Lays out text as equal cells cut from one picture and draws them in a single batch. Changes to
 * the text or the spacing run relayout, which refills the local quads and sets the content size,
 * while draw only supplies the transform and the colour. The picture and the cell size are fixed
 * at construction.
 */
#include "engine/label/CharMapLabel.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Utf8.h"

namespace engine {

// Negative cell sizes become 0, which cellCapacity treats as a picture without cells.
CharMapLabel::CharMapLabel(std::string text, std::shared_ptr<Texture> charMap, int itemWidth, int itemHeight,
                       char32_t startChar)
    : m_text(std::move(text)), m_texture(std::move(charMap)), m_itemWidth(std::max(0, itemWidth)),
      m_itemHeight(std::max(0, itemHeight)), m_startChar(startChar)
{
}

std::shared_ptr<CharMapLabel> CharMapLabel::create(std::string text, const std::string& charMapFile, int itemWidth,
                                               int itemHeight, char32_t startChar)
{
    return createWithTexture(std::move(text), ResourceContext::current().textures().get(charMapFile), itemWidth,
                             itemHeight, startChar);
}

std::shared_ptr<CharMapLabel> CharMapLabel::createWithTexture(std::string text, std::shared_ptr<Texture> charMap,
                                                          int itemWidth, int itemHeight, char32_t startChar)
{
    return Node::create<CharMapLabel>(std::move(text), std::move(charMap), itemWidth, itemHeight, startChar);
}

void CharMapLabel::init()
{
    setAnchorPoint({0.5f, 0.5f});
    relayout();
}

void CharMapLabel::setString(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    relayout();
}

void CharMapLabel::setLetterSpacing(float spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    relayout();
}

// Only whole cells count: a 125 x 40 picture with 10 x 20 cells has 12 columns and 2 rows, so 24.
// The -1 for a missing picture must stay distinct from 0, because relayout still gives characters
// room in the first case and skips them all in the second.
int CharMapLabel::cellCapacity() const
{
    if (!m_texture)
        return -1;
    if (m_itemWidth <= 0 || m_itemHeight <= 0)
        return 0;
    return (m_texture->width() / m_itemWidth) * (m_texture->height() / m_itemHeight);
}

void CharMapLabel::relayout()
{
    m_quads.clear();
    const int capacity = cellCapacity();
    const int columns = m_texture && m_itemWidth > 0 ? m_texture->width() / m_itemWidth : 0;
    const float width = static_cast<float>(m_itemWidth), height = static_cast<float>(m_itemHeight);
    size_t cells = 0;
    float x = 0;
    for (const char32_t c : Utf8::decode(m_text)) {
        // Checked before the subtraction, which is unsigned and would wrap to a huge index.
        if (c < m_startChar)
            continue;
        const uint64_t index = c - m_startChar;
        if (capacity >= 0 && index >= static_cast<uint64_t>(capacity))
            continue;                                // not in the map
        // A positive capacity implies a texture and at least one column, so the divisions below
        // never see zero. With 12 columns, index 13 is column 1 of row 1.
        if (capacity > 0) {
            const float texW = static_cast<float>(m_texture->width()), texH = static_cast<float>(m_texture->height());
            const auto column = static_cast<float>(index % static_cast<uint64_t>(columns));
            const auto row = static_cast<float>(index / static_cast<uint64_t>(columns));
            m_quads.add({x, 0, width, height},
                        {column * width / texW, row * height / texH, width / texW, height / texH});
        }
        // Runs for a missing picture too, which is how the size survives without any quads.
        x += width + m_spacing;
        ++cells;
    }
    // The spacing after the last cell is taken off again: three cells of 10 with spacing 2 bring x
    // to 36 and give a width of 34. A strongly negative spacing stops at 0.
    setContentSize({cells ? std::max(0.f, x - m_spacing) : 0, cells ? height : 0});
}

void CharMapLabel::draw(Renderer& renderer, const AffineTransform& world)
{
    if (m_quads.empty())
        return;
    // relayout leaves its quads in the default slot 0, so a single colour is enough.
    const Color4B color = Sprite::vertexColorOf(*this);
    renderer.drawQuads(Sprite::drawStateFor(*this, m_texture.get(), BlendMode::Premultiplied),
                       m_quads.world(world, std::span<const Color4B>(&color, 1)));
}

} // namespace engine
