#pragma once
#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action of no duration that does its one thing the first time it is updated.
class InstantAction : public FiniteTimeAction {
public:
    InstantAction() : FiniteTimeAction(0) {}

    void startWithTarget(Node* target) override
    {
        FiniteTimeAction::startWithTarget(target);
        m_fired = false;
    }
    void update(float) final
    {
        if (m_fired || !m_target)
            return;
        m_fired = true;                           // before running: a throwing call stays done
        execute();
    }

protected:
    virtual void execute() = 0;

private:
    bool m_fired = false;
};

} // namespace engine
