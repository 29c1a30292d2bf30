/*
 * Supplies the reverse of a fade-in: a fade-out of equal duration.
 */
#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"

namespace engine {

std::shared_ptr<Action> FadeIn::reverse() const
{
    return std::make_shared<FadeOut>(getDuration());
}

} // namespace engine
