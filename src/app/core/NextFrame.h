#pragma once

#include <functional>

namespace engine {
class Node;
}

// Work deferred to the start of the next frame on behalf of a node: it is
// dropped when the node is gone by then.
class NextFrame {
public:
    static void run(engine::Node& owner, std::function<void()> fn);
};
