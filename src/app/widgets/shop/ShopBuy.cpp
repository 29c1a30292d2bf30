/*
 * Builds and sends the purchase request; the shop's code alone decides its shape.
 */
#include "app/widgets/shop/ShopBuy.h"

#include "data/JsonRead.h"

Json ShopBuy::params(ShopBuyFrom from, const Json& row)
{
    Json params{{"from", static_cast<int>(from)}};
    // A mall row with shop_id 12 and type 3 gives {from 1, num 1, shop_id 12}; its type is
    // dropped.
    const bool byCount = from == ShopBuyFrom::Mall || from == ShopBuyFrom::GuildShop;
    if (byCount)
        params["num"] = 1;
    if (has(row, "shop_id"))
        params["shop_id"] = field(row, "shop_id");
    if (!byCount && has(row, "type"))
        params["type"] = field(row, "type");
    return params;
}

void ShopBuy::send(BaseCtrl& ctrl, ShopBuyFrom from, const Json& row, BaseCtrl::SuccessCallback onSuccess,
                   BaseCtrl::FailureCallback onFailure)
{
    ctrl.sendRequest("shopbuy", std::move(onSuccess), params(from, row), std::move(onFailure));
}

BaseCtrl& ShopBuy::frameOf(BaseCtrl& view)
{
    // Starts at the parent, so the view itself is returned just when no ancestor is a BaseCtrl.
    for (engine::Node* node = view.getParent(); node; node = node->getParent())
        if (auto* frame = dynamic_cast<BaseCtrl*>(node))
            return *frame;
    return view;
}
