/*
 * Lays out three columns, tiers 1 to 3, from the top down: a box picture, its price, a draw button
 * and a count badge where one is due. Vertical positions hang off the lower edge that
 * addTitlePlate returns: with a cell height of 650 and a plate 70 high, top is 570, boxY 400,
 * costY 240 and buttonY 164.
 */
#include "app/shops/mall/MallCardCell.h"

#include "app/core/state/LangCN.h"
#include "app/shops/mall/DrawCostEntry.h"
#include "app/shops/mall/MallDrawRecord.h"
#include "data/JsonRead.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayText.h"

namespace {

constexpr engine::Size kBoxSize{200, 260};
constexpr engine::Size kButtonSize{168, 72};

}  // namespace

void MallCardCell::build(const Json& record)
{
    const float width = cellSize().width;
    const float top = addTitlePlate(Json(langCN("langCN1001247")), cellSize().height);
    const float boxY = top - 40 - kBoxSize.height / 2;
    const float costY = boxY - kBoxSize.height / 2 - 30;
    const float buttonY = costY - 40 - kButtonSize.height / 2;
    for (int tier = 1; tier <= 3; ++tier) {
        const std::string key = "v_money_s" + std::to_string(tier);
        // Centres the tiers in equal thirds: a width of 600 gives x 100, 300 and 500.
        const float x = width / 6 * static_cast<float>(2 * tier - 1);
        auto box = engine::Sprite::create("uishop/ds_box_" + std::to_string(tier) + ".png", kBoxSize);
        box->setPosition(x, boxY);
        content().addChild(box);

        const DrawCostEntry cost = DrawCostEntry::of(record, key);
        auto price = costNode("uiHome/ico_hun_" + std::to_string(tier) + ".png", display::valueText(cost.limit), 26,
                              display::nickNameColor(Json(tier)));
        price->setName("cost" + std::to_string(tier));
        price->setPosition(x, costY);
        content().addChild(price, 1);

        addDrawButton("uishop/button_get_1.png", tier, cost.params(), {x, buttonY});
        // Has to follow addDrawButton, because setBadge looks up the tier's button and does
        // nothing without one.
        setBadge(tier, MallDrawRecord::badge(record, key));
    }
}
