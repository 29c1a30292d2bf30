#pragma once

#include "engine/math/Color3B.h"

#include <optional>
#include <string>

// How iconText lays out its caption; every field may be left out.
struct IconTextOptions {
    std::string font;                             // "": the theme's fontName
    float fontSize = 17;
    std::optional<engine::Color3B> color;         // none: the label's own white
    float padding = 10;                           // gap between icon and text; negative tucks it in
    float imageScale = 1;
    float textOffsetX = 0;
    float textOffsetY = 0;
    bool shadow = false;                          // black, offset (0, -1)
    bool enableOutline = false;                   // black, width 2
    std::optional<float> kerning;                 // extra letter spacing
};
