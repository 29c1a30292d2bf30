/*
 * Detaches the node from its parent when InstantAction's update fires, passing on the cleanup
 * flag.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/core/Node.h"

namespace engine {

void RemoveSelf::execute()
{
    m_target->removeFromParent(m_cleanup);
}

} // namespace engine
