/*
 * Reads the lucky-draw record for the draw cells and turns it into badge counts, prices and
 * request parameters. Nothing here keeps state, and only takeDraw changes the record it is given.
 * The special price and the special parameters look up their cost entry by the same key, so the
 * price on a button and the draw it sends belong to one entry.
 */
#include "app/shops/mall/MallDrawRecord.h"

#include "app/shops/mall/DrawCostEntry.h"
#include "data/JsonRead.h"

#include <cmath>

namespace {

const char* specialKey(int button)
{
    return button <= 2 ? "v_money_s5" : "v_money_p5";
}

bool isTenDraw(int button)
{
    return button == 2 || button == 4;
}

}  // namespace

int MallDrawRecord::badge(const Json& record, std::string_view key)
{
    return toInt(field(field(record, "remind"), key));
}

bool MallDrawRecord::showsSpecial(const Json& record)
{
    return readInt(record, "mw_status") == 1;
}

Json MallDrawRecord::diamondParams(const Json& record, int box)
{
    // Boxes count from 1 and the array from 0, so a box below 1 would wrap to a huge index.
    const Json& entry = element(field(record, "product_luckly"), static_cast<std::size_t>(box - 1));
    Json params = Json::object();
    if (has(entry, "type"))
        params["type"] = field(entry, "type");
    return params;
}

Json MallDrawRecord::soulParams(const Json& record, int tier)
{
    return DrawCostEntry::of(record, "v_money_s" + std::to_string(tier)).params();
}

Json MallDrawRecord::specialParams(const Json& record, int button)
{
    Json params = DrawCostEntry::of(record, specialKey(button)).params();
    if (isTenDraw(button))
        params["combo10"] = 1;
    return params;
}

Json MallDrawRecord::fragmentParams(int kind, int tier)
{
    return Json{{"equip_type", kind}, {"type", tier + 20}};
}

std::string MallDrawRecord::specialPrice(const Json& record, int button)
{
    const double limit = toNumber(DrawCostEntry::of(record, specialKey(button)).limit, kSpecialLimit);
    if (!isTenDraw(button))
        return numberText(limit);
    // Without a discount the factor is 1: a limit of 10 then gives 10 x 10 x 1 = 100.
    const double discount = toNumber(field(record, "mw_discount"), 1);
    // Rounded to millionths, so that 7 x 10 x 0.7 prints 49 and not a binary remainder.
    return numberText(std::round(limit * 10 * discount * 1e6) / 1e6);
}

void MallDrawRecord::takeDraw(Json& record, const Json& payload)
{
    // Writing by key needs an object, so any other value is thrown away first.
    if (!record.is_object())
        record = Json::object();
    for (const char* key : {"remind", "gold_luckled_nums"})
        if (has(payload, key))
            record[key] = field(payload, key);
}
