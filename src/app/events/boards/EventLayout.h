#pragma once

#include "engine/math/Vec2.h"

#include <memory>

// What the event screens share in placing their nodes.
namespace eventLayout {

// The node anchored at its centre and standing at `at`.
template <class T>
std::shared_ptr<T> centred(std::shared_ptr<T> node, engine::Vec2 at)
{
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(at);
    return node;
}

}  // namespace eventLayout
