/*
 * Sets the three fragment boxes side by side, each a picture under a button of the same size. The
 * tier is at once picture number, button tag and part of the badge's key.
 */
#include "app/shops/mall/MallSuiPCell.h"

#include "app/core/state/LangCN.h"
#include "app/shops/mall/MallDrawRecord.h"
#include "engine/sprites/Sprite.h"

void MallSuiPCell::build(const Json& record)
{
    const float width = cellSize().width;
    const float top = addTitlePlate(Json(langCN("langCN1001358")), cellSize().height);
    const float boxY = top - 20 - kBoxSize.height / 2;
    for (int tier = 1; tier <= 3; ++tier) {
        // Centres at 1, 3 and 5 sixths of the width.
        const float x = width / 6 * static_cast<float>(2 * tier - 1);
        auto box = engine::Sprite::create("uishop/sy_box_" + std::to_string(tier) + ".png", kBoxSize);
        box->setPosition(x, boxY);
        content().addChild(box);
        addBoxButton(kBoxSize, tier, {x, boxY});
        setBadge(tier, MallDrawRecord::badge(record, "v_money_p" + std::to_string(tier)));
    }
}
