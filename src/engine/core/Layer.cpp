/*
 * Gives each new layer the visible area's size through Node::fillVisibleArea.
 */
#include "engine/core/Layer.h"

namespace engine {

Layer::Layer()
{
    fillVisibleArea();
}

} // namespace engine
