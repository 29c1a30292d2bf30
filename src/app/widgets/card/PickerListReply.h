#pragma once

#include "data/Json.h"

// The reply a material picker shows: its rows in display order, and the text shown
// in their place when there are none.
struct PickerListReply {
    Json list = Json::array();                    // each a card record with bid, name, info, apt, money ...
    Json info;

    // Lenient: a `list` that is not a list counts as none.
    [[nodiscard]] static PickerListReply from(const Json& reply);
};
