#include "app/shops/ShopsScreens.h"

#include "app/core/screens/ResetTable.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/shops/BuyPropTips.h"
#include "app/shops/MallCtrl.h"

void ShopsScreens::registerScreens(ScreenRegistry& registry, ResetTable& resets)
{
    registry.add("MallCtrl", [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.size.value_or(gameSys().contentSize2.value_or(engine::Size{750, 1334}));
        return std::static_pointer_cast<engine::Node>(BaseCtrl::create<MallCtrl>(size, request.args));
    });
    // The frame hands the popup its button requests (ViewRequestTaker).
    registry.add("BuyPropTips", [](const ScreenRegistry::Request& request) {
        return std::static_pointer_cast<engine::Node>(BaseCtrl::create<BuyPropTips>(request.args));
    });
    resets.add("MallCtrl", &MallCtrl::resetValues);
    resets.add("BuyPropTips", &BuyPropTips::resetValues);
}
