#pragma once

#include "engine/core/Node.h"

#include <memory>

namespace engine {
class Sprite;
}

// The forge's wheel of one tier, its origin at the wheel's centre: the gear and
// the tier's three rings, two of them turning in opposite directions. The
// material faces stand on it too, so drawing a tier clears them.
class ForgeWheel : public engine::Node {
public:
    static constexpr float kGearScale = 1.5f;
    static constexpr float kSlowSpeed = 5;        // seconds per 120 degrees when idle

    [[nodiscard]] const char* className() const override { return "ForgeWheel"; }

    // Draws the wheel of `tier`, and stores the tier as the last one shown.
    void setBgNode(int tier);
    // Restarts both turning layers at 120 degrees per `seconds`.
    void setAnimationSpeed(float seconds);

    [[nodiscard]] int tier() const { return m_tier; }
    [[nodiscard]] float speed() const { return m_speed; }
    [[nodiscard]] float wheelHeight() const;      // the gear's, as scaled on the wheel

private:
    void turn(engine::Node& layer, float seconds, float degrees);

    int m_tier = 0;
    float m_speed = kSlowSpeed;
    std::shared_ptr<engine::Sprite> m_gear;
    std::shared_ptr<engine::Sprite> m_ring;
};
