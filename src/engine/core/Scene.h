#pragma once
#include "engine/core/Node.h"

namespace engine {

// The root of a tree that the runtime runs. It covers the visible area and is
// placed by its lower-left corner.
class Scene : public Node {
public:
    Scene();
    [[nodiscard]] const char* className() const override { return "Scene"; }
};

} // namespace engine
