#include "app/team/TeamScreens.h"

#include "app/core/screens/ResetTable.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/team/TeamCtrl.h"

void TeamScreens::registerScreens(ScreenRegistry& registry, ResetTable& resets)
{
    // The root of tab 2 below the support level; its argument is the page to show.
    registry.add("TeamCtrl", [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.size.value_or(gameSys().contentSize2.value_or(engine::Size{750, 1334}));
        return std::static_pointer_cast<engine::Node>(BaseCtrl::create<TeamCtrl>(size, request.args));
    });
    resets.add("TeamCtrl", &TeamCtrl::resetValues);
}
