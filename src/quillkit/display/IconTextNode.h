#pragma once

#include "engine/core/Node.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

#include <memory>

// An icon followed by its caption; iconText builds it. The caption has tag 2.
class IconTextNode : public engine::Node {
public:
    static constexpr int kIcoTag = 1;
    static constexpr int kTextTag = 2;

    [[nodiscard]] const char* className() const override { return "IconTextNode"; }

    std::shared_ptr<engine::Sprite> ico;
    std::shared_ptr<engine::Label> textLabel;
};
