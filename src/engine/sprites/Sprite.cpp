/*
 * Draws one sprite frame as a single quad. Files, textures, frame names and texture rectangles are
 * first turned into a SpriteFrame and then pass through the setSpriteFrame overload that takes a
 * pointer, which swaps the frame, resizes the node and ends the missing state. A failed lookup in
 * a create function goes to markMissing instead. At draw time getDrawnRect supplies the geometry
 * with flips and crop, and the two static helpers, which other textured nodes can share, supply
 * state and colour.
 */
#include "engine/sprites/Sprite.h"

#include "engine/math/RectOps.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/MissingResourceBox.h"

namespace engine {

Sprite::Sprite()
{
    setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<Sprite> Sprite::create()
{
    return Node::create<Sprite>();
}

std::shared_ptr<Sprite> Sprite::create(const std::string& file, Size expectedSize)
{
    // The marker is cut off for the lookup, so "#coin" asks for the frame "coin"; markMissing gets
    // it back in front.
    if (!file.empty() && file.front() == '#')
        return createWithSpriteFrameName(file.substr(1), expectedSize);
    auto sprite = create();
    if (!sprite->setTexture(file))
        sprite->markMissing(file, expectedSize);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name, Size expectedSize)
{
    auto sprite = create();
    if (!sprite->setSpriteFrame(name))
        sprite->markMissing("#" + name, expectedSize);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame)
{
    auto sprite = create();
    sprite->setSpriteFrame(std::move(frame));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture)
{
    auto sprite = create();
    sprite->setTexture(std::move(texture));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture, const Rect& rect, bool rotated)
{
    auto sprite = create();
    if (texture)
        sprite->setSpriteFrame(SpriteFrame::create(std::move(texture), rect, rotated));
    return sprite;
}

// A null frame empties the sprite but leaves its content size, and any missing file name and box,
// as they were. A real frame clears the missing state, so a sprite that began without its picture
// recovers once one is set.
void Sprite::setSpriteFrame(std::shared_ptr<SpriteFrame> frame)
{
    m_frame = std::move(frame);
    if (!m_frame)
        return;
    if (!m_missingFile.empty()) {
        m_missingFile.clear();
        removeChildByName(MissingResourceBox::kBoxName);
    }
    setContentSize(m_frame->getOriginalSize());
}

bool Sprite::setSpriteFrame(const std::string& name)
{
    auto frame = ResourceContext::current().spriteFrames().getSpriteFrameByName(name);
    if (!frame)
        return false;
    setSpriteFrame(std::move(frame));
    return true;
}

bool Sprite::setTexture(const std::string& file)
{
    auto texture = ResourceContext::current().textures().get(file);
    if (!texture)
        return false;
    setTexture(std::move(texture));
    return true;
}

void Sprite::setTexture(std::shared_ptr<Texture> texture)
{
    // A null texture is ignored, so the current frame stays.
    if (texture)
        setSpriteFrame(SpriteFrame::wholeTexture(std::move(texture)));
}

// Builds a new frame around the current texture instead of changing the old one, which other
// sprites may share. The offset is zero, so the rectangle sits in the middle of originalSize.
// Without a texture nothing happens.
void Sprite::setTextureRect(const Rect& rect, bool rotated, Size originalSize)
{
    if (auto texture = getTexture())
        setSpriteFrame(SpriteFrame::create(std::move(texture), rect, rotated, {}, originalSize));
}

std::shared_ptr<Texture> Sprite::getTexture() const
{
    return m_frame ? m_frame->getTexture() : nullptr;
}

Rect Sprite::getTextureRect() const
{
    return m_frame ? m_frame->getRect() : Rect{};
}

void Sprite::setFlippedX(bool flipped)
{
    m_flipX = flipped;
}

void Sprite::setFlippedY(bool flipped)
{
    m_flipY = flipped;
}

std::optional<TexturedRect> Sprite::getDrawnRect() const
{
    if (!m_frame)
        return std::nullopt;
    // Flips are applied before the crop, so the crop is fixed to the content box: cropping to the
    // left half of a flipped sprite shows the left half of the mirrored picture.
    const TexturedRect placed = m_frame->placement(m_flipX, m_flipY);
    if (m_crop == Rect{0, 0, 1, 1})
        return placed.rect.size.width > 0 && placed.rect.size.height > 0 ? std::optional(placed) : std::nullopt;
    // The fraction is scaled by the untrimmed size, so trimmed margins count. On an 80 by 40 frame
    // a crop of {0, 0, 0.5, 1} becomes 40 by 40 from the lower left, whatever part of it holds
    // stored pixels.
    const Size whole = m_frame->getOriginalSize();
    return placed.cropped({m_crop.minX() * whole.width, m_crop.minY() * whole.height, m_crop.size.width * whole.width,
                           m_crop.size.height * whole.height});
}

DrawState Sprite::getDrawState() const
{
    return drawStateFor(*this, m_frame ? m_frame->getTexture().get() : nullptr, m_blend);
}

Color4B Sprite::getVertexColor() const
{
    return vertexColorOf(*this);
}

DrawState Sprite::drawStateFor(const Node& node, const Texture* texture, BlendMode blend)
{
    // The grey state takes the node's grey strength in place of the vertex colour, which the
    // caller still puts in the quad.
    if (node.isDisplayedGrey())
        return DrawState::grey(texture, node.getDisplayedGreyStrength(), blend);
    return DrawState::forTexture(texture, vertexColorOf(node), blend);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world)
{
    if (!m_frame || !m_frame->getTexture())
        return;
    if (const auto drawn = getDrawnRect())
        renderer.drawQuad(getDrawState(), drawn->toQuad(world, getVertexColor()));
}

void Sprite::markMissing(const std::string& file, Size expectedSize)
{
    m_missingFile = file;
    // Set before the box is attached, so that the box is fitted to the expected size at once.
    setContentSize(expectedSize);
    MissingResourceBox::attachIfShown(*this, file);
}

} // namespace engine
