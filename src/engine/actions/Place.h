/*
 * Declares an instant action that puts the node at a stored position; the rule of firing once per
 * start comes from InstantAction.
 */
#pragma once
#include <memory>
#include "engine/math/Vec2.h"

#include "engine/actions/InstantAction.h"

namespace engine {

// Puts the node at a position.
class Place : public InstantAction {
public:
    explicit Place(Vec2 position) : m_position(position) {}
    static std::shared_ptr<Place> create(Vec2 position) { return std::make_shared<Place>(position); }

    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    // The old position is not recorded, so the reverse is another Place at the same spot.
    [[nodiscard]] std::shared_ptr<Action> reverse() const override { return freshCopy(*this); }

protected:
    void execute() override;

private:
    Vec2 m_position;
};

} // namespace engine
