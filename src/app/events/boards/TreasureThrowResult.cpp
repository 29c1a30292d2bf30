/*
 * Parses a throw reply into the record the board animates, and answers whether the throw cost
 * currency.
 */
#include "app/events/boards/TreasureThrowResult.h"

#include "data/JsonRead.h"

TreasureThrowResult TreasureThrowResult::read(const Json& payload)
{
    TreasureThrowResult result;
    result.payload = payload.is_object() ? payload : Json::object();
    result.randNum = field(payload, "rand_num");
    // Steps stay in reply order, repeats included, because the token walks them one by one.
    for (const auto& step : readArray(payload, "line"))
        result.line.push_back({readInt(step, "x"), readInt(step, "y")});
    result.constMoney3 = field(payload, "const_money3");
    result.hasMsg = has(payload, "msg");
    result.msgRows = readArray(readObject(payload, "msg"), "content");
    result.taken = readInt(payload, "status") == 1;
    if (const Json& clear = field(payload, "stage_clear"); clear.is_object())
        result.stageClear = clear;
    return result;
}

bool TreasureThrowResult::spent() const
{
    // A const_money3 that yields no number counts as 0, so nothing was spent.
    return asNumber(constMoney3).value_or(0) > 0;
}
