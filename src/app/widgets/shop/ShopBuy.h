#pragma once

#include "app/core/BaseCtrl.h"
#include "app/widgets/shop/ShopBuyFrom.h"
#include "data/Json.h"

// The one purchase request of every shop, `shopbuy`, its parameters chosen by
// the shop's `from` code. The shops keep their own waiting marks and decide
// what the payload (the bought row in its new state) changes.
class ShopBuy {
public:
    // The mall and the guild shop send {from, num 1, shop_id}; the markets
    // {from, shop_id, type}. Absent fields are left out.
    [[nodiscard]] static Json params(ShopBuyFrom from, const Json& row);
    static void send(BaseCtrl& ctrl, ShopBuyFrom from, const Json& row, BaseCtrl::SuccessCallback onSuccess,
                     BaseCtrl::FailureCallback onFailure = {});
    // The screen that holds a market tab's view (the market frame), else the view: a
    // purchase sent by it is still answered after a tab switch frees the view.
    [[nodiscard]] static BaseCtrl& frameOf(BaseCtrl& view);
};
