#pragma once

#include "data/Json.h"

#include <string_view>

// The cost of one lucky draw, an entry of the draw record's `money_limit`: what
// one draw costs in the entry's currency and the draw code it sends back.
struct DrawCostEntry {
    Json limit;                                   // absent when the entry gives none
    Json type;                                    // absent: the draw sends no parameter of its own

    [[nodiscard]] static DrawCostEntry of(const Json& record, std::string_view key);
    // The draw's parameters: {type} when the entry has one, else none.
    [[nodiscard]] Json params() const;
};
