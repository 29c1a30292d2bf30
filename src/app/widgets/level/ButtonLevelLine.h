#pragma once

#include "engine/core/Node.h"

#include <memory>
#include <string>

namespace engine {
class Label;
}

// The level line that a level-up button carries: the caption "level" and, 10 units
// to its right, the value; 24 high, anchored at its bottom centre.
class ButtonLevelLine : public engine::Node {
public:
    static std::shared_ptr<ButtonLevelLine> create(const std::string& text);
    [[nodiscard]] const char* className() const override { return "ButtonLevelLine"; }

    std::shared_ptr<engine::Label> valueLabel;
};
