#pragma once
#include <memory>

#include "engine/actions/InstantAction.h"

namespace engine {

// Hides the node; its actions and timers keep running.
class Hide : public InstantAction {
public:
    Hide() = default;
    static std::shared_ptr<Hide> create() { return std::make_shared<Hide>(); }

    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    [[nodiscard]] std::shared_ptr<Action> reverse() const override;

protected:
    void execute() override;
};

} // namespace engine
