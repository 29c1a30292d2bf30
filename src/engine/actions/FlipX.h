/*
 * Sets horizontal mirroring to a fixed state rather than toggling it, so running it twice changes
 * nothing more.
 */
#pragma once
#include <memory>

#include "engine/actions/InstantAction.h"

namespace engine {

// Mirrors the node horizontally (or undoes it).
class FlipX : public InstantAction {
public:
    explicit FlipX(bool flipped) : m_flipped(flipped) {}
    static std::shared_ptr<FlipX> create(bool flipped) { return std::make_shared<FlipX>(flipped); }

    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    // Sets the opposite flag, whatever the node's state was before the action ran.
    [[nodiscard]] std::shared_ptr<Action> reverse() const override { return std::make_shared<FlipX>(!m_flipped); }

protected:
    void execute() override;

private:
    bool m_flipped;
};

} // namespace engine
