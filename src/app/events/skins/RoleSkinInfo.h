#pragma once

#include "data/Json.h"

#include <optional>
#include <string>

// The answer a skin screen is drawn from: the card with its skin section, the
// text over the action button, the action's path and caption, and the item
// counts. `equip` (the card the skin goes on) and `targetParam` (the skin's
// bag row) are added by the client before the screen opens.
struct RoleSkinInfo {
    Json cardInfo;                      // absent: the body is left as it is
    Json info;                          // rich text items, or absent
    std::string btnUrl;                 // "" when absent
    std::string btnName;
    std::optional<std::string> needItemNum;
    std::optional<std::string> haveItemNum;
    Json equip;
    Json targetParam;

    [[nodiscard]] static RoleSkinInfo from(const Json& answer);
    [[nodiscard]] bool hasCard() const { return cardInfo.is_object(); }
};
