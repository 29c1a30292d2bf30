#pragma once
#include "engine/core/Node.h"

namespace engine {

// A full-screen container: the size of the visible area, placed by its lower-left
// corner; scale and rotation pivot about its centre.
class Layer : public Node {
public:
    Layer();
    [[nodiscard]] const char* className() const override { return "Layer"; }
};

} // namespace engine
