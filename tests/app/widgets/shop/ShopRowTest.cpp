// The rules every shop shares: identities compared as text, the purchase
// parameters by shop, and the currency icons.
#include "app/widgets/shop/MallTypeCell.h"
#include "app/widgets/shop/ShopBuy.h"
#include "app/widgets/shop/ShopRow.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A number and its text form are the same identity, but "07" is not 7 because nothing is parsed.
// Two absent ids do not match either, so a row without an id cannot pass for another one without.
TEST(ShopRow, IdentitiesMatchAsTextAndAbsentMatchesNothing)
{
    EXPECT_TRUE(ShopRow::sameShopId(Json(7), Json("7")));
    EXPECT_TRUE(ShopRow::sameShopId(Json("12"), Json(12)));
    EXPECT_FALSE(ShopRow::sameShopId(Json(7), Json("07")));
    EXPECT_FALSE(ShopRow::sameShopId(Json(), Json()));
    EXPECT_FALSE(ShopRow::sameShopId(Json(7), Json()));
}

TEST(ShopRow, TextsFallBackInOrder)
{
    const Json full = Json::parse(R"({"desc": "d", "info": "i", "tips": "t", "limit_level_txt": "L30", "limit": "3/3"})");
    // The order is desc, info, tips, and the flag says whether tips may be used at all: with
    // false, a row that has only tips gives empty text.
    EXPECT_EQ(ShopRow::description(full, true), "d");
    EXPECT_EQ(ShopRow::description(Json::parse(R"({"info": "i", "tips": "t"})"), true), "i");
    EXPECT_EQ(ShopRow::description(Json::parse(R"({"tips": "t"})"), true), "t");
    EXPECT_EQ(ShopRow::description(Json::parse(R"({"tips": "t"})"), false), "");
    // Here the flag puts the level text first; without it the plain limit is taken even though a
    // level text exists.
    EXPECT_EQ(ShopRow::limitText(full, true), "L30");
    EXPECT_EQ(ShopRow::limitText(full, false), "3/3");
    EXPECT_EQ(ShopRow::limitText(Json::object(), true), "");
}

TEST(ShopBuy, EachShopSendsItsOwnParameters)
{
    const Json row = Json::parse(R"({"shop_id": "12", "type": 3, "name": "x"})");
    // The mall and the guild shop send a num of 1 and no type, while the three markets send the
    // type and no num. The shop_id stays the text "12", and the row's name is not sent.
    const struct {
        ShopBuyFrom from;
        Json params;
    } cases[] = {
        {ShopBuyFrom::Mall, Json::parse(R"({"from": 1, "num": 1, "shop_id": "12"})")},
        {ShopBuyFrom::GoldMarket, Json::parse(R"({"from": 2, "shop_id": "12", "type": 3})")},
        {ShopBuyFrom::StarMarket, Json::parse(R"({"from": 3, "shop_id": "12", "type": 3})")},
        {ShopBuyFrom::MysteryMarket, Json::parse(R"({"from": 4, "shop_id": "12", "type": 3})")},
        {ShopBuyFrom::GuildShop, Json::parse(R"({"from": 8, "num": 1, "shop_id": "12"})")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShopBuy::params(c.from, row), c.params) << static_cast<int>(c.from);
    // Fields the row lacks are left out of the parameters instead of being sent as null.
    EXPECT_EQ(ShopBuy::params(ShopBuyFrom::StarMarket, Json::object()), Json::parse(R"({"from": 3})"));
}

// Codes 10 and 8 have their own icons here. Code 1 and an absent code both fall back to the icon
// of 3, unlike the star market row, where type 1 shows its own.
TEST(MallTypeCell, TheCurrencyCodePicksTheIcon)
{
    EXPECT_EQ(MallTypeCell::currencyIcon(10), "uiHome/ico_star.png");
    EXPECT_EQ(MallTypeCell::currencyIcon(8), "uiHome/ico_money_8.png");
    EXPECT_EQ(MallTypeCell::currencyIcon(3), "uiHome/ico_money_3.png");
    EXPECT_EQ(MallTypeCell::currencyIcon(1), "uiHome/ico_money_3.png");
    EXPECT_EQ(MallTypeCell::currencyIcon(std::nullopt), "uiHome/ico_money_3.png");
}

}  // namespace
