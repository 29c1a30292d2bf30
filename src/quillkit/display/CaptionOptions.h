#pragma once

#include "data/Json.h"
#include "engine/math/Color3B.h"
#include "engine/math/Vec2.h"

#include <optional>

// The caption of a captioned picture or style button. The style buttons write
// the offset they used (and the forced size 36 of the big long styles) back
// into the caller's record.
struct CaptionOptions {
    Json label;                                   // absent: ""
    std::optional<float> fontSize;                // none: fontSize30
    std::optional<engine::Color3B> textColor;     // none: WhiteColor
    std::optional<engine::Vec2> offset;           // from the centre; none: by style, (0, 0) for a plain picture
};
