#include "app/shops/ShopsScreens.h"

#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/shops/market/BuyPropTips.h"
#include "app/shops/mall/MallCtrl.h"
#include "app/shops/offers/PayActivityCtrl.h"
#include "app/shops/recharge/PayCtrl.h"
#include "app/shops/recharge/PayWebView.h"
#include "app/shops/offers/FoundationCtrl.h"
#include "app/shops/exchange/GetCollectCtrl.h"
#include "app/shops/exchange/PurpleGoldCtrl.h"
#include "app/shops/offers/LimitTimePayCtrl.h"
#include "app/shops/market/MarketCtrl.h"
#include "app/shops/recharge/VIPAwardCtrl.h"
#include "app/shops/offers/YuekaCtrl.h"
#include "data/JsonRead.h"

void ShopsScreens::registerScreens(ScreenRegistry& registry)
{
    registry.registerScreen<MallCtrl>(screen::MallCtrl, [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.size.value_or(gameSys().contentSize2.value_or(engine::Size{750, 1334}));
        return BaseCtrl::create<MallCtrl>(size, request.args);
    });
    // The frame hands the popup its button requests (ViewRequestTaker).
    registry.registerScreen<BuyPropTips>(screen::BuyPropTips, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<BuyPropTips>(request.args);
    });
    // The presented flag is the argument: true as a modal view, false pushed on the mall tab.
    registry.registerScreen<PayCtrl>(screen::PayCtrl, [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.size.value_or(gameSys().contentSize2.value_or(engine::Size{750, 1334}));
        return BaseCtrl::create<PayCtrl>(size, isTruthy(request.args));
    });
    registry.registerScreen<PayWebView>(screen::PayWebView, [](const ScreenRegistry::Request& request) {
        return 
            engine::Node::create<PayWebView>(readString(request.args, "url"), std::function<void()>{});
    });
    // The home's codes 108 (no arguments) and 112 (the `activitylimitpay` payload).
    registry.registerScreen<YuekaCtrl>(screen::YuekaCtrl, [](const ScreenRegistry::Request& request) {
        return 
            BaseCtrl::create<YuekaCtrl>(request.size.value_or(engine::Size{750, 1334}));
    });
    registry.registerScreen<LimitTimePayCtrl>(screen::LimitTimePayCtrl, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<LimitTimePayCtrl>(request.args);
    });
    // The fund page, a child node that the fund frame of the events builds inside its board.
    registry.registerScreen<FoundationCtrl>(screen::FoundationCtrl, [](const ScreenRegistry::Request& request) {
        return 
            BaseCtrl::create<FoundationCtrl>(request.size.value_or(engine::Size{750, 1100}));
    });
    // The markets modal: {index, args}; every opener presents it itself.
    registry.registerScreen<MarketCtrl>(screen::MarketCtrl, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<MarketCtrl>(request.args);
    });
    // The home's VIP icon and the recharge screen's banner: over the whole screen.
    registry.registerScreen<VIPAwardCtrl>(screen::VIPAwardCtrl, [](const ScreenRegistry::Request&) {
        return BaseCtrl::create<VIPAwardCtrl>();
    });
    // The home's code 109 with the event's payload, no size.
    registry.registerScreen<PayActivityCtrl>(screen::PayActivityCtrl, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<PayActivityCtrl>(request.size, request.args);
    });
    // The home's feature 9 (and the bag's button type 5), at contentSize3.
    registry.registerScreen<PurpleGoldCtrl>(screen::PurpleGoldCtrl, [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.size.value_or(gameSys().contentSize3.value_or(engine::Size{750, 1334}));
        return BaseCtrl::create<PurpleGoldCtrl>(size);
    });
    // The navigation codes 68 and 69: {subTitles, page, refresh}; with `refresh` the
    // exchange shop beneath asks its page again when the collections close.
    registry.registerScreen<GetCollectCtrl>(screen::GetCollectCtrl, [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.size.value_or(gameSys().contentSize1.value_or(engine::Size{750, 1334}));
        GetCollectCtrl::CloseCallback onClose;
        if (isTruthy(field(request.args, "refresh")))
            onClose = [](bool) { PurpleGoldCtrl::requestPageData(); };
        return BaseCtrl::create<GetCollectCtrl>(
            size, Json{{"subTitles", field(request.args, "subTitles")}}, readInt(request.args, "page", 1), onClose);
    });
}
