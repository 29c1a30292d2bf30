#pragma once

#include "engine/math/Size.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {
class Node;
}
class BaseCtrl;

// The frame of the shops' modal pages: the screen dimmed and swallowing every
// touch beneath it, and a content node of the page's size, centred across and
// centred up the screen or standing `bottom` above its foot.
class DimmedContent {
public:
    static std::shared_ptr<engine::Node> add(BaseCtrl& screen, engine::Size size, std::uint8_t dimAlpha,
                                             std::optional<float> bottom = std::nullopt);
};
