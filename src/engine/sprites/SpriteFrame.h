#pragma once
#include <memory>

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/render/Texture.h"
#include "engine/sprites/TexturedRect.h"

namespace engine {

struct SpriteFrameRecord;

// A picture inside a texture: its rectangle in texture pixels (origin top-left, y down,
// the upright size), whether the atlas stored it turned 90 degrees clockwise, and for
// trimmed frames the offset of its centre from the untrimmed centre (y up) and the
// untrimmed size. A frame shares its texture; sprites share frames.
class SpriteFrame {
public:
    // originalSize zero: the rectangle's size (an untrimmed frame).
    SpriteFrame(std::shared_ptr<Texture> texture, const Rect& rect, bool rotated = false, Vec2 offset = {},
                Size originalSize = {});
    [[nodiscard]] static std::shared_ptr<SpriteFrame> create(std::shared_ptr<Texture> texture, const Rect& rect,
                                                             bool rotated = false, Vec2 offset = {},
                                                             Size originalSize = {});
    [[nodiscard]] static std::shared_ptr<SpriteFrame> fromRecord(std::shared_ptr<Texture> texture,
                                                                 const SpriteFrameRecord& record);
    // The whole texture.
    [[nodiscard]] static std::shared_ptr<SpriteFrame> wholeTexture(std::shared_ptr<Texture> texture);

    [[nodiscard]] const std::shared_ptr<Texture>& getTexture() const { return m_texture; }
    [[nodiscard]] const Rect& getRect() const { return m_rect; }
    [[nodiscard]] bool isRotated() const { return m_rotated; }
    [[nodiscard]] Vec2 getOffset() const { return m_offset; }
    [[nodiscard]] Size getOriginalSize() const { return m_originalSize; }

    // The trimmed picture where it lies in the untrimmed frame (0, 0)..originalSize, y up,
    // with its texture coordinates; a flip mirrors it within the untrimmed frame.
    [[nodiscard]] TexturedRect placement(bool flipX = false, bool flipY = false) const;

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_rect;
    bool m_rotated;
    Vec2 m_offset;
    Size m_originalSize;
};

} // namespace engine
