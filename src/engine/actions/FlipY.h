/*
 * Sets vertical mirroring to a fixed state rather than toggling it, so a repeated run has no
 * further effect.
 */
#pragma once
#include <memory>

#include "engine/actions/InstantAction.h"

namespace engine {

// Mirrors the node vertically (or undoes it).
class FlipY : public InstantAction {
public:
    explicit FlipY(bool flipped) : m_flipped(flipped) {}
    static std::shared_ptr<FlipY> create(bool flipped) { return std::make_shared<FlipY>(flipped); }

    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    // The opposite flag is set without regard to how the node was flipped beforehand.
    [[nodiscard]] std::shared_ptr<Action> reverse() const override { return std::make_shared<FlipY>(!m_flipped); }

protected:
    void execute() override;

private:
    bool m_flipped;
};

} // namespace engine
