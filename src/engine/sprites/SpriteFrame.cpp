/*
 * Describes where a picture lies in a texture and turns that into a rectangle with four texture
 * coordinates. The factories all end in the constructor, and no method changes a frame afterwards,
 * so sprites can share one. placement does the work for drawing, undoing trimming and atlas
 * rotation and applying the flips.
 */
#include "engine/sprites/SpriteFrame.h"

#include <utility>

#include "engine/plist/SpriteFrameRecord.h"

namespace engine {

SpriteFrame::SpriteFrame(std::shared_ptr<Texture> texture, const Rect& rect, bool rotated, Vec2 offset,
                         Size originalSize)
    : m_texture(std::move(texture)), m_rect(rect), m_rotated(rotated), m_offset(offset),
      m_originalSize(originalSize.width > 0 || originalSize.height > 0 ? originalSize : rect.size)
{
}

std::shared_ptr<SpriteFrame> SpriteFrame::create(std::shared_ptr<Texture> texture, const Rect& rect, bool rotated,
                                                  Vec2 offset, Size originalSize)
{
    return std::make_shared<SpriteFrame>(std::move(texture), rect, rotated, offset, originalSize);
}

std::shared_ptr<SpriteFrame> SpriteFrame::fromRecord(std::shared_ptr<Texture> texture, const SpriteFrameRecord& record)
{
    return create(std::move(texture), record.rect, record.rotated, record.offset, record.originalSize);
}

std::shared_ptr<SpriteFrame> SpriteFrame::wholeTexture(std::shared_ptr<Texture> texture)
{
    // Read before the texture is moved into create. A null texture gives a frame of size 0.
    const Size size = texture ? texture->size() : Size{};
    return create(std::move(texture), Rect{0, 0, size.width, size.height});
}

TexturedRect SpriteFrame::placement(bool flipX, bool flipY) const
{
    const float w = m_rect.size.width, h = m_rect.size.height;
    // The offset runs from centre to centre. A 20 by 10 picture in a 40 by 30 frame with offset
    // (3, -2) lies at x = 10 + 3 = 13, y = 10 - 2 = 8; flipX moves it to 40 - 13 - 20 = 7.
    float x = (m_originalSize.width - w) / 2 + m_offset.x;
    float y = (m_originalSize.height - h) / 2 + m_offset.y;
    if (flipX)
        x = m_originalSize.width - x - w;
    if (flipY)
        y = m_originalSize.height - y - h;

    // Falls back to 1 so that uv never divides by zero.
    const float tw = m_texture && m_texture->width() > 0 ? static_cast<float>(m_texture->width()) : 1;
    const float th = m_texture && m_texture->height() > 0 ? static_cast<float>(m_texture->height()) : 1;
    const bool bottomUp = m_texture && m_texture->flippedY();
    const auto uv = [&](float px, float py) { return Vec2{px / tw, bottomUp ? 1 - py / th : py / th}; };

    // Texture pixels of the stored area; a rotated frame lies turned clockwise, so its
    // upright bottom-left corner is the stored top-left one.
    const float left = m_rect.minX(), top = m_rect.minY();
    std::array<Vec2, 4> corners;   // bottom-left, bottom-right, top-left, top-right of the upright picture
    // Rotated, the stored area is h wide and w tall, so w runs down the texture and h across it.
    if (m_rotated)
        corners = {uv(left, top), uv(left, top + w), uv(left + h, top), uv(left + h, top + w)};
    else
        corners = {uv(left, top + h), uv(left + w, top + h), uv(left, top), uv(left + w, top)};
    // The rectangle was already mirrored above; swapping corners mirrors the pixels inside it.
    // Both flips together amount to a half turn.
    if (flipX) {
        std::swap(corners[0], corners[1]);
        std::swap(corners[2], corners[3]);
    }
    if (flipY) {
        std::swap(corners[0], corners[2]);
        std::swap(corners[1], corners[3]);
    }
    return {Rect{x, y, w, h}, corners};
}

} // namespace engine
