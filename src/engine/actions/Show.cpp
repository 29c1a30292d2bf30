/*
 * Makes the node visible when InstantAction's update fires; its reverse is a Hide, whatever the
 * visibility was before.
 */
#include "engine/actions/Show.h"

#include "engine/actions/Hide.h"
#include "engine/core/Node.h"

namespace engine {

void Show::execute()
{
    m_target->setVisible(true);
}

std::shared_ptr<Action> Show::reverse() const
{
    return std::make_shared<Hide>();
}

} // namespace engine
