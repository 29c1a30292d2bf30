#pragma once

#include "data/Json.h"

namespace engine {
class Node;
}

// The floating texts of a server popup: each rises from the centre of the
// scene and fades, the i-th (from 1) starting 0.1 + 0.3 x (i - 1) s in.
class FloatingTexts {
public:
    static constexpr float kFirstDelay = 0.1f;
    static constexpr float kPitch = 0.3f;
    static constexpr int kDepth = 101;
    static constexpr float kDefaultSize = 24;

    // Adds one label per entry of `pop` to `scene`; nothing when `pop` is no list.
    static void showMessagePop(engine::Node& scene, const Json& pop);
    [[nodiscard]] static float startTime(int index) { return kFirstDelay + kPitch * static_cast<float>(index - 1); }
};
