#pragma once
#include <memory>
#include <vector>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Runs its parts together; it lasts as long as its longest part.
class Spawn : public FiniteTimeAction {
public:
    using Parts = std::vector<std::shared_ptr<FiniteTimeAction>>;

    explicit Spawn(Parts parts);                  // null parts are dropped
    static std::shared_ptr<Spawn> create(Parts parts) { return std::make_shared<Spawn>(std::move(parts)); }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override;
    // Each part reversed, the shorter ones delayed so that all end together.
    [[nodiscard]] std::shared_ptr<Action> reverse() const override;

private:
    Parts m_parts;
    std::vector<bool> m_finished;
};

} // namespace engine
