#include "app/battle/BattleScreens.h"

#include "app/battle/FightCtrl.h"
#include "app/battle/lineup/EnemyFormationCtrl.h"
#include "engine/core/Scene.h"
#include "app/battle/result/FightSweepView.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "data/JsonRead.h"
#include "quillkit/display/DisplayScreen.h"

void BattleScreens::registerScreens(ScreenRegistry& registry)
{
    // The whole reply of a request that brought a fight; the pipeline pushes the scene.
    registry.registerScreen<FightCtrl>(screen::FightCtrl, [](const ScreenRegistry::Request& request) {
        return FightCtrl::scene(request.args);
    });
    // {target: the player's row, needRemove}: with needRemove the caller's own layer holds it.
    registry.registerScreen<EnemyFormationCtrl>(screen::EnemyFormationCtrl, [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.size.value_or(gameSys().contentSize2.value_or(display::size()));
        auto popup = BaseCtrl::create<EnemyFormationCtrl>(size, field(request.args, "target"));
        popup->needRemove = readBool(request.args, "needRemove");
        return popup;
    });
    // The sweep reply's data, on the sub-screen's size.
    registry.registerScreen<FightSweepView>(screen::FightSweepView, [](const ScreenRegistry::Request& request) {
        return engine::Node::create<FightSweepView>(
            request.args, request.size.value_or(gameSys().contentSize3.value_or(display::size())));
    });
}
