// The market's lit row: only the drawing copy of the target is lit, and the
// list scrolls so that a low row rises to the middle.
#include "app/shops/market/ShopRowLight.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ShopRowLight, TheTargetLightsOnlyTheDrawingCopy)
{
    const Json rows = Json::parse(R"([{"shop_id": 5, "face": {"ico": 1}}, {"shop_id": "7", "face": {"ico": 2}}])");
    const Json copy = ShopRowLight::drawingCopy(rows[1], Json(7));
    EXPECT_EQ(copy["face"]["light"], 1);
    EXPECT_FALSE(rows[1]["face"].contains("light"));
    EXPECT_FALSE(ShopRowLight::drawingCopy(rows[0], Json(7))["face"].contains("light"));
    EXPECT_EQ(ShopRowLight::targetRow(rows, Json(7)), std::optional<std::size_t>(2));
    EXPECT_EQ(ShopRowLight::targetRow(rows, Json(8)), std::nullopt);
    EXPECT_EQ(ShopRowLight::drawingCopy(Json::parse(R"({"shop_id": 7})"), Json(7)), Json::parse(R"({"shop_id": 7})"));
}

TEST(ShopRowLight, ALowRowRisesToTheMiddleAndAShortListStopsAtItsEnd)
{
    // A view 700 high: the centres of rows 1 to 4 lie at 609.5, 428.5, 247.5 and 66.5.
    const struct {
        std::size_t row;
        float raise;
    } cases[] = {{1, 0}, {2, 0}, {3, 102.5f}, {4, 283.5f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ShopRowLight::raiseFor(700, c.row), c.raise) << "row " << c.row;

    // Ten rows (1810 high): the top is at -1110, row 4 rises by 283.5.
    EXPECT_FLOAT_EQ(ShopRowLight::offsetFor(700, 1810, 4), -1110 + 283.5f);
    EXPECT_FLOAT_EQ(ShopRowLight::offsetFor(700, 1810, 1), -1110);
    // Five rows (905 high): the top is at -205, so row 4 can rise only to the list's end.
    EXPECT_FLOAT_EQ(ShopRowLight::offsetFor(700, 905, 4), 0);
}

}  // namespace
