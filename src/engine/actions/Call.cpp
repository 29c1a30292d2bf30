/*
 * Runs the stored callback, treating an empty one as nothing to do.
 */
#include "engine/actions/Call.h"

#include "engine/core/Node.h"

namespace engine {

void Call::execute()
{
    if (m_fn)
        m_fn();
}

} // namespace engine
