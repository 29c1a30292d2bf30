#pragma once

#include "GLPixelProbe.h"
#include "engine/render/Image.h"

#include <nlohmann/json.hpp>

// Boxes of a client's scene dump, in design units from the bottom left, and how
// much of one a screenshot draws over.
namespace dumpprobe {

struct Box {
    double x, y, w, h;
};

inline Box boxOf(const nlohmann::json& node)
{
    const nlohmann::json& b = node["bounds"];
    return {b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>()};
}

// The share of the box's pixels (the shot at the design width) that are not the clear colour, black.
inline double drawnShare(const engine::Image& shot, const Box& box)
{
    const double scale = shot.width() / 750.0;
    int drawn = 0;
    int all = 0;
    for (int y = static_cast<int>(box.y * scale); y < static_cast<int>((box.y + box.h) * scale); y += 2)
        for (int x = static_cast<int>(box.x * scale); x < static_cast<int>((box.x + box.w) * scale); x += 2) {
            if (x < 0 || y < 0 || x >= shot.width() || y >= shot.height())
                continue;
            const engine::Color4B c = pixelFromBottom(shot, x, y);
            ++all;
            drawn += c.r > 4 || c.g > 4 || c.b > 4;
        }
    return all ? static_cast<double>(drawn) / all : 0;
}

}  // namespace dumpprobe
