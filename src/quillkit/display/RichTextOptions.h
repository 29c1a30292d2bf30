#pragma once

#include "engine/math/Color3B.h"

#include <optional>

// The defaults of a rich-text list: the colour and size of items that name none.
struct RichTextOptions {
    std::optional<engine::Color3B> color;         // none: white
    std::optional<float> fontSize;                // none: 28; also the size texts are measured at
};
