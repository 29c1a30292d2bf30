#pragma once

#include "DumpProbe.h"
#include "GLPixelProbe.h"
#include "engine/render/Image.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

// Whether the labels of a client's scene dump can be read on a screenshot: inside each
// label's box the text's pixels differ enough in brightness from what is drawn behind.
namespace contrastprobe {

// Brightness 0..255 of a pixel.
inline int lightness(engine::Color4B c)
{
    return (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
}

// The spread of brightness inside the box: the 97th less the 3rd percentile, so that a
// stray pixel neither makes nor spoils it. Text on a ground of its own brightness gives
// almost none.
inline int spreadIn(const engine::Image& shot, const dumpprobe::Box& box)
{
    const double scale = shot.width() / 750.0;
    std::vector<int> values;
    for (int y = static_cast<int>(box.y * scale); y < static_cast<int>((box.y + box.h) * scale); ++y)
        for (int x = static_cast<int>(box.x * scale); x < static_cast<int>((box.x + box.w) * scale); ++x)
            if (x >= 0 && y >= 0 && x < shot.width() && y < shot.height())
                values.push_back(lightness(pixelFromBottom(shot, x, y)));
    if (values.size() < 16)
        return 255;   // too small to judge
    std::sort(values.begin(), values.end());
    return values[values.size() * 97 / 100] - values[values.size() * 3 / 100];
}

struct Unreadable {
    std::string text;
    dumpprobe::Box box;
    int spread;
};

// The shown labels (visible and opaque down from the root, on the screen) whose text
// lacks `least` of brightness spread.
inline void collect(const nlohmann::json& node, const engine::Image& shot, double screenHeight, int least,
                    std::vector<Unreadable>& out)
{
    if (!node.value("visible", true) || node.value("opacity", 255) == 0)
        return;
    const std::string text = node.value("text", "");
    if (!text.empty() && text.find_first_not_of(" \n") != std::string::npos) {
        const dumpprobe::Box box = dumpprobe::boxOf(node);
        const bool onScreen = box.x >= 0 && box.y >= 0 && box.x + box.w <= 750 && box.y + box.h <= screenHeight;
        if (onScreen && box.w >= 8 && box.h >= 8) {
            const int spread = spreadIn(shot, box);
            if (spread < least)
                out.push_back({text, box, spread});
        }
    }
    for (const nlohmann::json& child : node["children"])
        collect(child, shot, screenHeight, least, out);
}

inline std::string describe(const std::vector<Unreadable>& found)
{
    std::string out;
    for (const Unreadable& u : found)
        out += "\"" + u.text + "\" at (" + std::to_string(static_cast<int>(u.box.x)) + ", " +
               std::to_string(static_cast<int>(u.box.y)) + ") spread " + std::to_string(u.spread) + "\n";
    return out;
}

}  // namespace contrastprobe
