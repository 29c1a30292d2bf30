#pragma once

#include "engine/math/Color3B.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <optional>
#include <string>
#include <vector>

// One step of a tutorial guide: a talk box, or a dim with a hole over one
// control and an arrow beside it. The step ends by its custom action or when
// its awaited request path or hook name is reported.
struct GuideStep {
    struct Segment {
        std::string content;
        engine::Color3B color{255, 255, 255};
    };

    int type = 2;                                 // 1 talk, anything else a hole
    std::vector<Segment> text;
    int arrow = 1;                                // 1 down, 2 left, 3 up, 4 right
    engine::Vec2 pos;
    engine::Rect ableBox;                         // origin: where the anchor point lies
    engine::Vec2 anchorPoint{0, 0};
    float scale = 1;
    std::optional<std::string> waitApi;
    int customAction = 0;                         // 0: none
    bool touchMove = false;                       // nothing reaches the controls below
    bool boxDisable = false;

    [[nodiscard]] bool isTalk() const { return type == 1; }
    // The hole, also the hit rectangle: scale sizes it; an anchor component
    // other than 0.5 or 1 counts as 0.
    [[nodiscard]] engine::Rect holeRect() const;
};
