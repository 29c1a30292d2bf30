#pragma once

// The `from` code of a purchase: which shop sells the row. No other value is sent.
enum class ShopBuyFrom : int {
    Mall = 1,            // the mall's product segment
    GoldMarket = 2,
    StarMarket = 3,
    MysteryMarket = 4,
    GuildShop = 8,
};
