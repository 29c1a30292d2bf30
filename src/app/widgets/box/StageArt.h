#pragma once

#include "engine/math/Color3B.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class Node;
}  // namespace engine

// The drawing bits the stage tab's rows, the chapter map and the cosmos arena share: bold labels,
// and the turning light and sparkle of a box that can be opened.
class StageArt {
public:
    static constexpr const char* kSparkleName = "sparkle";

    [[nodiscard]] static std::shared_ptr<engine::Label> boldLabel(const std::string& text, float size,
                                                                  engine::Color3B color);
    // "uiHome/boxlight.png" turning 120 degrees a second behind the box, and the
    // looping sparkle "animation/baoxiang1_ani.plist" over it.
    static void addClaimableLight(engine::Node& box);
};
