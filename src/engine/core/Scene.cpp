/*
 * Gives every new scene the visible area as its extent.
 */
#include "engine/core/Scene.h"

namespace engine {

Scene::Scene()
{
    fillVisibleArea();
}

} // namespace engine
