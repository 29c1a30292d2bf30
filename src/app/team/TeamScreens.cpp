#include "app/team/TeamScreens.h"

#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/team/AutoTeamCtrl.h"
#include "app/team/FriendCardCtrl.h"
#include "app/team/Team1Ctrl.h"
#include "app/team/TeamCtrl.h"
#include "app/team/TeamPositionCtrl.h"

void TeamScreens::registerScreens(ScreenRegistry& registry)
{
    // The root of tab 2 below the support level; its argument is the page to show.
    registry.registerScreen<TeamCtrl>(screen::TeamCtrl, [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.size.value_or(gameSys().contentSize2.value_or(engine::Size{750, 1334}));
        return BaseCtrl::create<TeamCtrl>(size, request.args);
    });
    // The root of tab 2 from the support level on, with the same argument.
    registry.registerScreen<Team1Ctrl>(screen::Team1Ctrl, [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.size.value_or(gameSys().contentSize2.value_or(engine::Size{750, 1334}));
        return BaseCtrl::create<Team1Ctrl>(size, request.args);
    });
    // The formation editor, presented as a modal view; it takes no arguments.
    registry.registerScreen<TeamPositionCtrl>(screen::TeamPositionCtrl, [](const ScreenRegistry::Request&) {
        return BaseCtrl::create<TeamPositionCtrl>();
    });
    // Opened by nothing yet: the buddy slots and the team-up room, reset with the panel and the home screen.
    registry.registerScreen<FriendCardCtrl>(screen::FriendCardCtrl, [](const ScreenRegistry::Request&) {
        return BaseCtrl::create<FriendCardCtrl>();
    });
    registry.registerScreen<AutoTeamCtrl>(screen::AutoTeamCtrl, [](const ScreenRegistry::Request&) {
        return BaseCtrl::create<AutoTeamCtrl>();
    });
}
