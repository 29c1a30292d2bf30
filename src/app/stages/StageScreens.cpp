#include "app/stages/StageScreens.h"

#include "app/core/screens/ResetTable.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/stages/FBAwardCtrl.h"
#include "app/stages/FBCtrl.h"
#include "app/stages/StageCtrl.h"
#include "data/JsonRead.h"

void StageScreens::registerScreens(ScreenRegistry& registry, ResetTable& resets)
{
    registry.add("FBCtrl", [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.size.value_or(gameSys().contentSize2.value_or(engine::Size{750, 1334}));
        return std::static_pointer_cast<engine::Node>(BaseCtrl::create<FBCtrl>(size, request.args));
    });
    // Args: a chapter's stage list, as "/game/stage_normal_sub_list" answers it.
    registry.add("StageCtrl", [](const ScreenRegistry::Request& request) {
        auto map = StageCtrl::create(readObject(request.args, "stage"));
        map->initStageCtrlWithData(request.args);
        return std::static_pointer_cast<engine::Node>(map);
    });
    resets.add("FBCtrl", &FBCtrl::resetValues);
    resets.add("StageCtrl", &StageCtrl::resetValues);
    resets.add("FBAwardCtrl", &FBAwardCtrl::resetValues);
}
