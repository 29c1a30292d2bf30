#include "app/events/EventsScreens.h"

#include "app/core/screens/ResetTable.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/events/ActivityHallCtrl.h"
#include "app/events/ActivityMapView.h"
#include "app/events/IeGetAwardCtrl.h"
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
    resets.add("SanctuaryTreasureCtrl", &SanctuaryTreasureCtrl::resetValues);
    resets.add("SanctuaryResultCtrl", &SanctuaryResultCtrl::resetValues);
    resets.add("IeGetAwardCtrl", &IeGetAwardCtrl::resetValues);

    // Tab 4's root, built by the main scene at contentSize4.
    registry.add("ActivityHallCtrl", [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.size.value_or(engine::Size{display::width(), display::height()});
        return std::static_pointer_cast<engine::Node>(BaseCtrl::create<ActivityHallCtrl>(size));
    });
    resets.add("ActivityHallCtrl", &ActivityHallCtrl::resetValues);
    resets.add("ActivityMapView", &ActivityMapView::resetValues);
    resets.add("ActivityHallView", [] {});   // the tile view is never built; only its reset is named
}
