/*
 * Applies the stored vertical flip flag to the target node.
 */
#include "engine/actions/FlipY.h"

#include "engine/core/Node.h"

namespace engine {

void FlipY::execute()
{
    m_target->setFlippedY(m_flipped);
}

} // namespace engine
