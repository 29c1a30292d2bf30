#pragma once
#include <memory>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Turns the node to an angle in degrees, the short way round.
class RotateTo : public FiniteTimeAction {
public:
    RotateTo(float duration, float degrees);
    static std::shared_ptr<RotateTo> create(float duration, float degrees)
    {
        return std::make_shared<RotateTo>(duration, degrees);
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }

private:
    float m_to;
    float m_from = 0;
    float m_delta = 0;
};

} // namespace engine
