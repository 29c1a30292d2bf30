/*
 * Declares a colour shift relative to the node's colour at the start, so a second run shifts it
 * further.
 */
#pragma once
#include <memory>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/math/Color3B.h"

namespace engine {

// Shifts the node's colour by an amount a channel.
class TintBy : public FiniteTimeAction {
public:
    TintBy(float duration, int deltaR, int deltaG, int deltaB);
    static std::shared_ptr<TintBy> create(float duration, int deltaR, int deltaG, int deltaB)
    {
        return std::make_shared<TintBy>(duration, deltaR, deltaG, deltaB);
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    [[nodiscard]] std::shared_ptr<Action> reverse() const override;

private:
    // Signed and wider than a channel, so a shift can darken as well as brighten.
    int m_dr, m_dg, m_db;
    // Each update shifts from this colour, so rounding does not add up over the run.
    Color3B m_from;
};

} // namespace engine
