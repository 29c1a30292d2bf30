#pragma once
#include <memory>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Runs an action again and again until stopped; the time past each round's end goes
// into the next round. An inner action of no length runs once a frame.
class RepeatForever : public Action {
public:
    explicit RepeatForever(std::shared_ptr<FiniteTimeAction> inner);
    static std::shared_ptr<RepeatForever> create(std::shared_ptr<FiniteTimeAction> inner)
    {
        return std::make_shared<RepeatForever>(std::move(inner));
    }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    [[nodiscard]] bool isDone() const override { return false; }
    [[nodiscard]] std::shared_ptr<Action> clone() const override;
    [[nodiscard]] std::shared_ptr<Action> reverse() const override;

private:
    std::shared_ptr<FiniteTimeAction> m_inner;
};

} // namespace engine
