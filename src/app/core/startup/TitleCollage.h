#pragma once

#include "engine/core/Node.h"

#include <functional>
#include <memory>

// The title screen's collage of twelve big role-card faces. The faces come
// from a factory, so the toolkit's card faces can take the place of the
// stand-in nodes once they exist.
class TitleCollage : public engine::Node {
public:
    using FaceFactory = std::function<std::shared_ptr<engine::Node>(int pictureId)>;

    static constexpr float kWidth = 768;
    static constexpr float kHeight = 851;
    static constexpr float kScaleRatio = 36.0f / 71.0f;   // of the screen's height-to-width ratio
    static constexpr float kMaxScale = 0.9f;

    void init() override;
    [[nodiscard]] const char* className() const override { return "TitleCollage"; }

    // The collage's scale on a screen of this size.
    [[nodiscard]] static float scaleFor(float screenWidth, float screenHeight);
    static void setFaceFactory(FaceFactory factory);

private:
    static FaceFactory& faceFactory();
};
