/*
 * Builds a payment order from a product row and the global user record, filling gaps with
 * defaults.
 */
#include "app/core/channel/ChannelPayOrder.h"

#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"
#include "app/core/state/LangCN.h"

namespace {

Json valueOr(const Json& record, const char* key, Json fallback)
{
    return has(record, key) ? field(record, key) : fallback;
}

}  // namespace

Json ChannelPayOrder::build(const Json& product, const std::string& pfid)
{
    const Json& user = USER_DATA();
    const Json& server = readObject(user, "server");
    const Json price = valueOr(product, "price", 1);
    const std::string& diamonds = langCN("langCN10036");

    // Starting from a copy keeps the row's extra fields; the assignments below overwrite those of
    // the same name. A product that is not an object gives an order made of the defaults and the
    // player's data.
    Json order = product.is_object() ? product : Json::object();
    order["coinNum"] = valueOr(user, "v_money3", 0);
    order["serverId"] = toText(field(server, "real_id"), "0");
    order["serverName"] = readString(server, "name");
    order["roleId"] = readString(user, "uid");
    order["roleName"] = readString(user, "nickname");
    order["roleLevel"] = valueOr(user, "v_level", 0);
    order["vip"] = valueOr(user, "vip", "0");
    order["productId"] = valueOr(product, "pid", "");
    if (has(product, "name"))
        order["productName"] = field(product, "name");
    else if (has(product, "title"))
        order["productName"] = field(product, "title");
    else
        order["productName"] = diamonds + "x" + numberText(toNumber(price) * kRatio);
    order["productDesc"] = has(product, "des") ? field(product, "des")
                                               : Json(diamonds + toText(field(product, "v_money3")));
    order["price"] = price;
    order["ratio"] = kRatio;
    order["buyNum"] = 1;
    order["pfid"] = pfid;   // no login token: the order goes to third-party code
    return order;
}
