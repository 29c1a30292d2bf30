#pragma once

#include "data/Json.h"
#include "engine/math/Color3B.h"

#include <optional>
#include <string>
#include <vector>

// One row of a title/value block: a title and its wrapped value.
struct TitleValueRow {
    std::string title;
    std::string content;
    std::optional<engine::Color3B> title_color;    // none: black
    std::optional<engine::Color3B> content_color;  // none: the theme's red1Color

    // From a server row {title, content, title_color, content_color}; fields of the
    // wrong kind read as absent.
    [[nodiscard]] static TitleValueRow fromJson(const Json& row);
    [[nodiscard]] static std::vector<TitleValueRow> listFromJson(const Json& rows);
};
