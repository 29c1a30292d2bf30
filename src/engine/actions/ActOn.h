#pragma once
#include <memory>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Runs an action on another node than the one it was run on. The other node is held
// weakly: once it is gone, the action just lets its time pass.
class ActOn : public FiniteTimeAction {
public:
    ActOn(const std::shared_ptr<Node>& target, std::shared_ptr<FiniteTimeAction> inner);
    static std::shared_ptr<ActOn> create(const std::shared_ptr<Node>& target,
                                                  std::shared_ptr<FiniteTimeAction> inner)
    {
        return std::make_shared<ActOn>(target, std::move(inner));
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override;
    [[nodiscard]] std::shared_ptr<Action> reverse() const override;

private:
    std::weak_ptr<Node> m_forcedTarget;
    std::shared_ptr<FiniteTimeAction> m_inner;
    bool m_innerRunning = false;
};

} // namespace engine
