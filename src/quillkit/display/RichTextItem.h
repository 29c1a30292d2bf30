#pragma once

#include "data/Json.h"
#include "engine/math/Color3B.h"

#include <optional>
#include <string>
#include <vector>

// One segment of a rich text, as server replies send them and screens build them.
struct RichTextItem {
    static constexpr int kText = 0;
    static constexpr int kImage = 1;
    static constexpr int kOutlined = 2;
    static constexpr int kLineBreak = 4;          // any other type adds nothing

    int type = kText;
    std::optional<std::string> content;           // the text, or the image path
    std::optional<engine::Color3B> color;         // none: the list's default colour
    std::optional<float> size;                    // none: the list's default size

    // From {type, content, color, size}; a field of the wrong kind, or a malformed
    // colour, reads as absent.
    [[nodiscard]] static RichTextItem fromJson(const Json& item);
    [[nodiscard]] static std::vector<RichTextItem> listFromJson(const Json& items);
};
