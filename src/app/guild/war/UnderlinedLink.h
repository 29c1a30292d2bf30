#pragma once

#include "engine/math/Color3B.h"
#include "engine/math/Size.h"
#include "quillkit/ui/UIButton.h"

#include <memory>
#include <optional>
#include <string>

// The underlined text links of the guild war (the bid log, the figures' links).
class UnderlinedLink {
public:
    // An underlined text as a button, anchored at its centre; its touch area is the text,
    // or `touchArea` (the text centred at its bottom) when given.
    static std::shared_ptr<UIButton> create(const std::string& text, float fontSize, engine::Color3B color,
                                            UIButton::Callback onTap,
                                            std::optional<engine::Size> touchArea = std::nullopt);
};
