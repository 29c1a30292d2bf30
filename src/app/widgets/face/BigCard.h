#pragma once

#include "engine/core/Node.h"
#include "engine/label/CharMapLabel.h"

#include <memory>

// A full card: shadow, quality background, art, badges, stars and level plate,
// the size of its shadow picture; createBigCard builds it.
class BigCard : public engine::Node {
public:
    [[nodiscard]] const char* className() const override { return "BigCard"; }

    std::shared_ptr<engine::CharMapLabel> levelLabel;   // null below level 1
};
