/*
 * Sets the position once per start, through InstantAction's update, which has already checked the
 * target.
 */
#include "engine/actions/Place.h"

#include "engine/core/Node.h"

namespace engine {

void Place::execute()
{
    m_target->setPosition(m_position);
}

} // namespace engine
