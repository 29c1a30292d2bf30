#pragma once

#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

// A listener that claims and swallows every touch reaching `node` in scene-graph
// order, so nothing drawn under it takes a tap; `onEnded`, when given, hears the
// touch's end. It lives as long as the node (or until the caller removes it).
// Without a running runtime nothing is attached and none is returned.
class TouchCatcher {
public:
    static std::shared_ptr<TouchListener> attach(Node& node, std::function<void(const Touch&)> onEnded = {});

    // The catchers attached and still registered, each with its node as owner: what a
    // view check reads as covering everything drawn under its node.
    [[nodiscard]] static std::vector<std::shared_ptr<TouchListener>> live();
};

} // namespace engine
