#pragma once

#include <optional>

// The room a rich-text list takes, as callers size their boxes by it: the summed
// height of its text runs, the height of its last image and the summed width.
struct RichTextEstimate {
    float textHeight = 0;
    std::optional<float> imageHeight;             // none: the list has no image
    float width = 0;
};
