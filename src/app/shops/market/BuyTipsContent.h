#pragma once

#include "data/Json.h"

// The `content` of a buy-or-use popup message: its title, the item, and the
// two button records, buy first and use second. A missing part reads as absent.
struct BuyTipsContent {
    Json title;
    Json face;
    Json buy;                                     // {money, limit (purchases left), url, parm}
    Json use;                                     // {limit (owned), url, parm}

    [[nodiscard]] static BuyTipsContent from(const Json& content);
};
