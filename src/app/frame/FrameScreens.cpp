#include "app/frame/FrameScreens.h"

#include "app/core/channel/SDKManager.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/frame/GuideView.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/MainLogoutSteps.h"
#include "app/frame/MainScene.h"
#include "app/frame/headView/HomeHeadView.h"
#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"

void FrameScreens::registerScreens(ScreenRegistry& registry, ResetTable& resets)
{
    // Once the main frame can open, a logout must tear it down.
    SDKManager::getInstance()->setLogoutSteps(std::make_shared<MainLogoutSteps>());
    registry.add("MainScene", [](const ScreenRegistry::Request& request) {
        return std::static_pointer_cast<engine::Node>(BaseCtrl::create<MainScene>(readBool(request.args, "tutorial")));
    });
    registry.add("HomeHeadView", [](const ScreenRegistry::Request& request) {
        const std::string background = readString(request.args, "background", "uiHome/home_top_bg.png");
        return std::static_pointer_cast<engine::Node>(engine::Node::create<HomeHeadView>(background));
    });
    registry.add("HomeCtrl", [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.size.value_or(gameSys().contentSize1.value_or(engine::Size{750, 1334}));
        return std::static_pointer_cast<engine::Node>(BaseCtrl::create<HomeCtrl>(size));
    });
    registry.add("GuideView", [](const ScreenRegistry::Request& request) {
        return std::static_pointer_cast<engine::Node>(BaseCtrl::create<GuideView>(readInt(request.args, "id")));
    });
    (void)resets;   // the frame's own modules have no entries yet
}
