#pragma once

#include "data/Json.h"

#include <optional>
#include <string>
#include <vector>

// One action the server grants the viewer over a member: an object of one key,
// the action's code written as a whole number, whose value is the button's label.
struct GuildMemberButton {
    std::optional<int> code;      // none when the key is not a whole number: no button
    std::string label;

    [[nodiscard]] static GuildMemberButton from(const Json& entry);
    // The record's `button` list in order; absent or not a list: none.
    [[nodiscard]] static std::vector<GuildMemberButton> listOf(const Json& record);
};
