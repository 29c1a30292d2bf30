#pragma once

#include "engine/math/Color3B.h"

#include <optional>

// How createNameFaceItem draws its cell; every field may be left out.
struct NameFaceItemOptions {
    bool isbt = true;                             // the face is a FaceButton
    float fontSize = 21;
    float kerning = -2;
    int outline = 0;                              // 0: none
    float facescale = 1;
    std::optional<engine::Color3B> color;         // none: the quality colour of `sort`
};
