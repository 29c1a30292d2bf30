#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/render/Renderer.h"

// Helpers that the GL probes share: draw a scene into an off-screen target and read it
// back, and compare probed pixels with a small tolerance.

// Draws `scene` into a target of width x height pixels showing `design`, over `clear`.
inline engine::Image renderOffscreen(engine::Renderer& renderer, engine::Size design, int width, int height,
                                     engine::Color4F clear, const std::function<void(engine::Renderer&)>& scene)
{
    auto target = renderer.createRenderTarget(width, height);
    EXPECT_TRUE(target) << "no off-screen target";
    if (!target)
        return {};
    renderer.beginRenderTarget(target, design, clear);
    scene(renderer);
    renderer.endRenderTarget();
    return renderer.readPixels(*target);
}

// The pixel at (x, y) counted from the bottom-left, as design coordinates run.
inline engine::Color4B pixelFromBottom(const engine::Image& image, int x, int y)
{
    return image.pixel(x, image.height() - 1 - y);
}

inline ::testing::AssertionResult colorNear(engine::Color4B actual, engine::Color4B expected, int tolerance = 2)
{
    const auto off = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > tolerance; };
    if (!off(actual.r, expected.r) && !off(actual.g, expected.g) && !off(actual.b, expected.b) && !off(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                         << "," << int(actual.a) << ") expected (" << int(expected.r) << ","
                                         << int(expected.g) << "," << int(expected.b) << "," << int(expected.a) << ")";
}
