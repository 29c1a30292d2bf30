/*
 * Applies the stored horizontal flip flag to the target node.
 */
#include "engine/actions/FlipX.h"

#include "engine/core/Node.h"

namespace engine {

void FlipX::execute()
{
    m_target->setFlippedX(m_flipped);
}

} // namespace engine
