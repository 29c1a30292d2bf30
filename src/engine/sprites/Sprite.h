#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/BlendMode.h"
#include "engine/render/DrawState.h"
#include "engine/sprites/SpriteFrame.h"

namespace engine {

// A node that shows a sprite frame: a picture file, a named frame of an atlas ("#name"),
// or a rectangle of a texture. Sprites share textures and frames through the caches of
// the current ResourceContext; a sprite never owns the pixels it draws. Its content size
// is the frame's untrimmed size and its anchor the centre. Without a frame (an empty
// sprite, or a missing file) it draws nothing, so it can host frame animations.
class Sprite : public Node {
public:
    static std::shared_ptr<Sprite> create();                                    // empty, size 0
    // A file through the search path, or "#name" for a cached frame. Missing: an empty
    // sprite of `expectedSize` (0 when unknown), logged once per path.
    static std::shared_ptr<Sprite> create(const std::string& file, Size expectedSize = {});
    static std::shared_ptr<Sprite> createWithSpriteFrameName(const std::string& name, Size expectedSize = {});
    static std::shared_ptr<Sprite> createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    static std::shared_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture);
    // `rect` in texture pixels, origin at the top-left.
    static std::shared_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture, const Rect& rect,
                                                     bool rotated = false);

    Sprite();
    [[nodiscard]] const char* className() const override { return "Sprite"; }

    // Frames and textures. A new frame sets the content size to its untrimmed size.
    void setSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    bool setSpriteFrame(const std::string& name);            // false, frame kept, when unknown
    bool setTexture(const std::string& file);                // the whole picture; false, kept, when missing
    void setTexture(std::shared_ptr<Texture> texture);       // the whole texture
    void setTextureRect(const Rect& rect, bool rotated = false, Size originalSize = {});   // of the current texture
    [[nodiscard]] const std::shared_ptr<SpriteFrame>& getSpriteFrame() const { return m_frame; }
    [[nodiscard]] bool isFrameDisplayed(const SpriteFrame* frame) const { return frame && frame == m_frame.get(); }
    [[nodiscard]] std::shared_ptr<Texture> getTexture() const;
    [[nodiscard]] Rect getTextureRect() const;
    [[nodiscard]] bool isTextureRectRotated() const { return m_frame && m_frame->isRotated(); }
    // The file that was asked for and not found ("" when none).
    [[nodiscard]] const std::string& getMissingFile() const { return m_missingFile; }

    // Mirrors the picture inside the content box (the node's scale is left alone).
    void setFlippedX(bool flipped) override;
    void setFlippedY(bool flipped) override;
    [[nodiscard]] bool isFlippedX() const override { return m_flipX; }
    [[nodiscard]] bool isFlippedY() const override { return m_flipY; }

    // Draws only the part inside `fraction` of the content box (0..1 each way, origin at
    // the lower left); progress fills cut their pictures this way.
    void setCropFraction(const Rect& fraction) { m_crop = fraction; }
    [[nodiscard]] const Rect& getCropFraction() const { return m_crop; }

    void setBlendMode(BlendMode blend) { m_blend = blend; }
    [[nodiscard]] BlendMode getBlendMode() const { return m_blend; }

    // What the sprite draws, in its own space, flips and crop applied; nothing without a frame.
    [[nodiscard]] std::optional<TexturedRect> getDrawnRect() const;
    // The draw state and vertex colour: the grey program when greyed, the tint otherwise.
    [[nodiscard]] DrawState getDrawState() const;
    [[nodiscard]] Color4B getVertexColor() const;
    // The same for any textured node: grey when it or an ancestor's subtree is greyed.
    [[nodiscard]] static DrawState drawStateFor(const Node& node, const Texture* texture, BlendMode blend);
    [[nodiscard]] static Color4B vertexColorOf(const Node& node)
    {
        return {node.getDisplayedColor(), node.getDisplayedOpacity()};
    }

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    void markMissing(const std::string& file, Size expectedSize);

    std::shared_ptr<SpriteFrame> m_frame;
    bool m_flipX = false, m_flipY = false;
    Rect m_crop{0, 0, 1, 1};
    BlendMode m_blend = BlendMode::Premultiplied;
    std::string m_missingFile;
};

} // namespace engine
