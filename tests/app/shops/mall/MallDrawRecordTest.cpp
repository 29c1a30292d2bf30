// The mall's draw record: the cell heights, the placement rule, the draw
// parameters, the special prices and what a draw answer changes.
#include "app/shops/mall/MallCtrl.h"
#include "app/shops/mall/MallDrawRecord.h"
#include "app/shops/mall/MallLucklyCell.h"
#include "app/shops/mall/MallMingDSCell.h"

#include "app/widgets/support/WithTestApp.h"
#include "quillkit/ui/WidgetFixture.h"

#include <gtest/gtest.h>

namespace {

using MallHeights = apptest::WithTestApp<WidgetFixture>;

// drawHeights returns the four cell heights in list order from the top: diamond, soul, fragment,
// special. Each starts from a base height, and the last is 0 while the record has no mw_status, so
// the cell takes no room in the list.
TEST_F(MallHeights, TheDiamondAndSpecialCellsGrowWithTheirTexts)
{
    const Json bare = Json::object();
    EXPECT_FLOAT_EQ(MallCtrl::drawHeights(bare, 750)[0], 870);
    EXPECT_FLOAT_EQ(MallCtrl::drawHeights(bare, 750)[1], 650);
    EXPECT_FLOAT_EQ(MallCtrl::drawHeights(bare, 750)[2], 490);
    EXPECT_FLOAT_EQ(MallCtrl::drawHeights(bare, 750)[3], 0);   // no special cell

    const Json advert{{"luckly_ad", "uishop/ad_draw.png"}};
    // The advert picture alone adds 112 to the diamond cell, 870 to 982, and a description then
    // adds its own height on top of that.
    EXPECT_FLOAT_EQ(MallCtrl::drawHeights(advert, 750)[0], 982);
    const Json described{{"luckly_ad", "uishop/ad_draw.png"}, {"luckly_desc", "Ten draws bring a rare card."}};
    const float withText = MallCtrl::drawHeights(described, 750)[0];
    EXPECT_GT(withText, 982);
    // The text is measured at a width of 650, 100 less than the 750 of the cell, so a longer text
    // wraps earlier than the cell width suggests.
    EXPECT_FLOAT_EQ(withText, 982 + MallDrawCell::textHeight(Json("Ten draws bring a rare card."), 650));

    // luckly_desc belongs to the diamond cell. The special cell reads mw_desc, so it stays at its
    // base of 550 until that key is set.
    Json special{{"mw_status", 1}, {"luckly_desc", "Only the diamond cell grows."}};
    EXPECT_FLOAT_EQ(MallCtrl::drawHeights(special, 750)[3], 550);
    special["mw_desc"] = "The special cell grows by this text.";
    EXPECT_GT(MallCtrl::drawHeights(special, 750)[3], 550);
    EXPECT_FLOAT_EQ(MallMingDSCell::cellHeight(special, 750),
                    550 + MallDrawCell::textHeight(special["mw_desc"], 650));
}

// The results are vertical scroll offsets. At 0 the list's bottom lies on the view's bottom, and
// view minus the total height shows the list's top. The shop badge goes first: badge 3 gives 0
// even at level 40. Without a badge only a level above 30 moves the list.
TEST(MallPlacement, TheShopBadgeOrTheLevelDecidesWhereTheDrawsStart)
{
    // With a view of 1000 and badge 1 the offset is 1000 - 1740 + 10 = -730. The top would be 1000
    // - 2610 = -1610, so the list has moved up by 880: the diamond cell's 870 and 10 of the soul
    // cell.
    const std::array<float, 4> four{870, 650, 490, 600};
    const std::array<float, 4> three{870, 650, 490, 0};
    const float view = 1000;
    const struct {
        int shop, level;
        std::array<float, 4> heights;
        std::optional<float> offset;
    } cases[] = {
        {1, 10, four, view - (650 + 490 + 600) + 10},   // the soul cell at the top, 10 hidden
        {2, 10, four, -600.0f},                         // the fragment cell on the bottom edge
        {2, 10, three, 0.0f},
        {3, 40, four, 0.0f},                            // the last cell on the bottom edge
        {0, 31, four, view - (870 + 650 + 490 + 600) + 216},
        {0, 31, three, view - (870 + 650 + 490) + 216},
        {0, 30, four, std::nullopt},                    // stays at its top
        {5, 20, four, std::nullopt},
    };
    // The optional floats are compared exactly, without a tolerance. That holds because the
    // heights and offsets are whole numbers, which a float stores without rounding.
    for (const auto& c : cases)
        EXPECT_EQ(MallCtrl::placementOffset(c.shop, c.level, c.heights, view), c.offset)
            << "shop " << c.shop << " level " << c.level;
}

// The type is copied as the record holds it, so the number 11 stays a number and "32" stays text.
// A missing type or a missing tier gives an empty object. Special draws 1 and 2 read v_money_s5, 3
// and 4 read v_money_p5, and the even ones add combo10.
TEST(MallDrawRecord, EachButtonSendsItsParameters)
{
    const Json record = Json::parse(R"({
        "product_luckly": [{"price": 100, "type": 1}, {"price": 800}],
        "money_limit": {"v_money_s1": {"limit": 10, "type": 11}, "v_money_s2": {"limit": 20},
                        "v_money_s5": {"type": 31}, "v_money_p5": {"limit": 12, "type": "32"}}})");
    const struct {
        const char* what;
        Json params, expected;
    } cases[] = {
        {"diamond single", MallDrawRecord::diamondParams(record, 1), Json::parse(R"({"type": 1})")},
        {"diamond ten without type", MallDrawRecord::diamondParams(record, 2), Json::object()},
        {"soul tier 1", MallDrawRecord::soulParams(record, 1), Json::parse(R"({"type": 11})")},
        {"soul tier 2 without type", MallDrawRecord::soulParams(record, 2), Json::object()},
        {"soul tier 3 absent", MallDrawRecord::soulParams(record, 3), Json::object()},
        {"special soul single", MallDrawRecord::specialParams(record, 1), Json::parse(R"({"type": 31})")},
        {"special soul ten", MallDrawRecord::specialParams(record, 2), Json::parse(R"({"type": 31, "combo10": 1})")},
        {"special fragment single", MallDrawRecord::specialParams(record, 3), Json::parse(R"({"type": "32"})")},
        {"special fragment ten", MallDrawRecord::specialParams(record, 4),
         Json::parse(R"({"type": "32", "combo10": 1})")},
        {"fragment popup", MallDrawRecord::fragmentParams(3, 2), Json::parse(R"({"equip_type": 3, "type": 22})")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.params, c.expected) << c.what;
}

TEST(MallDrawRecord, TheSpecialTenDrawPriceIsDiscountedWithoutTrailingZeros)
{
    // v_money_s5 is absent here, so draws 1 and 2 fall back to a limit of 10. A ten-draw costs
    // limit * 10 * discount: 10 * 10 * 0.8 = 80 and 7 * 10 * 0.8 = 56.
    const Json record = Json::parse(R"({"mw_discount": 0.8, "money_limit": {"v_money_p5": {"limit": 7}}})");
    EXPECT_EQ(MallDrawRecord::specialPrice(record, 1), "10");   // no limit: 10
    EXPECT_EQ(MallDrawRecord::specialPrice(record, 2), "80");
    // The discount leaves single draws alone: 7 stays 7 although mw_discount is 0.8.
    EXPECT_EQ(MallDrawRecord::specialPrice(record, 3), "7");
    EXPECT_EQ(MallDrawRecord::specialPrice(record, 4), "56");
    EXPECT_EQ(MallDrawRecord::specialPrice(Json::object(), 2), "100");   // no discount: 1
    EXPECT_EQ(MallDrawRecord::specialPrice(Json::parse(R"({"mw_discount": 0.75})"), 2), "75");
    // In doubles 100 * 0.55 comes out slightly above 55, so the price text must not show the
    // rounding error.
    EXPECT_EQ(MallDrawRecord::specialPrice(Json::parse(R"({"mw_discount": 0.55})"), 4), "55");
}

TEST(MallDrawRecord, ADrawAnswerReplacesOnlyWhatItCarries)
{
    Json record = Json::parse(R"({"remind": {"v_money3_10": 2, "v_money_s5": "4"}, "gold_luckled_nums": 7, "mw_status": 1})");
    EXPECT_EQ(MallDrawRecord::badge(record, "v_money_s5"), 4);   // numeric text counts
    // This answer has neither remind nor gold_luckled_nums, so the badge of 2 and the count of 7
    // must survive it.
    MallDrawRecord::takeDraw(record, Json::parse(R"({"award": 1})"));
    EXPECT_EQ(MallDrawRecord::badge(record, "v_money3_10"), 2);
    EXPECT_EQ(record["gold_luckled_nums"], 7);
    MallDrawRecord::takeDraw(record, Json::parse(R"({"remind": {"v_money3_10": 0}, "gold_luckled_nums": 6})"));
    EXPECT_EQ(MallDrawRecord::badge(record, "v_money3_10"), 0);
    EXPECT_EQ(MallDrawRecord::badge(record, "v_money_s5"), 0);   // the whole remind is replaced
    EXPECT_EQ(record["gold_luckled_nums"], 6);
    EXPECT_EQ(record["mw_status"], 1);
    MallDrawRecord::takeDraw(record, Json("not an object"));
    EXPECT_EQ(record["gold_luckled_nums"], 6);
}

}  // namespace
