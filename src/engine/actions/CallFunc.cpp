/*
 * Runs the stored callback, treating an empty one as nothing to do.
 */
#include "engine/actions/CallFunc.h"

#include "engine/core/Node.h"

namespace engine {

void CallFunc::execute()
{
    if (m_fn)
        m_fn();
}

} // namespace engine
