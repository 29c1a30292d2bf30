/*
 * Stores the end opacity and picks up the starting one when run, so one action suits nodes of
 * differing opacity. It keeps the inherited null reverse(); FadeIn and FadeOut supply their own.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Changes the node's opacity to a value (0..255).
class FadeTo : public FiniteTimeAction {
public:
    FadeTo(float duration, uint8_t opacity) : FiniteTimeAction(duration), m_to(opacity) {}
    static std::shared_ptr<FadeTo> create(float duration, uint8_t opacity)
    {
        return std::make_shared<FadeTo>(duration, opacity);
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }

private:
    uint8_t m_to;
    // Overwritten on each start.
    uint8_t m_from = 255;
};

} // namespace engine
