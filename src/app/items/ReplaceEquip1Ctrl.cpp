/*
 * Reuses the base picker's flow and changes its title, paths and pick body through overrides.
 * onList() lets the base fill the rows first and then writes the reply's title over the one set in
 * init().
 */
#include "app/items/ReplaceEquip1Ctrl.h"

#include "data/JsonRead.h"
#include "engine/label/Label.h"

ReplaceEquip1Ctrl::ReplaceEquip1Ctrl(engine::Size size, Json options, Json position)
    : ReplaceEquipCtrl(size, std::move(options), std::move(position))
{
}

std::string ReplaceEquip1Ctrl::titleText() const
{
    return showType() == 1 ? std::string() : ReplaceEquipCtrl::titleText();   // 1: the reply's title, when it has one
}

Json ReplaceEquip1Ctrl::pickBody(const Json& record) const
{
    return {{"type", field(parmter(), "type")}, {"bid", field(record, "bid")}, {"position", position()}};
}

void ReplaceEquip1Ctrl::onList(const Json& payload)
{
    ReplaceEquipCtrl::onList(payload);
    // Without a `title` in the reply the head keeps what titleText() gave.
    if (!isFreed() && has(payload, "title") && titleLabel())
        titleLabel()->setString(toText(field(payload, "title")));
}
