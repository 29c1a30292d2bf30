/*
 * Makes the target node invisible, with Show as the reverse, whatever the visibility was before.
 */
#include "engine/actions/Hide.h"

#include "engine/actions/Show.h"
#include "engine/core/Node.h"

namespace engine {

void Hide::execute()
{
    m_target->setVisible(false);
}

std::shared_ptr<Action> Hide::reverse() const
{
    return std::make_shared<Show>();
}

} // namespace engine
