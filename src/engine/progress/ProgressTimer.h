#pragma once
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Vertex.h"
#include "engine/sprites/Sprite.h"

namespace engine {

// Shows part of a sprite's picture by a percentage (0..100, clamped; NaN counts as 0):
// as a bar growing from its midpoint's side along the axes of its change rate, or as a
// clockwise radial sweep about its midpoint. The sprite is drawn by the timer, not as
// a child; the timer's colour and opacity multiply the sprite's, and a greyed timer (or
// sprite) draws grey. Its size is the sprite's, and it is anchored at its centre.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static std::shared_ptr<ProgressTimer> create(std::shared_ptr<Sprite> sprite);

    ProgressTimer();
    [[nodiscard]] const char* className() const override { return "ProgressTimer"; }

    void setSprite(std::shared_ptr<Sprite> sprite);
    [[nodiscard]] const std::shared_ptr<Sprite>& getSprite() const { return m_sprite; }
    void setType(Type type) { m_type = type; }
    [[nodiscard]] Type getType() const { return m_type; }
    void setPercentage(float percent);
    [[nodiscard]] float getPercentage() const { return m_percent; }
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }
    [[nodiscard]] Vec2 getMidpoint() const { return m_midpoint; }
    void setBarChangeRate(Vec2 rate) { m_rate = rate; }
    [[nodiscard]] Vec2 getBarChangeRate() const { return m_rate; }
    void setReverseDirection(bool reverse) { m_reverse = reverse; }   // radial: counter-clockwise
    [[nodiscard]] bool isReverseDirection() const { return m_reverse; }

    // The triangles drawn, in the timer's own space (3 vertices a triangle).
    [[nodiscard]] std::vector<Vertex> getShownTriangles() const;

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    [[nodiscard]] Color4B vertexColor() const;

    std::shared_ptr<Sprite> m_sprite;
    Type m_type = Type::Radial;
    float m_percent = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_rate{1, 1};
    bool m_reverse = false;
    std::vector<Vertex> m_scratch;                // world-space copy, reused every frame
};

} // namespace engine
