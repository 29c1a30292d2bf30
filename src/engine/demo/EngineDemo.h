#pragma once
#include <memory>

#include "engine/core/Scene.h"
#include "engine/math/Color4B.h"
#include "engine/math/Rect.h"

namespace engine {

// The scene of --engine-demo: one of each kind of drawing node, on pictures made in
// memory, so it needs no resource files. Everything stands in the lower 750 x 700
// design units, placed from the bottom-left corner; the rectangles below say where.
class EngineDemo : public Scene {
public:
    static constexpr Color4B kBackground{40, 44, 52, 255};
    static constexpr Color4B kSpriteColor{230, 30, 30, 255};
    static constexpr Rect kSpriteRect{100, 100, 120, 120};          // a red sprite
    static constexpr Rect kGreySpriteRect{100, 270, 120, 120};      // the same picture, greyed
    static constexpr Rect kNineSliceRect{300, 100, 300, 160};       // white corners, yellow edges, blue centre
    static constexpr float kNineSliceCorner = 8;
    static constexpr Rect kBarRect{300, 300, 300, 24};              // a bar at 60 %
    static constexpr Vec2 kClipCentre{450, 480};                    // a green square clipped to a pentagon
    static constexpr float kClipRadius = 100;
    static constexpr Color4B kClippedColor{60, 180, 90, 255};
    static constexpr Vec2 kTitleCentre{375, 640};

    static std::shared_ptr<EngineDemo> createScene();

    void init() override;
    [[nodiscard]] const char* className() const override { return "EngineDemo"; }
};

} // namespace engine
