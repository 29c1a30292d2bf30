#include "app/events/EventsScreens.h"

#include "app/core/screens/ResetTable.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/events/IeGetAwardCtrl.h"
#include "app/events/InterstellarExplorationCtrl.h"
#include "app/events/SanctuaryResultCtrl.h"
#include "app/events/SanctuaryTreasureCtrl.h"
#include "quillkit/display/DisplayScreen.h"

void EventsScreens::registerScreens(ScreenRegistry& registry, ResetTable& resets)
{
    // Opened at the visible size by the home's feature 11, navigation code 15 and the daily list.
    registry.add("SanctuaryTreasureCtrl", [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.size.value_or(engine::Size{display::width(), display::height()});
        return std::static_pointer_cast<engine::Node>(BaseCtrl::create<SanctuaryTreasureCtrl>(size));
    });
    // Args: the `act_tanxian` reply; pushed by the daily list at the visible size.
    registry.add("InterstellarExplorationCtrl", [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.size.value_or(engine::Size{display::width(), display::height()});
        return std::static_pointer_cast<engine::Node>(
            BaseCtrl::create<InterstellarExplorationCtrl>(size, request.args));
    });
    resets.add("SanctuaryTreasureCtrl", &SanctuaryTreasureCtrl::resetValues);
    resets.add("SanctuaryResultCtrl", &SanctuaryResultCtrl::resetValues);
    resets.add("IeGetAwardCtrl", &IeGetAwardCtrl::resetValues);
}
