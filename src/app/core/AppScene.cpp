/*
 * Wraps a layer in a new scene; a null layer leaves it empty.
 */
#include "app/core/AppScene.h"

std::shared_ptr<AppScene> createScene(const std::shared_ptr<engine::Node>& layer)
{
    auto scene = engine::Node::create<AppScene>();
    if (layer)
        scene->addChild(layer);
    return scene;
}
