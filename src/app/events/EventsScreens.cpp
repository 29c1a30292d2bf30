#include "app/events/EventsScreens.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/ModuleStates.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/events/awards/LandingAwardCtrl.h"
#include "app/events/awards/LevelAwardCtrl.h"
#include "app/events/boards/InterstellarExplorationCtrl.h"
#include "app/events/boards/SanctuaryTreasureCtrl.h"
#include "app/events/hall/ActivityHallCtrl.h"
#include "app/events/menus/ActivitiesCtrl.h"
#include "app/events/menus/ActivityOneDay.h"
#include "app/events/menus/OperatingActivitiesCtrl.h"
#include "app/events/promotions/ActivityList.h"
#include "app/events/skins/ActChristmasCtrl.h"
#include "app/events/skins/ActChristmasUseCtrl.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "quillkit/display/DisplayScreen.h"

void EventsScreens::registerScreens(ScreenRegistry& registry, ModuleStates& modules)
{
    // Opened at the visible size by the home's feature 11, navigation code 15 and the daily list.
    registry.registerScreen<SanctuaryTreasureCtrl>(screen::SanctuaryTreasureCtrl);
    // Args: the `act_tanxian` reply; pushed by the daily list at the visible size.
    registry.registerScreen<InterstellarExplorationCtrl>(screen::InterstellarExplorationCtrl, [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.sizeOrScreen();
        return 
            BaseCtrl::create<InterstellarExplorationCtrl>(size, request.args);
    });

    // The role-skin item. A request carries no function and the bag is the picker's
    // only opener, so the picker's close callback asks the bag to refresh by an event.
    registry.registerScreen<ActChristmasCtrl>(screen::ActChristmasCtrl, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<ActChristmasCtrl>(request.args, [] {
            if (auto* runtime = engine::Runtime::instance())
                runtime->getEventDispatcher().dispatchCustomEvent(NEED_REFRESH_BAG);
        });
    });
    // Navigation code 90: the answer with `equip` added, and no close callback.
    registry.registerScreen<ActChristmasUseCtrl>(screen::ActChristmasUseCtrl, [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.size.value_or(engine::Size{display::width(), 900});
        return 
            BaseCtrl::create<ActChristmasUseCtrl>(size, RoleSkinInfo::from(request.args));
    });
    // The promotion pages: the home's top icon 4 pushes them at the tab size.
    registry.registerScreen<ActivityList>(screen::ActivityList);
    // Tab 4's root, built by the main scene at contentSize4.
    registry.registerScreen<ActivityHallCtrl>(screen::ActivityHallCtrl);

    // The home's icon 110: args {x, y, reply}, the menu's top-right corner and the
    // `activity_index` reply; its icons go to the home's panel handler.
    registry.registerScreen<OperatingActivitiesCtrl>(screen::OperatingActivitiesCtrl, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<OperatingActivitiesCtrl>(
            static_cast<float>(readNumber(request.args, "x")), static_cast<float>(readNumber(request.args, "y")),
            field(request.args, "reply"), [](engine::Node& icon, const Json& reply) {
                AppContext::get().frame().openHomePanel(icon, reply);
            });
    });
    // The operating menu's icon 5, at contentSize2 (the frame covers the screen).
    registry.registerScreen<ActivitiesCtrl>(screen::ActivitiesCtrl);
    // The home's icons 2 and 3, at contentSize2.
    registry.registerScreen<LandingAwardCtrl>(screen::LandingAwardCtrl);
    registry.registerScreen<LevelAwardCtrl>(screen::LevelAwardCtrl);

    // The daily list: the home's top icon 18 pushes it at contentSize2 with the `mainday_list` reply.
    registry.registerScreen<ActivityOneDay>(screen::ActivityOneDay, [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.size.value_or(gameSys().contentSize2.value_or(display::size()));
        return BaseCtrl::create<ActivityOneDay>(size, request.args);
    });

    // Other subsystems reset these two modules by name, and each reset runs on to the
    // modules the screen opens, in its order.
    modules.chain("ActivityHallCtrl", ActivityHallCtrl::resetModules());
    modules.chain("ActivityOneDay", ActivityOneDay::resetModules());
}
