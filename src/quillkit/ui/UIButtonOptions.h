#pragma once

#include "engine/core/Node.h"

#include <memory>

// How a UIButton is made: its press feedback, whether it swallows, and the
// clip box that must also contain a touch.
struct UIButtonOptions {
    int scaleAble = 1;                          // 1: grows while pressed, clicks after the shrink-back
    bool swallowTouches = false;
    std::weak_ptr<engine::Node> ableBox;        // as a rule the table view of the list holding the button
    std::shared_ptr<engine::Node> selectdSprite;   // shown while pressed instead of growing
};
