#pragma once

#include "engine/core/Node.h"

// The title screen's collage of twelve big role-card faces (the toolkit's
// animated big art), each at its own place, scale, mirroring and depth.
class TitleCollage : public engine::Node {
public:
    static constexpr float kWidth = 768;
    static constexpr float kHeight = 851;
    static constexpr float kScaleRatio = 36.0f / 71.0f;   // of the screen's height-to-width ratio
    static constexpr float kMaxScale = 0.9f;

    void init() override;
    [[nodiscard]] const char* className() const override { return "TitleCollage"; }

    // The collage's scale on a screen of this size.
    [[nodiscard]] static float scaleFor(float screenWidth, float screenHeight);
};
