#pragma once

#include "engine/label/Label.h"
#include "engine/math/Color4B.h"

// The title look shared by boards, heads and amounts.
namespace display {

inline constexpr engine::Color4B kBrownShadow{86, 49, 13, 255};

// A brown drop shadow at `shadowOffset` and a black outline of 2.
inline void styleTitle(engine::Label& label, engine::Vec2 shadowOffset = {0, -2})
{
    label.enableShadow(kBrownShadow, shadowOffset);
    label.enableOutline(2, engine::Label::kBlack);
}

}  // namespace display
