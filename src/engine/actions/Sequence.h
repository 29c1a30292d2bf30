#pragma once
#include <memory>
#include <vector>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Runs its parts one after another. Time past the end of one part goes to the next,
// so a frame that crosses several boundaries finishes every part it passes.
class Sequence : public FiniteTimeAction {
public:
    using Parts = std::vector<std::shared_ptr<FiniteTimeAction>>;

    explicit Sequence(Parts parts);               // null parts are dropped
    static std::shared_ptr<Sequence> create(Parts parts) { return std::make_shared<Sequence>(std::move(parts)); }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override;
    [[nodiscard]] std::shared_ptr<Action> reverse() const override;   // null when a part has none

private:
    Parts m_parts;
    std::vector<double> m_ends;                   // when each part ends, from the start
    size_t m_current = 0;
    bool m_currentStarted = false;
};

} // namespace engine
