#pragma once
#include <memory>

#include "engine/actions/InstantAction.h"

namespace engine {

// Removes the node from its parent, with cleanup unless told otherwise.
class RemoveSelf : public InstantAction {
public:
    explicit RemoveSelf(bool cleanup = true) : m_cleanup(cleanup) {}
    static std::shared_ptr<RemoveSelf> create(bool cleanup = true) { return std::make_shared<RemoveSelf>(cleanup); }

    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    [[nodiscard]] std::shared_ptr<Action> reverse() const override { return freshCopy(*this); }

protected:
    void execute() override;

private:
    bool m_cleanup;
};

} // namespace engine
