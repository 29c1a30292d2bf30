#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/BlendMode.h"
#include "engine/sprites/SpriteFrame.h"

namespace engine {

// A nine-slice picture stretched to a preferred size: the four corners keep their size,
// the edges stretch along one axis and the centre along both. The centre rectangle is
// given in the source's pixels from its top-left corner (fractions allowed). When the
// preferred size is smaller than the two corners together, the corners shrink in
// proportion. Anchored at its centre, like a sprite.
class NineSliceSprite : public Node {
public:
    // `sourceRect`: the part of the picture used, in its pixels from the top-left; an
    // empty one takes the whole picture. A zero preferred size keeps the source's size.
    // Missing file: an empty node of the preferred size, logged once per path.
    static std::shared_ptr<NineSliceSprite> create(const std::string& file, const Rect& sourceRect,
                                                const Rect& centreRect, Size preferredSize = {});
    static std::shared_ptr<NineSliceSprite> createWithSpriteFrameName(const std::string& name, const Rect& centreRect,
                                                                   Size preferredSize = {});
    static std::shared_ptr<NineSliceSprite> createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame,
                                                               const Rect& centreRect, Size preferredSize = {});

    NineSliceSprite();
    [[nodiscard]] const char* className() const override { return "NineSliceSprite"; }

    void setPreferredSize(Size size) { setContentSize(size); }
    [[nodiscard]] Size getPreferredSize() const { return getContentSize(); }
    void setCentreRect(const Rect& centreRect) { m_centre = centreRect; }
    [[nodiscard]] const Rect& getCentreRect() const { return m_centre; }
    void setSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    [[nodiscard]] const std::shared_ptr<SpriteFrame>& getSpriteFrame() const { return m_frame; }
    [[nodiscard]] Size getOriginalSize() const { return m_frame ? m_frame->getOriginalSize() : Size{}; }
    [[nodiscard]] const std::string& getMissingFile() const { return m_missingFile; }

    void setBlendMode(BlendMode blend) { m_blend = blend; }

    // The drawn cells in the node's space, up to nine, bottom row first.
    [[nodiscard]] std::vector<TexturedRect> getCells() const;

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    static std::shared_ptr<NineSliceSprite> make(std::shared_ptr<SpriteFrame> frame, const std::string& missing,
                                              const Rect& centreRect, Size preferredSize);

    std::shared_ptr<SpriteFrame> m_frame;
    Rect m_centre;
    BlendMode m_blend = BlendMode::Premultiplied;
    std::string m_missingFile;
    std::vector<Quad> m_quads;                    // reused every frame
};

} // namespace engine
