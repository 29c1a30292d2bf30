#pragma once
#include <array>
#include <cmath>

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/render/PixelRect.h"

namespace engine {

// Maps the design area (origin bottom-left, y up) onto a framebuffer of `pixels`.
struct Projection {
    Size design;
    Size pixels;

    [[nodiscard]] bool isEmpty() const
    {
        return !(design.width > 0 && design.height > 0 && pixels.width > 0 && pixels.height > 0);
    }

    // clip = position * (sx, sy) + (ox, oy), as the vertex program applies it.
    [[nodiscard]] std::array<float, 4> clipScaleOffset() const
    {
        if (isEmpty())
            return {0, 0, 0, 0};
        return {2.0f / design.width, 2.0f / design.height, -1.0f, -1.0f};
    }

    // Rectangle edges rounded to the nearest pixel edge, clamped to the framebuffer.
    [[nodiscard]] PixelRect toPixels(const Rect& r) const
    {
        if (isEmpty())
            return {};
        const float sx = pixels.width / design.width, sy = pixels.height / design.height;
        const auto edge = [](float v, float limit) { return static_cast<int>(std::lround(std::fmax(0.f, std::fmin(v, limit)))); };
        const int x0 = edge(r.minX() * sx, pixels.width), x1 = edge(r.maxX() * sx, pixels.width);
        const int y0 = edge(r.minY() * sy, pixels.height), y1 = edge(r.maxY() * sy, pixels.height);
        return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
    }
};

} // namespace engine
