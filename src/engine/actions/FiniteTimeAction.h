#pragma once
#include <memory>

#include "engine/actions/Action.h"

namespace engine {

// An action with a duration. `update(t)` sets the state at the fraction t of the
// duration (0..1; eases may overshoot). Elapsed time beyond the end is kept as the
// leftover, so what follows in a sequence or a repeat starts on time. A duration of
// zero or less finishes in the update that starts it.
class FiniteTimeAction : public Action {
public:
    static constexpr double kTimeEpsilon = 1e-4;  // far below a frame; absorbs float steps

    explicit FiniteTimeAction(float duration) : m_duration(duration > 0 ? duration : 0) {}

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    [[nodiscard]] bool isDone() const override { return m_elapsed + kTimeEpsilon >= m_duration; }
    virtual void update(float t) = 0;

    [[nodiscard]] float getDuration() const { return static_cast<float>(m_duration); }
    [[nodiscard]] double getElapsed() const { return m_elapsed; }
    [[nodiscard]] double leftover() const { return m_elapsed > m_duration ? m_elapsed - m_duration : 0.0; }

    [[nodiscard]] std::shared_ptr<FiniteTimeAction> cloneFinite() const;
    [[nodiscard]] std::shared_ptr<FiniteTimeAction> reverseFinite() const;

protected:
    double m_duration;
    double m_elapsed = 0;
};

} // namespace engine
