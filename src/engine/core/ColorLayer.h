#pragma once
#include "engine/core/Layer.h"
#include "engine/math/Color4B.h"

namespace engine {

// A layer filled with one colour; its alpha is the node's opacity. Black at 127,
// 128 or 180 is the usual dim behind dialogs.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color4B color = {0, 0, 0, 0});
    ColorLayer(Color4B color, Size size);

    [[nodiscard]] const char* className() const override { return "ColorLayer"; }
    // The colour to fill with, after cascading: displayed colour and opacity.
    [[nodiscard]] Color4B getFillColor() const { return {getDisplayedColor(), getDisplayedOpacity()}; }

    void draw(Renderer& renderer, const AffineTransform& world) override;
};

} // namespace engine
