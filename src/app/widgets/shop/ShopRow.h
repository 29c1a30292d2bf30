#pragma once

#include "data/Json.h"

#include <string>

// One goods row of any shop or market, as the server sends it. The readers
// here are the rules every shop shares: identities compared as text and the
// fallbacks of the shown texts.
class ShopRow {
public:
    // Whether two `shop_id` values name the same row: the number 12 and the
    // text "12" do; an absent id matches nothing.
    [[nodiscard]] static bool sameShopId(const Json& a, const Json& b);

    // `desc`, else `info`, else (with tips) `tips`, else "".
    [[nodiscard]] static std::string description(const Json& row, bool withTips);
    // `limit_level_txt` (when asked for), else `limit`, else "".
    [[nodiscard]] static std::string limitText(const Json& row, bool withLevelText);
};
