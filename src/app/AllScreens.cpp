/*
 * Joins the subsystems to the core at boot: their screens go into one registry, and the logout
 * steps, the skill source and the server popups are handed to the parts that call on them.
 * registerAllScreens also reaches beyond its two arguments, through SDKManager and SkillSource,
 * while installAppServices changes just the context it is given.
 */
#include "app/AllScreens.h"

#include "app/arena/ArenaScreens.h"
#include "app/battle/BattleScreens.h"
#include "app/cards/CardsScreens.h"
#include "app/chat/ChatScreens.h"
#include "app/core/AppContext.h"
#include "app/core/CoreScreens.h"
#include "app/core/channel/SDKManager.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/events/EventsScreens.h"
#include "app/frame/FrameScreens.h"
#include "app/frame/MainFrameServices.h"
#include "app/frame/MainLogoutSteps.h"
#include "app/frame/MainScene.h"
#include "app/guild/GuildScreens.h"
#include "app/items/ItemsScreens.h"
#include "app/raids/RaidsScreens.h"
#include "app/skills/SkillRegistry.h"
#include "app/stages/StageScreens.h"
#include "app/shops/ShopsScreens.h"
#include "app/team/TeamScreens.h"
#include "app/widgets/WidgetsScreens.h"
#include "app/widgets/alert/ServerPopupViews.h"
#include "data/JsonRead.h"

namespace {

// The main frame: while its scene lives it answers the frame calls, and once it
// can open, a logout must tear it down.
void wireMainFrame(ScreenRegistry& registry)
{
    // Set at registration and not when the scene is built, so the steps are in place before the
    // first main scene exists.
    SDKManager::getInstance()->setLogoutSteps(std::make_shared<MainLogoutSteps>());
    // The factory captures nothing, so it depends on no object of the boot code. Each scene it
    // builds gets a MainFrameServices of its own, and the tutorial flag comes from the request's
    // arguments.
    registry.registerScreen<MainScene>(screen::MainScene, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<MainScene>(readBool(request.args, "tutorial"), std::make_shared<MainFrameServices>());
    });
}

}  // namespace

// Events is the one subsystem that also receives the module states. SkillSource is given a
// pointer, so the shared skill registry has to outlive its use.
void registerAllScreens(ScreenRegistry& registry, ModuleStates& modules)
{
    CoreScreens::registerScreens(registry);
    WidgetsScreens::registerScreens(registry);
    FrameScreens::registerScreens(registry);
    wireMainFrame(registry);
    ChatScreens::registerScreens(registry);
    BattleScreens::registerScreens(registry);
    EventsScreens::registerScreens(registry, modules);
    ShopsScreens::registerScreens(registry);
    RaidsScreens::registerScreens(registry);
    StageScreens::registerScreens(registry);
    TeamScreens::registerScreens(registry);
    GuildScreens::registerScreens(registry);
    CardsScreens::registerScreens(registry);
    ArenaScreens::registerScreens(registry);
    ItemsScreens::registerScreens(registry);
    // Fights play the skills subsystem's animations.
    SkillSource::install(&SkillRegistry::shared());
}

void installAppServices(AppContext& context)
{
    context.setServerPopups(std::make_shared<ServerPopupViews>());
}
