/*
 * Declares a wrapper with no duration of its own: it derives from Action, not FiniteTimeAction, so
 * it cannot be a part of a Sequence or Spawn.
 */
#pragma once
#include <memory>

#include "engine/actions/Action.h"

namespace engine {

// Runs another action faster (speed > 1) or slower.
class Speed : public Action {
public:
    Speed(std::shared_ptr<Action> inner, float speed);
    static std::shared_ptr<Speed> create(std::shared_ptr<Action> inner, float speed)
    {
        return std::make_shared<Speed>(std::move(inner), speed);
    }

    // Takes effect from the next step, even midway through a run.
    void setSpeed(float speed) { m_speed = speed; }
    [[nodiscard]] float getSpeed() const { return m_speed; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    // Needs m_inner to be set, which the constructor ensures by putting a Delay in place of null.
    [[nodiscard]] bool isDone() const override { return m_inner->isDone(); }
    [[nodiscard]] std::shared_ptr<Action> clone() const override;
    [[nodiscard]] std::shared_ptr<Action> reverse() const override;

private:
    std::shared_ptr<Action> m_inner;
    float m_speed;
};

} // namespace engine
