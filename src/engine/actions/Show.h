/*
 * Declares the instant action that makes a node visible, with the once-per-start handling
 * inherited from InstantAction.
 */
#pragma once
#include <memory>

#include "engine/actions/InstantAction.h"

namespace engine {

// Makes the node visible.
class Show : public InstantAction {
public:
    Show() = default;
    static std::shared_ptr<Show> create() { return std::make_shared<Show>(); }

    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    // Defined in Show.cpp, so this header does not need Hide.h.
    [[nodiscard]] std::shared_ptr<Action> reverse() const override;

protected:
    void execute() override;
};

} // namespace engine
