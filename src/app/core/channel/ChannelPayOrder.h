#pragma once

#include "data/Json.h"

#include <string>

// The order handed to the platform's payment: every field of the product
// row, plus the player, the server and the product as the channel reads
// them, each with its fallback. `orderID` is added once the game server
// has made the order.
class ChannelPayOrder {
public:
    static constexpr int kRatio = 10;   // premium currency per unit of price

    [[nodiscard]] static Json build(const Json& product, const std::string& pfid);
};
