#pragma once

#include <memory>

namespace engine {
class Node;
}

// What every whole-screen node of a raid screen gives it: the node to add. The
// screen talks to each node only through its own operations.
class RaidNode {
public:
    virtual ~RaidNode() = default;
    [[nodiscard]] virtual std::shared_ptr<engine::Node> view() = 0;
};
