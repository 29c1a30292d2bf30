/*
 * Supplies the reverse of a fade-out: a fade-in of equal duration.
 */
#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"

namespace engine {

std::shared_ptr<Action> FadeOut::reverse() const
{
    return std::make_shared<FadeIn>(getDuration());
}

} // namespace engine
